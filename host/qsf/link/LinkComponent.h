#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/map/Prototype.h"

#include <cstdint>

namespace qsf
{

// Links an entity to a parent entity on the same map.
class LinkComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::LinkComponent");

    using Component::Component;

    // Prototype::UNINITIALIZED_ID while unlinked.
    std::uint64_t getParentId() const { return mParentId; }
    void setParentId(std::uint64_t parentId) { mParentId = parentId; }

private:
    std::uint64_t mParentId = Prototype::UNINITIALIZED_ID;
};

} // namespace qsf
