/*
 * Applies vehicle and building effects for a scripted event: trapping a spawned person in a road
 * vehicle, setting vehicles on fire, and damaging the first vehicle or building in a list.
 * TrapPersonInVehicle is the shared core: ExecuteVehicleFire and DamageObject call it, then act on
 * the vehicle it hands back, because a combined vehicle may have been swapped for its real entity.
 * Person creation goes through makeScriptEntity when an effect name is given, so a limit can
 * refuse it. When that happens, the callers stop before they change anything more.
 */
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/effect/event/EventEffectRecords.h"
#include "scenario/effect/event/ScenarioEffects_Event.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/runtime/ScriptEntity.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/action/FullBrakeAction.h"
#include "em5/component/BuildingComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/health/HealthComponent.h"
#include "em5/map/MapHelper.h"
#include "em5/spawn/SpawnPoolManager.h"
#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/math/Transform.h"

namespace script
{

using namespace event;

namespace
{
// Priority given to the full-brake action pushed onto a trapped vehicle.
constexpr std::uint32_t ACTION_PRIORITY = 100;

// Gives a default-constructed transform when the entity has no TransformComponent, so the person
// then spawns at that default transform.
qsf::Transform transformOf(const qsf::Entity& entity)
{
    const auto* transform = entity.getComponent<qsf::TransformComponent>();
    return transform != nullptr ? transform->getTransform() : qsf::Transform{};
}

// The person is trapped in the vehicle: injured, the vehicle may be cut open and, when it
// drives, it brakes and keeps its persons.
void trapInVehicle(qsf::Entity& person, qsf::Entity& vehicle, em5::RoadVehicleComponent& roadVehicle,
                   em5::FreeplayEvent* event, std::uint32_t injuryId)
{
    em5::EntityHelper(person).enterContainer(vehicle, 0, true);
    if (auto* health = person.getComponent<em5::HealthComponent>(); health != nullptr)
    {
        health->injurePersonByEventById(injuryId, event, true);
    }
    auto* vehicleComponent = vehicle.getComponent<em5::VehicleComponent>();
    if (vehicleComponent != nullptr)
    {
        vehicleComponent->setCanBeCut(true, event);
    }
    // With no ActionComponent the method ends here: no brake, no trapPersons, and the vehicle's
    // driver spawning is left as it was.
    auto* actions = vehicle.getComponent<qsf::ActionComponent>();
    if (actions == nullptr)
    {
        return;
    }
    // The plan is cleared first, so the full brake becomes the vehicle's only action rather than
    // queuing behind its current driving.
    actions->clearPlan();
    actions->pushAction<em5::FullBrakeAction>(ACTION_PRIORITY).init(false);
    if (vehicleComponent != nullptr)
    {
        vehicleComponent->trapPersons(event, {});
    }
    roadVehicle.setCanSpawnDriver(false);
}

// Sets the entity on fire for the event; nothing for none.
void startFireOn(qsf::Entity* entity, em5::FreeplayEvent* event)
{
    // A null entity, such as a TrappedIn with no vehicle, is silently skipped.
    if (entity != nullptr)
    {
        em5::EntityHelper(*entity).startFire(event, false);
    }
}
} // namespace

// Returns {} when the id finds no entity or a replacement lacks a road vehicle. Returns {vehicle}
// without a person when the entity has no RoadVehicleComponent. Returns {vehicle, true} when the
// person is refused. Otherwise it returns {vehicle}, with a person trapped if one was spawned.
ScenarioEffects_Event::TrappedIn ScenarioEffects_Event::TrapPersonInVehicle(std::uint64_t vehicleEntityId,
                                                                            em5::FreeplayEvent* event,
                                                                            std::uint32_t injuryId,
                                                                            std::string_view effect)
{
    qsf::Entity* vehicle = findMainMapEntity(vehicleEntityId);
    if (vehicle == nullptr)
    {
        return {};
    }
    auto* roadVehicle = vehicle->getComponent<em5::RoadVehicleComponent>();
    if (roadVehicle == nullptr)
    {
        return {vehicle};
    }
    qsf::Map& map = qsf::Qsf::instance()->getMainMap();
    // The replacement goes with the person, so that a refused person leaves the vehicle as it was.
    const auto makePerson = [&]() -> qsf::Entity*
    {
        // Only a vehicle without door ids is swapped for its real entity before the person spawns.
        if (roadVehicle->getVehicleDoorIds().empty())
        {
            // Kept before the swap, since the combined entity no longer exists afterwards.
            const std::uint64_t combinedId = vehicle->getId();
            qsf::Entity* real = em5::MapHelper(map).replaceCombinedEntityWithRealOne(*vehicle);
            if (real == nullptr)
            {
                return nullptr;
            }
            // The combined entity is gone: from here on only the real one.
            UpdateBudget::get().fill().remadeEntity(combinedId, real->getId());
            // The lambda captures by reference, so these assignments also change the outer vehicle
            // and roadVehicle, which the checks after makeScriptEntity then see.
            vehicle = real;
            roadVehicle = real->getComponent<em5::RoadVehicleComponent>();
            if (roadVehicle == nullptr)
            {
                return nullptr;
            }
        }
        // The person is a random one from the default person spawn pool, placed at the vehicle's
        // transform.
        return em5::SpawnPointComponent::spawnRandomAt(transformOf(*vehicle), map,
                                                       em5::assets::SPAWNPOOL_DEFAULT_PERSON, false);
    };
    // With no effect name, makePerson runs at once and keepPlayMadeEntity keeps its result, which
    // is never refused. With a name, makeScriptEntity receives the factory itself and may refuse
    // it.
    const MadeEntity made =
        effect.empty() ? MadeEntity{keepPlayMadeEntity(makePerson())} : makeScriptEntity(effect, makePerson);
    if (made.refused)
    {
        return {vehicle, true};
    }
    // Null here only when the swap produced an entity without a RoadVehicleComponent.
    if (roadVehicle == nullptr)
    {
        return {};
    }
    if (made.entity != nullptr)
    {
        trapInVehicle(*made.entity, *vehicle, *roadVehicle, event, injuryId);
    }
    else
    {
        // Even with no person, the vehicle stops spawning its own driver.
        roadVehicle->setCanSpawnDriver(false);
    }
    return {vehicle};
}

// Walks the record's entity list from context.firstEntry. Each found entity burns; when
// personInside is set, a person is first trapped inside with grade-4 burns.
void ScenarioEffects_Event::ExecuteVehicleFire(ExecuteVehicleFireEffect& record, const EffectContext& context)
{
    ScenarioEvent* event = FindScenarioEventById(record.uniqueId);
    // Each vehicle with a person inside is one more entity: the person (a combined vehicle's
    // replacement takes its place).
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(*handler, context.firstEntry);
    walkIds(ListWalkOf{record, context}, ids,
            [&](std::uint64_t id)
            {
                qsf::Entity* entity = findMainMapEntity(id);
                if (entity == nullptr)
                {
                    return true;
                }
                // Without personInside the entity itself burns, whatever components it has.
                if (!record.personInside)
                {
                    startFireOn(entity, event);
                    return true;
                }
                const TrappedIn trapped =
                    TrapPersonInVehicle(id, event, em5::injury::BURN_4_GRADE, record.name.str());
                if (trapped.refused)
                {
                    // The only id that answers false: a refused person leaves this vehicle
                    // unburnt.
                    return false;
                }
                // Burns the vehicle TrapPersonInVehicle handed back, which may be the real
                // replacement. A null vehicle burns nothing.
                startFireOn(trapped.vehicle, event);
                return true;
            });
}

// Acts only on the first listed entity that has a VehicleComponent or a BuildingComponent, then
// returns. Missing entities and entities with neither component are skipped.
void ScenarioEffects_Event::DamageObject(DamageObjectEffect& record, const EffectContext&)
{
    for (const std::uint64_t id : record.entityList.copyIds(*handler))
    {
        qsf::Entity* entity = findMainMapEntity(id);
        if (entity == nullptr)
        {
            continue;
        }
        if (auto* vehicle = entity->getComponent<em5::VehicleComponent>(); vehicle != nullptr)
        {
            ScenarioEvent* event = FindScenarioEventById(record.uniqueId);
            // The vehicle is damaged before any person is made, so a refused trap still leaves
            // this damage.
            vehicle->applyDamage(2.0f, event);
            // Damaged, not burning: the fire goes out at once, on the entity it was started
            // on (a combined vehicle's real one). Damaged again when a refused person is made
            // later, which changes nothing.
            qsf::Entity* damaged = entity;
            if (record.trapPersons)
            {
                const TrappedIn trapped =
                    TrapPersonInVehicle(id, event, em5::injury::BURN_4_GRADE, record.name.str());
                if (trapped.refused)
                {
                    // On refusal the vehicle stays damaged, but no fire is started and the
                    // objective is not decreased.
                    return;
                }
                damaged = trapped.vehicle;
            }
            startFireOn(damaged, event);
            if (damaged != nullptr)
            {
                // Stopped straight after starting, so the entity ends up fire-damaged but not
                // burning.
                em5::EntityHelper(*damaged).stopFire();
            }
            if (event != nullptr)
            {
                // Each damaged vehicle lowers the event objective with this text by one.
                event->DecreaseObjectiveByText("EM5_EVENTOBJECTIVE_03", true);
            }
            return;
        }
        if (auto* building = entity->getComponent<em5::BuildingComponent>(); building != nullptr)
        {
            ScenarioEvent* event = FindScenarioEventById(record.uniqueId);
            const auto damage = [building]
            {
                building->setDamageState(em5::DamageComponent::DAMAGESTATE_DAMAGED);
                // One to one trapped persons, with a 300-second time.
                building->setupTrappedPersons(1, 1, true, qsf::Time::fromSeconds(300));
            };
            if (event == nullptr)
            {
                // Without an event the building is damaged but gets no trapped person.
                damage();
                return;
            }
            // Damaged with its person, so that a refused person leaves the building as it was.
            makeScriptEntity(record.name.str(),
                             [&]
                             {
                                 damage();
                                 return building->createTrappedPerson(event);
                             });
            return;
        }
    }
}

} // namespace script
