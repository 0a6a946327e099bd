/*
 * Extends the damage component with a vehicle's siren, cut-open and trapped-persons state. Siren
 * and cut changes are shown only when the value actually changes, while trapping is shown on every
 * call. Damage moves only an intact vehicle to damaged.
 */
#include "em5/component/VehicleComponent.h"

#include "em5/freeplay/ShownForEvent.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void VehicleComponent::setSirenEnabled(bool enabled)
{
    if (enabled != mSirenEnabled)
    {
        mSirenEnabled = enabled;
        host::show("SOUND", std::string("siren ") + (enabled ? "on" : "off") + " on entity " +
                                std::to_string(getEntityId()));
    }
}

void VehicleComponent::setCanBeCut(bool canBeCut, FreeplayEvent* freeplayEvent)
{
    if (canBeCut != mCanBeCut)
    {
        mCanBeCut = canBeCut;
        host::show("VEHICLE", "entity " + std::to_string(getEntityId()) +
                                  (canBeCut ? ": can be cut open" : ": can no longer be cut open") +
                                  shownForEvent(freeplayEvent));
    }
}

void VehicleComponent::trapPersons(FreeplayEvent* freeplayEvent, const std::vector<std::uint64_t>& personIds)
{
    mPersonsTrapped = true;
    // Ids become " 5 9", giving "entity 7: persons 5 9 trapped"; an empty list yields "persons
    // inside trapped".
    std::string persons;
    for (const std::uint64_t id : personIds)
    {
        persons += ' ';
        persons += std::to_string(id);
    }
    host::show("VEHICLE", "entity " + std::to_string(getEntityId()) + ": persons" +
                              (persons.empty() ? std::string(" inside") : persons) + " trapped" +
                              shownForEvent(freeplayEvent));
}

void VehicleComponent::applyDamage(float damage, FreeplayEvent* freeplayEvent)
{
    (void)freeplayEvent;
    // Any positive damage counts; zero or negative damage, and a vehicle already past intact,
    // leave the state as it is.
    if (damage > 0.0f && getDamageState() == DAMAGESTATE_INTACT)
    {
        setDamageState(DAMAGESTATE_DAMAGED);
    }
}

} // namespace em5
