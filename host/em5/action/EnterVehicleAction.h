#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/logic/Action.h"
#include "qsf/map/Entity.h"
#include "qsf/map/Prototype.h"

#include <cstdint>

namespace em5
{

// A person's walk into a vehicle: the stand-in walks it to the vehicle and puts it in there (linked
// and hidden, as em5::EntityHelper::enterContainer does), or is done where it stands once the
// vehicle is gone.
class EnterVehicleAction : public qsf::Action
{
public:
    static constexpr std::uint32_t ACTION_ID = qsf::StringHash("em5::EnterVehicleAction");

    EnterVehicleAction() : qsf::Action(ACTION_ID) {}

    void init(const qsf::Entity& vehicle, std::uint32_t doorType)
    {
        mVehicleId = vehicle.getId();
        mVehicleCreationNumber = vehicle.getCreationNumber();
        mDoorType = doorType;
    }

    std::uint64_t getVehicleId() const { return mVehicleId; }
    std::uint32_t getDoorType() const { return mDoorType; }

    const char* campClassName() const override { return "em5::EnterVehicleAction"; }
    qsf::action::Result updateAction(const qsf::Clock& clock) override;

private:
    std::uint64_t mVehicleId = qsf::Prototype::UNINITIALIZED_ID;
    // Tells the vehicle from an entity that took its id after it was destroyed.
    std::uint64_t mVehicleCreationNumber = 0;
    std::uint32_t mDoorType = 0;
};

} // namespace em5
