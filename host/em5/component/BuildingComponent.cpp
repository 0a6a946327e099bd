#include "em5/component/BuildingComponent.h"

#include "em5/component/EventIdComponent.h"
#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/freeplay/ShownForEvent.h"
#include "em5/game/EntityHelper.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Entity.h"
#include "qsf/math/Transform.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void BuildingComponent::setupTrappedPersons(std::uint16_t minimumPersons, std::uint16_t maximumPersons,
                                            bool freedWithAxe, qsf::Time rescueTime)
{
    host::show("BUILDING", "entity " + std::to_string(getEntityId()) + ": " + std::to_string(minimumPersons) +
                               " to " + std::to_string(maximumPersons) + " trapped persons" +
                               (freedWithAxe ? " behind debris" : "") + ", " +
                               std::to_string(static_cast<long long>(rescueTime.getSeconds())) +
                               " s to rescue them");
}

qsf::Entity* BuildingComponent::createTrappedPerson(FreeplayEvent* freeplayEvent)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    auto* building = dynamic_cast<qsf::Entity*>(getPrototype());
    if (host == nullptr || building == nullptr)
    {
        return nullptr;
    }
    const auto* transform = building->getComponent<qsf::TransformComponent>();
    qsf::Entity* person = SpawnPointComponent::spawnRandomAt(
        transform != nullptr ? transform->getTransform() : qsf::Transform{}, host->getMainMap(),
        assets::SPAWNPOOL_DEFAULT_PERSON, false);
    if (person == nullptr)
    {
        return nullptr;
    }
    EntityHelper(*person).enterContainer(*building, 0, true);
    EventIdComponent::addToEvent(*person, freeplayEvent, 1);
    mTrappedPersonIds.push_back(person->getId());
    host::show("BUILDING", "entity " + std::to_string(getEntityId()) + ": person " +
                               std::to_string(person->getId()) + " trapped" + shownForEvent(freeplayEvent));
    return person;
}

} // namespace em5
