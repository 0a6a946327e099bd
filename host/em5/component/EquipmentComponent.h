#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <string>

namespace em5
{

// Marks an entity as a piece of equipment a unit can carry as a child.
class EquipmentComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::EquipmentComponent");

    using qsf::Component::Component;

    // The kind of equipment ("fire_extinguisher"); property "EquipmentName".
    const std::string& getEquipmentName() const { return mEquipmentName; }
    void setEquipmentName(const std::string& name) { mEquipmentName = name; }

    CAMP_RTTI()

private:
    std::string mEquipmentName;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::EquipmentComponent)
