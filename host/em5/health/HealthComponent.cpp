/*
 * Injures and kills the person whose entity owns the component. A person keeps at most one injury,
 * and the injured unit flag is set whenever an injury is recorded.
 */
#include "em5/health/HealthComponent.h"

#include "em5/freeplay/ShownForEvent.h"
#include "em5/game/EntityHelper.h"
#include "qsf/map/Entity.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

qsf::Entity* HealthComponent::getOwner() const
{
    // This is null when the prototype is not an entity, and both methods then do nothing.
    return dynamic_cast<qsf::Entity*>(getPrototype());
}

bool HealthComponent::injurePersonByEventById(std::uint32_t injuryId, FreeplayEvent* freeplayEvent,
                                              bool collapse)
{
    qsf::Entity* entity = getOwner();
    if (entity == nullptr || mInjury || mDead)
    {
        return false;
    }
    // A null event records event id 0.
    mInjury = Injury{injuryId, freeplayEvent != nullptr ? freeplayEvent->getId() : 0, collapse};
    EntityHelper::setUnitFlag(*entity, UNIT_PERSON_INJURED);
    host::show("INJURY", injury::getName(injuryId) + " on entity " + std::to_string(entity->getId()) +
                             (collapse ? ", collapsed" : "") + shownForEvent(freeplayEvent));
    return true;
}

void HealthComponent::killPerson(FreeplayEvent* freeplayEvent, const VisualVitalSigns* visualVitalSigns,
                                 std::uint32_t injuryId)
{
    (void)visualVitalSigns;
    qsf::Entity* entity = getOwner();
    if (entity == nullptr || mDead)
    {
        return;
    }
    // An existing injury is kept as it is. Only an uninjured person gets the given injury, and it
    // is always marked as collapsed.
    if (!mInjury)
    {
        mInjury = Injury{injuryId, freeplayEvent != nullptr ? freeplayEvent->getId() : 0, true};
        EntityHelper::setUnitFlag(*entity, UNIT_PERSON_INJURED);
    }
    mDead = true;
    // Energy drops to 0 on death, whatever the maximum is.
    mHealthEnergy = 0.0f;
    host::show("INJURY", "death of entity " + std::to_string(entity->getId()) + shownForEvent(freeplayEvent));
}

} // namespace em5
