/*
 * Implements the building and plant effects of ScenarioEffects_Event. Each effect walks the named
 * entity list and acts only on entities that have the needed component. Trapped-person setups and
 * plant fires start a fire tied to the scenario event with the record's unique id. The window
 * effect spawns a person per list entry and puts that person in the building. The explosion
 * ignites fires near each building and makes civil persons in the radius flee.
 */
#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/effect/event/EventEffectRecords.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"
#include "scenario/effect/event/TruncatedNumber.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/runtime/ScriptEntity.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/IndustrialPlantComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/fire/FireComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/logic/FleeFromFireLogic.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/Qsf.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/map/ComponentMapQuery.h"
#include "qsf/math/Transform.h"

#include <cstdint>
#include <vector>

namespace script
{

using namespace event;

namespace
{
// Treats the component's prototype as its entity. Used on the components returned by the map
// query.
qsf::Entity& entityOf(const qsf::Component& component)
{
    return static_cast<qsf::Entity&>(*component.getPrototype());
}
} // namespace

void ScenarioEffects_Event::SetupBurningBuildingWithTrappedPersons(
    SetupBurningBuildingWithTrappedPersonsEffect& record, const EffectContext&)
{
    forEachEntity(
        *handler, record.entityList,
        [&](qsf::Entity& entity)
        {
            // Entities without a building component are skipped, and no count is read for them.
            auto* building = entity.getComponent<em5::BuildingComponent>();
            if (building == nullptr)
            {
                return;
            }
            // Read in order, so that counts naming new variables create them in order.
            const auto first = truncatedNumber<std::uint16_t>(record.healthyPersons.number(*handler));
            const auto second = truncatedNumber<std::uint16_t>(record.fourth.number(*handler));
            const auto third = truncatedNumber<std::uint16_t>(record.injuredPersons.number(*handler));
            const auto fourth = truncatedNumber<std::uint16_t>(record.sixth.number(*handler));
            // The rescue time is read in seconds and converted to a duration for each building.
            building->setupTrappedInjuredPersons(first, second, third, fourth, true, true,
                                                 durationFromSeconds(record.maxRescueTime.number(*handler)));
            // The event is looked up once per building and is passed on even when no event has the
            // id.
            em5::EntityHelper(entity).startFire(FindScenarioEventById(record.uniqueId), false);
        });
}

void ScenarioEffects_Event::SetupBurningBuildingWithPersonAtWindow(EventEntitiesEffect& record,
                                                                   const EffectContext& context)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // Set once makeScriptEntity reports a refusal. From then on every later entry gives no
    // building, so no person is made.
    bool stopped = false;
    // A list may name one building many times: each time is one more person.
    walkEntities(*handler, record.entityList, record, context,
                 [&](qsf::Entity& entity)
                 {
                     auto* building = stopped ? nullptr : entity.getComponent<em5::BuildingComponent>();
                     const MadeEntity made =
                         building == nullptr
                             ? MadeEntity{nullptr, true}
                             : makeScriptEntity(record.name.str(),
                                                [host]
                                                {
                                                    // Spawned at a default transform from the default
                                                    // person pool on the main map.
                                                    return em5::SpawnPointComponent::spawnRandomAt(
                                                        qsf::Transform(), host->getMainMap(),
                                                        em5::assets::SPAWNPOOL_DEFAULT_PERSON, false);
                                                });
                     stopped = made.refused;
                     qsf::Entity* person = made.entity;
                     if (person == nullptr)
                     {
                         return;
                     }
                     // The person enters the listed building, so two listings of one building put
                     // two persons in it.
                     em5::EntityHelper(*person).enterContainer(entity, 0, true);
                     ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId);
                     // A missing event is only logged; the wave and the fire still go ahead with a
                     // null event.
                     if (scenarioEvent == nullptr)
                     {
                         VELLUMRUN_LOG(qsf::LOG_INFO, "ScenarioEvent is a nullptr");
                     }
                     building->letPersonWaveOutOfWindow(*person, scenarioEvent, 1.0f);
                     em5::EntityHelper(entity).startFire(scenarioEvent, false);
                 });
}

void ScenarioEffects_Event::BuildingExplode(BuildingExplodeEffect& record, const EffectContext&)
{
    ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId);
    qsf::Qsf* host = qsf::Qsf::instance();
    // Without the event or the host, nothing in the list is touched.
    if (scenarioEvent == nullptr || host == nullptr)
    {
        return;
    }
    // Read once and used for every building in the list.
    const float radius = record.explosionRadius.number(*handler);
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      auto* building = entity.getComponent<em5::BuildingComponent>();
                      if (building == nullptr)
                      {
                          return;
                      }
                      const glm::vec3 centre = building->getExplosionCenterWorldSpacePosition();
                      // Fires and persons in the circle are both gathered before any fire is
                      // started.
                      const qsf::ComponentMapQuery query(host->getMainMap());
                      const std::vector<em5::FireComponent*> fires =
                          query.getInstancesInCircleById<em5::FireComponent>(centre, radius);
                      const std::vector<em5::PersonComponent*> persons =
                          query.getInstancesInCircleById<em5::PersonComponent>(centre, radius);
                      bool ignited = false;
                      for (em5::FireComponent* fire : fires)
                      {
                          // Vehicles, unburnable objects and fires that already burn are left
                          // alone; only the rest are started.
                          if (!em5::EntityHelper(entityOf(*fire)).isVehicle() && fire->isBurnable() &&
                              !fire->isBurning())
                          {
                              fire->startFire(scenarioEvent);
                              ignited = true;
                          }
                      }
                      // When no nearby fire was started, for example because every fire in the
                      // radius already burns, the building's own entity is set on fire instead.
                      if (!ignited)
                      {
                          em5::EntityHelper(entity).startFire(scenarioEvent, false);
                      }
                      for (const em5::PersonComponent* person : persons)
                      {
                          qsf::Entity& fleeing = entityOf(*person);
                          // A person flees once, however many blasts of the list reach it: a logic for each
                          // would pile up, buildings times persons.
                          if (em5::EntityHelper(fleeing).isCivilPersonInValidState())
                          {
                              // Created when the person has none, so the flee logic has a
                              // component to attach to.
                              auto* logics = fleeing.getOrCreateComponent<qsf::GameLogicComponent>();
                              if (logics->getGameLogicByTypeId(em5::FleeFromFireLogic::GAMELOGIC_TYPE_ID) ==
                                  nullptr)
                              {
                                  logics->createGameLogicByTypeId(em5::FleeFromFireLogic::GAMELOGIC_TYPE_ID);
                              }
                          }
                      }
                      // Shown for every building with a building component, whether or not
                      // anything was ignited.
                      building->showExplosionFireParticles();
                  });
}

void ScenarioEffects_Event::ExecuteIndustrialPlantFire(EventEntitiesEffect& record, const EffectContext&)
{
    // Logs how many ids the list holds, before any entity is checked.
    VELLUMRUN_LOG(qsf::LOG_INFO, record.entityList.ids(*handler).size());
    // Looked up once; a null event is passed to every fire this effect starts.
    ScenarioEvent* scenarioEvent = FindScenarioEventById(record.uniqueId);
    // Only plants: a plant fire without its contamination cloud is not what the script asked for.
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      if (auto* plant = entity.getComponent<em5::IndustrialPlantComponent>();
                          plant != nullptr)
                      {
                          // For each plant, the simulation is started before the fire.
                          plant->startSimulation();
                          em5::EntityHelper(entity).startFire(scenarioEvent, false);
                      }
                  });
}

} // namespace script
