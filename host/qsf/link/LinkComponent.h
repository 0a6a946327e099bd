#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/map/Prototype.h"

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
    // that is not on the main map keeps no list.
    void setParentId(std::uint64_t parentId);
    void unlinkFromParent() { setParentId(Prototype::UNINITIALIZED_ID); }

    std::uint8_t getParentLinkType() const { return mParentLinkType; }
    void setParentLinkType(std::uint8_t linkType) { mParentLinkType = linkType; }

    // Ids of the direct children, in link order.
    const std::vector<std::uint64_t>& getChildLinks() const { return mChildIds; }

    CAMP_RTTI()

private:
    std::uint64_t mParentId = Prototype::UNINITIALIZED_ID;
    std::uint8_t mParentLinkType = 0;
    std::vector<std::uint64_t> mChildIds;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::LinkComponent)
