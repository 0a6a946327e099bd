/*
 * Keeps the damage state and shows its changes and explosions as host lines.
 */
#include "em5/component/DamageComponent.h"

#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void DamageComponent::setDamageState(DamageState state)
{
    static constexpr const char* NAMES[] = {"intact", "damaged", "destroyed"};
    // Setting the current state again shows nothing; a value past DESTROYED is shown as its
    // number.
    if (state != mDamageState)
    {
        mDamageState = state;
        host::show("DAMAGE", "entity " + std::to_string(getEntityId()) + " " +
                                 (state <= DAMAGESTATE_DESTROYED ? NAMES[state] : std::to_string(state)));
    }
}

void DamageComponent::showExplosionFireParticles() const
{
    host::show("EXPLOSION", "entity " + std::to_string(getEntityId()));
}

} // namespace em5
