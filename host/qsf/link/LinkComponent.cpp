#include "qsf/link/LinkComponent.h"

#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"

#include <algorithm>

namespace qsf
{

namespace
{
LinkComponent* parentLinkOnMainMap(std::uint64_t parentId, bool create)
{
    Qsf* host = Qsf::instance();
    Entity* parent = host != nullptr ? host->getMainMap().getEntityById(parentId) : nullptr;
    if (parent == nullptr)
    {
        return nullptr;
    }
    return create ? parent->getOrCreateComponent<LinkComponent>() : parent->getComponent<LinkComponent>();
}
} // namespace

LinkComponent::~LinkComponent()
{
    if (LinkComponent* parent = parentLinkOnMainMap(mParentId, false); parent != nullptr)
    {
        std::erase(parent->mChildIds, getPrototype()->getId());
    }
}

void LinkComponent::setParentId(std::uint64_t parentId)
{
    const std::uint64_t ownId = getPrototype()->getId();
    if (LinkComponent* oldParent = parentLinkOnMainMap(mParentId, false); oldParent != nullptr)
    {
        std::erase(oldParent->mChildIds, ownId);
    }
    mParentId = parentId;
    if (LinkComponent* newParent = parentLinkOnMainMap(parentId, true); newParent != nullptr)
    {
        newParent->mChildIds.push_back(ownId);
    }
}

Component* LinkComponent::getComponentFromEntityOrLinkedParentById(std::uint32_t componentId) const
{
    if (Component* own = getPrototype()->getComponentById(componentId); own != nullptr)
    {
        return own;
    }
    Qsf* host = Qsf::instance();
    Entity* parent = host != nullptr ? host->getMainMap().getEntityById(mParentId) : nullptr;
    return parent != nullptr ? parent->getComponentById(componentId) : nullptr;
}

void LinkComponent::setLocalPosition(const glm::vec3& position)
{
    mLocalPosition = position;
    placeAtParent();
}

void LinkComponent::setLocalRotation(const glm::quat& rotation)
{
    mLocalRotation = rotation;
    placeAtParent();
}

void LinkComponent::placeAtParent()
{
    Qsf* host = Qsf::instance();
    const Entity* parent = host != nullptr ? host->getMainMap().getEntityById(mParentId) : nullptr;
    const auto* parentTransform = parent != nullptr ? parent->getComponent<TransformComponent>() : nullptr;
    if (parentTransform == nullptr)
    {
        return;
    }
    auto* transform = getPrototype()->getOrCreateComponent<TransformComponent>();
    transform->setPosition(parentTransform->getPosition() + parentTransform->getRotation() * mLocalPosition);
    transform->setRotation(parentTransform->getRotation() * mLocalRotation);
}

} // namespace qsf
