#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace em5
{

// Marks an entity as a piece of equipment a unit can carry as a child.
class EquipmentComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::EquipmentComponent");

    using qsf::Component::Component;

    CAMP_RTTI()
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::EquipmentComponent)
