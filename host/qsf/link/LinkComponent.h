#pragma once

#include "qsf/base/InsertionOrderedMap.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/map/Prototype.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace qsf
{

// Links an entity to a parent entity on the same map. The parent's link component,
// made when missing, lists its children in the order they were linked.
class LinkComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::LinkComponent");

    using Component::Component;
    // Leaves its parent's list of children.
    ~LinkComponent() override;

    // Prototype::UNINITIALIZED_ID while unlinked.
    std::uint64_t getParentId() const { return mParentId; }
    // Moves the entity from its old parent's children to the new parent's; a parent
    // that is not on the main map keeps no list. A parent that is the entity itself or
    // one of its linked children is refused with a warning: links never run in a circle.
    void setParentId(std::uint64_t parentId);
    void unlinkFromParent() { setParentId(Prototype::UNINITIALIZED_ID); }
    // Unlinks the main map's children of an entity that is being destroyed, where they are: its id
    // is free for the next entity, which must not find itself the parent of entities it never had.
    static void unlinkChildrenOf(std::uint64_t parentId);

    std::uint8_t getParentLinkType() const { return mParentLinkType; }
    void setParentLinkType(std::uint8_t linkType) { mParentLinkType = linkType; }

    // Where the entity sits relative to its parent. Setting either places the entity's
    // transform there when the parent is on the main map and has a transform.
    const glm::vec3& getLocalPosition() const { return mLocalPosition; }
    void setLocalPosition(const glm::vec3& position);
    const glm::quat& getLocalRotation() const { return mLocalRotation; }
    void setLocalRotation(const glm::quat& rotation);

    // The component of that id on this entity, or else on the parent it is linked to (on
    // the main map); null when neither has one.
    Component* getComponentFromEntityOrLinkedParentById(std::uint32_t componentId) const;
    // The component of that id on this entity, or else on the first of its linked children,
    // grandchildren and so on (on the main map, depth first in link order) that has one.
    Component* getComponentFromEntityOrLinkedChildById(std::uint32_t componentId) const;

    // Ids of the direct children, in link order.
    std::vector<std::uint64_t> getChildLinks() const { return mChildIds.keys(); }

    CAMP_RTTI()

private:
    // Whether the parent is the entity itself or sits below it along the links.
    bool wouldCloseCycle(std::uint64_t parentId) const;
    void placeAtParent();

    glm::vec3 mLocalPosition{0.0f, 0.0f, 0.0f};
    glm::quat mLocalRotation{1.0f, 0.0f, 0.0f, 0.0f};
    std::uint64_t mParentId = Prototype::UNINITIALIZED_ID;
    std::uint8_t mParentLinkType = 0;
    // Each child takes itself out as it goes: a parent of many children that go one by
    // one must not search its list each time.
    InsertionOrderedMap<std::uint64_t> mChildIds;
    // Whether the main map's child link index lists this link: it does while the entity is
    // one of the main map's and names a parent.
    bool mIndexed = false;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::LinkComponent)
