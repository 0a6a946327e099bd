#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/logic/Action.h"
#include "qsf/map/Entity.h"
#include "qsf/map/Prototype.h"
#include "qsf/time/Time.h"

#include <cstdint>
#include <string>

namespace em5
{

// A unit takes a piece of equipment, from a vehicle or from nowhere in particular. The
// stand-in takes TAKE_TIME; then the unit holds the named equipment: a new entity with an
// em5::EquipmentComponent of that name, linked to the unit as its child, in place of what
// it held before. Taken from a vehicle, that vehicle must still be there and not flying when
// the unit arrives and when it takes the equipment; otherwise the action ends with a log line
// and the unit takes nothing.
class GetEquipmentAction : public qsf::Action
{
public:
    static constexpr std::uint32_t ACTION_ID = qsf::StringHash("em5::GetEquipmentAction");
    static constexpr qsf::Time TAKE_TIME = qsf::Time::fromMilliseconds(1000);

    GetEquipmentAction() : qsf::Action(ACTION_ID) {}

    void init(const qsf::Entity& vehicle, const std::string& equipmentName)
    {
        mVehicleId = vehicle.getId();
        mVehicleCreationNumber = vehicle.getCreationNumber();
        mEquipmentName = equipmentName;
    }
    void init(const std::string& equipmentName, int equipmentSlot)
    {
        mEquipmentName = equipmentName;
        mEquipmentSlot = equipmentSlot;
    }

    std::uint64_t getVehicleId() const { return mVehicleId; }
    const std::string& getEquipmentName() const { return mEquipmentName; }
    int getEquipmentSlot() const { return mEquipmentSlot; }

    const char* campClassName() const override { return "em5::GetEquipmentAction"; }
    bool onStartup() override;
    qsf::action::Result updateAction(const qsf::Clock& clock) override;

private:
    // False, with a log line, when the equipment is to come from a vehicle that is gone or flying.
    bool canTakeFromVehicle() const;
    void holdEquipment();

    std::uint64_t mVehicleId = qsf::Prototype::UNINITIALIZED_ID;
    // Tells the vehicle from an entity that took its id after it was destroyed.
    std::uint64_t mVehicleCreationNumber = 0;
    std::string mEquipmentName;
    int mEquipmentSlot = 0;
    qsf::Time mElapsed;
};

} // namespace em5
