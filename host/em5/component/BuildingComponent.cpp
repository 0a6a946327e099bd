#include "em5/component/BuildingComponent.h"

#include "em5/component/EventIdComponent.h"
#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/freeplay/FreeplayEvent.h"
#include "em5/freeplay/ShownForEvent.h"
#include "em5/game/EntityHelper.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Entity.h"
#include "qsf/map/EntityHelper.h"
#include "qsf/math/Transform.h"
#include "shown/ShownEvents.h"

#include <sstream>
#include <string>

namespace em5
{

void BuildingComponent::setupTrappedPersons(std::uint16_t minimumPersons, std::uint16_t maximumPersons,
                                            bool freedWithAxe, qsf::Time rescueTime)
{
    // Only shows the setup; nothing is stored and no person is spawned. The rescue time is cut to
    // whole seconds, so 90.7 s shows as 90.
    host::show("BUILDING", "entity " + std::to_string(getEntityId()) + ": " + std::to_string(minimumPersons) +
                               " to " + std::to_string(maximumPersons) + " trapped persons" +
                               (freedWithAxe ? " behind debris" : "") + ", " +
                               std::to_string(static_cast<long long>(rescueTime.getSeconds())) +
                               " s to rescue them");
}

qsf::Entity* BuildingComponent::createTrappedPerson(FreeplayEvent* freeplayEvent)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // Null when the prototype is not an entity, and then no person is made.
    auto* building = dynamic_cast<qsf::Entity*>(getPrototype());
    if (host == nullptr || building == nullptr)
    {
        return nullptr;
    }
    const auto* transform = building->getComponent<qsf::TransformComponent>();
    // A building without a transform component spawns its person at a default-constructed
    // transform instead of its own place.
    qsf::Entity* person = SpawnPointComponent::spawnRandomAt(
        transform != nullptr ? transform->getTransform() : qsf::Transform{}, host->getMainMap(),
        assets::SPAWNPOOL_DEFAULT_PERSON, false);
    if (person == nullptr)
    {
        return nullptr;
    }
    EntityHelper(*person).enterContainer(*building, 0, true);
    EventIdComponent::addToEvent(*person, freeplayEvent, 1);
    // Ids are only appended, so getTrappedPersonIds keeps the order of creation across calls.
    mTrappedPersonIds.push_back(person->getId());
    host::show("BUILDING", "entity " + std::to_string(getEntityId()) + ": person " +
                               std::to_string(person->getId()) + " trapped" + shownForEvent(freeplayEvent));
    return person;
}

// ---- Persons trapped inside, persons at a window, explosions ----

void BuildingComponent::setupTrappedInjuredPersons(std::uint16_t first, std::uint16_t second,
                                                   std::uint16_t third, std::uint16_t fourth, bool firstFlag,
                                                   bool secondFlag, qsf::Time maximumRescueTime)
{
    // Each call replaces the previous setup entirely; the four counts keep the order they were
    // given in.
    mTrappedInjuredPersons =
        TrappedInjuredPersons{{first, second, third, fourth}, firstFlag, secondFlag, maximumRescueTime};
    std::ostringstream line;
    line << "entity " << getEntityId() << ": persons trapped inside " << first << " " << second << " "
         << third << " " << fourth << ", rescue within " << maximumRescueTime.getSeconds() << " s";
    host::show("BUILDING", line.str());
}

void BuildingComponent::letPersonWaveOutOfWindow(qsf::Entity& person, FreeplayEvent* freeplayEvent,
                                                 float delay)
{
    (void)delay;
    // The same person waving twice is listed twice; nothing here removes ids from this list.
    mPersonsAtWindow.push_back(person.getId());
    host::show("BUILDING", "entity " + std::to_string(getEntityId()) + ": person " +
                               std::to_string(person.getId()) + " waves out of a window" +
                               shownForEvent(freeplayEvent));
}

glm::vec3 BuildingComponent::getExplosionCenterWorldSpacePosition() const
{
    const auto* entity = dynamic_cast<const qsf::Entity*>(getPrototype());
    // Falls back to the origin when the prototype is not an entity.
    return entity != nullptr ? qsf::EntityHelper(*entity).getPosition() : glm::vec3(0.0f);
}

} // namespace em5
