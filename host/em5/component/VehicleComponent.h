#pragma once

#include "em5/component/DamageComponent.h"
#include "qsf/base/StringHash.h"

#include <cstdint>
#include <vector>

namespace em5
{

class FreeplayEvent;

// A vehicle: whether a tow truck may take it and whether its siren sounds. Maps set them
// through the properties "CanBeTowed" and "SirenEnabled". It may hold persons trapped
// inside and may be cut open to free them; both are shown as "[VEHICLE]" lines.
class VehicleComponent : public DamageComponent
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::VehicleComponent");

    using DamageComponent::DamageComponent;

    bool getCanBeTowed() const { return mCanBeTowed; }
    void setCanBeTowed(bool canBeTowed) { mCanBeTowed = canBeTowed; }

    bool isSirenEnabled() const { return mSirenEnabled; }
    // A change is heard: shown as "[SOUND] siren on on entity <id>" (or off).
    void setSirenEnabled(bool enabled);

    bool getCanBeCut() const { return mCanBeCut; }
    // For the event's rescue; null for none.
    void setCanBeCut(bool canBeCut, FreeplayEvent* freeplayEvent);
    // The persons inside are trapped for the event (all of them when the list is empty).
    void trapPersons(FreeplayEvent* freeplayEvent, const std::vector<std::uint64_t>& personIds);
    bool hasTrappedPersons() const { return mPersonsTrapped; }
    // Any damage leaves an intact vehicle damaged; the stand-in keeps no energy.
    void applyDamage(float damage, FreeplayEvent* freeplayEvent);

    CAMP_RTTI()

private:
    bool mCanBeTowed = false;
    bool mSirenEnabled = false;
    bool mCanBeCut = false;
    bool mPersonsTrapped = false;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::VehicleComponent)
