#include "qsf/link/LinkComponent.h"

#include "qsf/Qsf.h"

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

} // namespace qsf
