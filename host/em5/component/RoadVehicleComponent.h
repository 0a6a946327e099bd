#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace em5
{

// A vehicle on roads; the stand-in keeps the names of the equipment it carries, the
// state of its lights, the entities of its lights and doors, and whether a driver may
// spawn for it. A light that changes is shown as a "[LIGHT]" line.
class RoadVehicleComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::RoadVehicleComponent");

    enum BlinkerState : std::uint32_t
    {
        BLINKER_OFF = 0,
        BLINKER_LEFT = 1,
        BLINKER_RIGHT = 2,
        BLINKER_BOTH = 3
    };

    using qsf::Component::Component;

    // The second argument (telling the other peers) has nothing to tell here.
    void setBlueLightState(bool on, bool synchronize = true);
    void setHeadLightState(bool on, bool synchronize = true);
    void setBrakeLightState(bool on, bool synchronize = true);
    void setBlinkerState(std::uint32_t state, bool synchronize = true);
    bool getBlueLightState() const { return mBlueLight; }
    bool getHeadLightState() const { return mHeadLight; }
    bool getBrakeLightState() const { return mBrakeLight; }
    std::uint32_t getBlinkerState() const { return mBlinker; }

    // The entities of the vehicle's lights at a qsf::game::LightControllerComponent::LightPosition,
    // appended to `ids`.
    void getVehicleLightIdsByType(std::uint32_t lightPosition, std::vector<std::uint64_t>& ids) const;
    void setVehicleLightIds(std::uint32_t lightPosition, std::vector<std::uint64_t> ids)
    {
        mLightIds[lightPosition] = std::move(ids);
    }

    // The entities of its doors, reflected as "VehicleDoors". A vehicle without any is a
    // combined entity that em5::MapHelper::replaceCombinedEntityWithRealOne builds up.
    std::vector<std::uint64_t>& getVehicleDoorIds() { return mVehicleDoorIds; }
    const std::vector<std::uint64_t>& getVehicleDoorIds() const { return mVehicleDoorIds; }

    bool getCanSpawnDriver() const { return mCanSpawnDriver; }
    void setCanSpawnDriver(bool canSpawnDriver) { mCanSpawnDriver = canSpawnDriver; }

    // The names of the equipment it carries, reflected as "Equipment".
    std::vector<std::string>& getEquipmentNames() { return mEquipmentNames; }
    void setEquipmentNames(const std::vector<std::string>& names) { mEquipmentNames = names; }
    bool carriesEquipment(const std::string& name) const
    {
        return std::find(mEquipmentNames.begin(), mEquipmentNames.end(), name) != mEquipmentNames.end();
    }

    CAMP_RTTI()

private:
    void switchLight(bool& light, bool on, const char* name);

    std::vector<std::string> mEquipmentNames;
    bool mBlueLight = false;
    bool mHeadLight = false;
    bool mBrakeLight = false;
    std::uint32_t mBlinker = BLINKER_OFF;
    std::map<std::uint32_t, std::vector<std::uint64_t>> mLightIds;
    std::vector<std::uint64_t> mVehicleDoorIds;
    bool mCanSpawnDriver = true;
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
