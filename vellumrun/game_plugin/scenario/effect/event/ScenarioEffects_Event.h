#pragma once

#include "scenario/effect/EffectSet.h"

#include <cstdint>
#include <string_view>

namespace em5
{
class FreeplayEvent;
}

namespace qsf
{
class Entity;
}

namespace script
{

class Parameter;
class ScenarioEvent;

namespace event
{
struct StartScriptedEventEffect;
struct AllowScriptedEventToFinishEffect;
struct CreateObjectiveEffect;
struct ObjectiveSetNumberEffect;
struct SetScriptedScenarioNameEffect;
struct SetUniqueIdofNewEventEffect;
struct AddEventFailConditionEffect;
struct AddEntitiesToEventObjectiveEffect;
struct EntityOperationIsDoneEffect;
struct DecreaseRequiredNumberEffect;
struct AddEntitiesByEventTagToEntityListEffect;
struct EventEntitiesEffect;
struct ObjectInjureEffect;
struct AddGangsterToEventEffect;
struct SetGangsterFleeingEffect;
struct SetupBurningBuildingWithTrappedPersonsEffect;
struct BuildingExplodeEffect;
struct ExecuteVehicleFireEffect;
struct DamageObjectEffect;
struct DamageEboxEffect;
struct EventFirstEntitiesEffect;
struct CreatePersonThatNeedToBeResucedByDLKEffect;
} // namespace event

// Effects that drive the scripted freeplay event and its objectives. Its records live in
// script::event; the handlers of event control and objectives are defined in
// EventControlEffects.cpp, those that put fires and injuries into an event in
// EventContentEffects.cpp, gangsters in EventGangsterEffects.cpp, burning and exploding
// buildings and plants in EventBuildingEffects.cpp, vehicles, e-boxes, diving spots and persons
// to rescue in EventRescueEffects.cpp.
class ScenarioEffects_Event : public EffectSet<ScenarioEffects_Event>
{
public:
    using EffectSet::EffectSet;

    static const Table& table();

    // The running script event whose unique id, as a 32-bit float, equals the parameter's
    // number; logs "ScenarioEvent is a nullptr" and gives null when there is none.
    ScenarioEvent* FindScenarioEventById(const Parameter& idText);
    // The same for an id text that the set itself chooses ("-1").
    ScenarioEvent* FindScenarioEventById(float id);

    // Event control and objectives
    void StartScriptedEvent(event::StartScriptedEventEffect& record, const EffectContext& context);
    void AllowScriptedEventToFinish(event::AllowScriptedEventToFinishEffect& record,
                                    const EffectContext& context);
    void CreateObjective(event::CreateObjectiveEffect& record, const EffectContext& context);
    void ObjectiveSetCurrentNumber(event::ObjectiveSetNumberEffect& record, const EffectContext& context);
    void ObjectiveSetRequiredNumber(event::ObjectiveSetNumberEffect& record, const EffectContext& context);
    void SetScriptedScenarioName(event::SetScriptedScenarioNameEffect& record, const EffectContext& context);
    void SetUniqueIdofNewEvent(event::SetUniqueIdofNewEventEffect& record, const EffectContext& context);
    void AddEventFailConditionBurningObjects(event::AddEventFailConditionEffect& record,
                                             const EffectContext& context);
    void AddEventFailConditionDiedPersons(event::AddEventFailConditionEffect& record,
                                          const EffectContext& context);
    void AddEntitiesToEventObjective(event::AddEntitiesToEventObjectiveEffect& record,
                                     const EffectContext& context);
    void EntityOperationIsDone(event::EntityOperationIsDoneEffect& record, const EffectContext& context);
    void DecreaseRequiredNumber(event::DecreaseRequiredNumberEffect& record, const EffectContext& context);
    void AddEntitiesByEventTagToEntityList(event::AddEntitiesByEventTagToEntityListEffect& record,
                                           const EffectContext& context);

    // Fires and injuries
    void ObjectStartBurning(event::EventEntitiesEffect& record, const EffectContext& context);
    void ObjectInjure(event::ObjectInjureEffect& record, const EffectContext& context);

    // Gangsters (EventGangsterEffects.cpp)
    void AddGangsterToEvent(event::AddGangsterToEventEffect& record, const EffectContext& context);
    void SetGangsterFleeing(event::SetGangsterFleeingEffect& record, const EffectContext& context);

    // Burning and exploding buildings and plants (EventBuildingEffects.cpp)
    void SetupBurningBuildingWithTrappedPersons(event::SetupBurningBuildingWithTrappedPersonsEffect& record,
                                                const EffectContext& context);
    void SetupBurningBuildingWithPersonAtWindow(event::EventEntitiesEffect& record,
                                                const EffectContext& context);
    void BuildingExplode(event::BuildingExplodeEffect& record, const EffectContext& context);
    void ExecuteIndustrialPlantFire(event::EventEntitiesEffect& record, const EffectContext& context);

    // Vehicles, e-boxes, diving spots and persons to rescue (EventRescueEffects.cpp)
    // What TrapPersonInVehicle did.
    struct TrappedIn
    {
        // The vehicle entity now in hand: a combined entity is replaced by its real one, which
        // takes its place (the old one is gone). Null when there is no such entity or the
        // replacement has no road vehicle.
        qsf::Entity* vehicle = nullptr;
        // A limit refused the person; the vehicle is as it was.
        bool refused = false;
    };
    // A person of the default spawn pool is put into the vehicle of that id, injured and
    // trapped there for the event. `effect` names the effect that makes the person, which asks
    // the limits; none for a find that real play reported, which is held but never refused.
    static TrappedIn TrapPersonInVehicle(std::uint64_t vehicleEntityId, em5::FreeplayEvent* event,
                                         std::uint32_t injuryId, std::string_view effect);
    void ExecuteVehicleFire(event::ExecuteVehicleFireEffect& record, const EffectContext& context);
    void DamageObject(event::DamageObjectEffect& record, const EffectContext& context);
    void DamageEbox(event::DamageEboxEffect& record, const EffectContext& context);
    void AddDivingSpotToEvent(event::EventFirstEntitiesEffect& record, const EffectContext& context);
    void CreatePersonThatNeedToBeResucedByDLK(event::CreatePersonThatNeedToBeResucedByDLKEffect& record,
                                              const EffectContext& context);
};

} // namespace script
