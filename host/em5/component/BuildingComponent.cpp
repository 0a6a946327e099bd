#include "em5/component/BuildingComponent.h"

#include "em5/freeplay/FreeplayEvent.h"
#include "qsf/map/Entity.h"
#include "qsf/map/EntityHelper.h"
#include "shown/ShownEvents.h"

#include <sstream>
#include <string>

namespace em5
{

// ---- Persons trapped inside, persons at a window, explosions ----

void BuildingComponent::setupTrappedInjuredPersons(std::uint16_t first, std::uint16_t second,
                                                   std::uint16_t third, std::uint16_t fourth, bool firstFlag,
                                                   bool secondFlag, qsf::Time maximumRescueTime)
{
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
    mPersonsAtWindow.push_back(person.getId());
    host::show("BUILDING",
               "entity " + std::to_string(getEntityId()) + ": person " + std::to_string(person.getId()) +
                   " waves out of a window" +
                   (freeplayEvent != nullptr ? " for event " + std::to_string(freeplayEvent->getId())
                                             : std::string()));
}

glm::vec3 BuildingComponent::getExplosionCenterWorldSpacePosition() const
{
    const auto* entity = dynamic_cast<const qsf::Entity*>(getPrototype());
    return entity != nullptr ? qsf::EntityHelper(*entity).getPosition() : glm::vec3(0.0f);
}

} // namespace em5
