#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace em5
{

// A vehicle on roads; the stand-in keeps the names of the equipment it carries.
class RoadVehicleComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::RoadVehicleComponent");

    using qsf::Component::Component;

    void setEquipmentNames(const std::vector<std::string>& names) { mEquipmentNames = names; }
    bool carriesEquipment(const std::string& name) const
    {
        return std::find(mEquipmentNames.begin(), mEquipmentNames.end(), name) != mEquipmentNames.end();
    }

    CAMP_RTTI()

private:
    std::vector<std::string> mEquipmentNames;
};

// A helicopter; a test says whether it flies.
class HelicopterComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::HelicopterComponent");

    using qsf::Component::Component;

    bool isFlying() const { return mFlying; }
    void setFlying(bool flying) { mFlying = flying; }

    CAMP_RTTI()

private:
    bool mFlying = false;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::RoadVehicleComponent)
CAMP_TYPE_NONCOPYABLE(em5::HelicopterComponent)
