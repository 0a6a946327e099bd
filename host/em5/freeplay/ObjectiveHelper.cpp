/*
 * Adds an event's fail conditions for burning objects and dead persons and recounts them from the
 * main map. A condition is reached when its current number meets the maximum kept as its needed
 * number, so a maximum of 3 is reached by the third burning object and a maximum of 0 at once.
 * updateFailConditions, called from FreeplayEvent::checkObjectivesState, walks every entity once,
 * counting fires whose event is this one and dead persons whose injury names its id.
 */
#include "em5/freeplay/ObjectiveHelper.h"

#include "em5/fire/FireComponent.h"
#include "em5/freeplay/FreeplayEvent.h"
#include "em5/health/HealthComponent.h"
#include "qsf/Qsf.h"
#include "qsf/map/Entity.h"
#include "qsf/map/Map.h"

namespace em5
{

namespace
{
void addFailCondition(FreeplayEvent& freeplayEvent, std::uint32_t typeId, const char* text,
                      std::uint32_t maximum)
{
    Objective& objective = freeplayEvent.getObjectives().getOrCreateObjective(
        typeId, Objective::OBJECTIVETYPE_FAILCONDITION, freeplayEvent.getId(), 0);
    objective.setText(text);
    objective.setNeededNumber(maximum);
}

void setCount(Objective* objective, std::uint32_t count)
{
    // Writing only changed counts keeps updateFailConditions, run on every check, from printing an
    // [OBJECTIVE] line each time.
    if (objective != nullptr && objective->getCurrentNumber() != count)
    {
        objective->setCurrentNumber(count);
    }
}
} // namespace

bool ObjectiveHelper::removeObjectiveByTypeId(std::uint32_t typeId)
{
    return mEvent.getObjectives().removeObjectiveByTypeId(typeId);
}

void ObjectiveHelper::addBurningObjectsAndBuildingsFailCondition(std::uint32_t maximum)
{
    addFailCondition(mEvent, FAIL_BURNING_OBJECTS, "burning objects", maximum);
}

void ObjectiveHelper::addDeadPersonsFailCondition(std::uint32_t maximum)
{
    addFailCondition(mEvent, FAIL_DEAD_PERSONS, "dead persons", maximum);
}

void ObjectiveHelper::updateFailConditions()
{
    Objective* burning = mEvent.getObjectives().getObjectiveByTypeId(FAIL_BURNING_OBJECTS);
    Objective* dead = mEvent.getObjectives().getObjectiveByTypeId(FAIL_DEAD_PERSONS);
    qsf::Qsf* host = qsf::Qsf::instance();
    // Without either condition the walk over the map is skipped.
    if ((burning == nullptr && dead == nullptr) || host == nullptr)
    {
        return;
    }
    std::uint32_t burningCount = 0;
    std::uint32_t deadCount = 0;
    for (const qsf::Entity* entity : host->getMainMap().getEntities())
    {
        const FireComponent* fire = entity->getComponent<FireComponent>();
        // Matched through the fire's stored event id, so fires of ended or other events are not
        // counted.
        if (fire != nullptr && fire->isBurning() && fire->getFreeplayEvent() == &mEvent)
        {
            ++burningCount;
        }
        const HealthComponent* health = entity->getComponent<HealthComponent>();
        if (health != nullptr && health->isDead() && health->getInjury()->freeplayEventId == mEvent.getId())
        {
            ++deadCount;
        }
    }
    setCount(burning, burningCount);
    setCount(dead, deadCount);
}

} // namespace em5
