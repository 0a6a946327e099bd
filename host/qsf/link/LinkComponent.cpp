#include "qsf/link/LinkComponent.h"

#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/ChildLinkIndex.h"
#include "qsf/log/HostWarning.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <unordered_set>
#include <vector>

namespace qsf
{

namespace
{
Entity* mainMapEntity(std::uint64_t id)
{
    Qsf* host = Qsf::instance();
    return host != nullptr ? host->getMainMap().getEntityById(id) : nullptr;
}

LinkComponent* parentLinkOnMainMap(std::uint64_t parentId, bool create)
{
    Entity* parent = mainMapEntity(parentId);
    if (parent == nullptr)
    {
        return nullptr;
    }
    return create ? parent->getOrCreateComponent<LinkComponent>() : parent->getComponent<LinkComponent>();
}

// The links of the main map's entities. Each link takes itself out as it goes, so the
// index empties with the map, whichever host it belonged to.
ChildLinkIndex& mainMapChildLinks()
{
    static ChildLinkIndex index;
    return index;
}

// Walks the links from `start` (depth first, in the order `next` names the ids of the main
// map one step on) to the first entity that `wanted` accepts; null when none does. Each
// entity is visited once, so links that run in a circle still end the walk, and a long
// chain costs no stack.
template <typename Next, typename Wanted>
const Prototype* findAlongLinks(const Prototype& start, Next next, Wanted wanted)
{
    std::vector<const Prototype*> pending{&start};
    std::unordered_set<std::uint64_t> visited;
    while (!pending.empty())
    {
        const Prototype* prototype = pending.back();
        pending.pop_back();
        if (!visited.insert(prototype->getId()).second)
        {
            continue;
        }
        if (wanted(*prototype))
        {
            return prototype;
        }
        const auto* link = prototype->getComponent<LinkComponent>();
        if (link == nullptr)
        {
            continue;
        }
        const std::vector<std::uint64_t> following = next(*link);
        for (auto id = following.rbegin(); id != following.rend(); ++id)
        {
            if (const Entity* entity = mainMapEntity(*id); entity != nullptr)
            {
                pending.push_back(entity);
            }
        }
    }
    return nullptr;
}
} // namespace

LinkComponent::~LinkComponent()
{
    const std::uint64_t ownId = getPrototype()->getId();
    if (LinkComponent* parent = parentLinkOnMainMap(mParentId, false); parent != nullptr)
    {
        parent->mChildIds.erase(ownId);
    }
    if (mIndexed)
    {
        mainMapChildLinks().remove(mParentId, ownId);
    }
}

void LinkComponent::unlinkChildrenOf(std::uint64_t parentId)
{
    // Each unlink changes the index: walk a copy.
    const ChildLinkIndex& links = mainMapChildLinks();
    std::vector<std::uint64_t> childIds;
    for (auto link = links.firstChild(parentId); link != links.end(); link = links.nextChild(link))
    {
        childIds.push_back(link->second);
    }
    for (const std::uint64_t childId : childIds)
    {
        if (Entity* child = mainMapEntity(childId); child != nullptr)
        {
            if (auto* link = child->getComponent<LinkComponent>(); link != nullptr)
            {
                link->unlinkFromParent();
            }
        }
    }
}

void LinkComponent::setParentId(std::uint64_t parentId)
{
    const std::uint64_t ownId = getPrototype()->getId();
    if (wouldCloseCycle(parentId))
    {
        logHostWarning("qsf::LinkComponent: entity " + std::to_string(ownId) + " is not linked to entity " +
                       std::to_string(parentId) + ": the link would close a cycle");
        return;
    }
    if (LinkComponent* oldParent = parentLinkOnMainMap(mParentId, false); oldParent != nullptr)
    {
        oldParent->mChildIds.erase(ownId);
    }
    if (mIndexed)
    {
        mainMapChildLinks().remove(mParentId, ownId);
    }
    mParentId = parentId;
    mIndexed = parentId != Prototype::UNINITIALIZED_ID && mainMapEntity(ownId) == getPrototype();
    if (mIndexed)
    {
        mainMapChildLinks().add(parentId, ownId);
    }
    if (LinkComponent* newParent = parentLinkOnMainMap(parentId, true); newParent != nullptr)
    {
        newParent->mChildIds.insert(ownId);
    }
}

// The parent closes a cycle when the entity is among its ancestors, or, the same, when the
// parent is among the entity's descendants. Walking up from the parent and down from the
// entity by turns, one entity a turn, answers as soon as the shorter walk ends: joining two
// chains costs the smaller of them, so a map's links load in near-linear time in any
// order, and a new entity with nothing linked below it costs nothing at all.
bool LinkComponent::wouldCloseCycle(std::uint64_t parentId) const
{
    const std::uint64_t ownId = getPrototype()->getId();
    if (parentId == Prototype::UNINITIALIZED_ID)
    {
        return false;
    }
    if (parentId == ownId)
    {
        return true;
    }
    const ChildLinkIndex& index = mainMapChildLinks();
    Qsf* host = Qsf::instance();
    if (host == nullptr || !index.hasChildren(ownId))
    {
        return false;
    }
    // Per entity below: the link to its child to visit next.
    std::vector<ChildLinkIndex::Links::const_iterator> down{index.firstChild(ownId)};
    std::uint64_t up = parentId;
    // Links never run in a circle, so neither walk is longer than the map; the bound only
    // guards against a circle made some other way.
    for (std::size_t turn = 0; turn <= host->getMainMap().getEntityCount(); ++turn)
    {
        const Entity* above = mainMapEntity(up);
        const auto* aboveLink = above != nullptr ? above->getComponent<LinkComponent>() : nullptr;
        if (aboveLink == nullptr || aboveLink->mParentId == Prototype::UNINITIALIZED_ID)
        {
            return false;
        }
        up = aboveLink->mParentId;
        if (up == ownId)
        {
            return true;
        }

        while (!down.empty() && down.back() == index.end())
        {
            down.pop_back();
        }
        if (down.empty())
        {
            return false;
        }
        const std::uint64_t child = down.back()->second;
        down.back() = index.nextChild(down.back());
        if (child == parentId)
        {
            return true;
        }
        down.push_back(index.firstChild(child));
    }
    return true;
}

Component* LinkComponent::getComponentFromEntityOrLinkedParentById(std::uint32_t componentId) const
{
    if (Component* own = getPrototype()->getComponentById(componentId); own != nullptr)
    {
        return own;
    }
    Entity* parent = mainMapEntity(mParentId);
    return parent != nullptr ? parent->getComponentById(componentId) : nullptr;
}

Component* LinkComponent::getComponentFromEntityOrLinkedChildById(std::uint32_t componentId) const
{
    const Prototype* holder = findAlongLinks(
        *getPrototype(), [](const LinkComponent& link) { return link.getChildLinks(); },
        [componentId](const Prototype& below) { return below.getComponentById(componentId) != nullptr; });
    return holder != nullptr ? holder->getComponentById(componentId) : nullptr;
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
    const Entity* parent = mainMapEntity(mParentId);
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
