#pragma once

#include "qsf/component/Component.h"
#include "qsf/map/Prototype.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <vector>

namespace script
{

// A house of several floors whose layers can be shown one by one. Only the entities
// that make up the house are built yet; switching its layers is not.
class OpenHouseComponent : public qsf::Component
{
public:
    static const std::uint32_t COMPONENT_ID;

    static void declareCampClass();

    explicit OpenHouseComponent(qsf::Prototype* prototype);

    // Entities shown and hidden together, one list per floor.
    std::vector<std::uint64_t> layer1;
    std::vector<std::uint64_t> layer2;
    std::vector<std::uint64_t> layer3;
    std::vector<std::uint64_t> layer4;
    std::vector<std::uint64_t> defaultLayer;
    // The entity that blocks the door; all bits set while none is linked.
    std::uint64_t doorEntityId = qsf::Prototype::UNINITIALIZED_ID;

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::OpenHouseComponent)
