// The Varek set's one name table.
#include "scenario/condition/varek/ScenarioConditions_Varek.h"

#include "plugin/Log.h"
#include "scenario/condition/varek/InteractionConditionRecords.h"
#include "scenario/condition/varek/UnitConditionRecords.h"

#include <typeinfo>

namespace script
{

namespace
{
using Varek = ScenarioConditions_Varek;

// A record made by hand under one of the set's names may be of another type; it is
// reported and answers false rather than being read as the wrong record.
template <typename Record, bool (Varek::*Method)(Record&, const ConditionContext&)>
[[gnu::cold, gnu::noinline]] bool runOther(Varek& set, Condition& record, const ConditionContext& context)
{
    // dynamic_cast accepts derived records. A SquadVehicleInValidStateCondition reaching the
    // person runner casts to its base and runs the person test, and an OnHotkeyPressedCondition
    // would likewise cast to IsHotkeyPressedCondition.
    auto* typed = dynamic_cast<Record*>(&record);
    if (typed == nullptr)
    {
        // Reached only for a record of a type unrelated to Record; the condition then counts as
        // not met.
        VELLUMRUN_LOG(qsf::LOG_INFO, "cant cast class: ");
        return false;
    }
    // Calls the set's member method through the pointer given as a template argument, with the
    // record at its checked type.
    return (set.*Method)(*typed, context);
}

// The exact type is the usual case and costs a comparison of the type's one description; the rest,
// a type described twice included, is out of line, so that the usual case sets up no frame.
template <typename Record, bool (Varek::*Method)(Record&, const ConditionContext&)>
bool run(Varek& set, Condition& record, const ConditionContext& context)
{
    // Compares the addresses of the type_info objects, so only a record whose dynamic type is
    // exactly Record takes this branch; derived records fall through.
    if (&typeid(record) == &typeid(Record)) [[likely]]
    {
        // static_cast is enough here because the typeid test has just shown that the dynamic type
        // is Record.
        return (set.*Method)(static_cast<Record&>(record), context);
    }
    // Records of a derived type, such as the vehicle record under the person runner, always end up
    // here.
    return runOther<Record, Method>(set, record, context);
}
} // namespace

// Maps each script name to the factory that builds its record and to the runner that checks the
// record against the set's method.
const ScenarioConditions_Varek::Table& ScenarioConditions_Varek::table()
{
    // Built once, on the first call, as a function-local static. Each entry holds the name, the
    // record type's create and a run instance for that type and method. The
    // SquadVehicleInValidState entry pairs the vehicle factory with the person runner, so its
    // records fail the exact-type test in run and reach SquadPersonInValidState through runOther.
    static const Table names{
        // General
        {"ChangeMouseIconConditional", &ChangeMouseIconConditionalCondition::create,
         &run<ChangeMouseIconConditionalCondition, &Varek::ChangeMouseIconConditional>},
        {"CompareValues", &CompareValuesCondition::create,
         &run<CompareValuesCondition, &Varek::CompareValues>},
        {"CurrentActionPriorityMaximum", &CurrentActionPriorityMaximumCondition::create,
         &run<CurrentActionPriorityMaximumCondition, &Varek::CurrentActionPriorityMaximum>},
        {"DistanceToUnit", &DistanceToUnitCondition::create,
         &run<DistanceToUnitCondition, &Varek::DistanceToUnit>},
        {"EntityListHasSize", &EntityListHasSizeCondition::create,
         &run<EntityListHasSizeCondition, &Varek::EntityListHasSize>},
        {"IsGameMode", &IsGameModeCondition::create, &run<IsGameModeCondition, &Varek::IsGameMode>},
        {"IsModActive", &IsModActiveCondition::create, &run<IsModActiveCondition, &Varek::IsModActive>},
        {"IsOpenHouse", &IsOpenHouseCondition::create, &run<IsOpenHouseCondition, &Varek::IsOpenHouse>},
        {"SquadPersonInValidState", &SquadPersonInValidStateCondition::create,
         &run<SquadPersonInValidStateCondition, &Varek::SquadPersonInValidState>},
        // One test for both, as scripts rely on.
        {"SquadVehicleInValidState", &SquadVehicleInValidStateCondition::create,
         &run<SquadPersonInValidStateCondition, &Varek::SquadPersonInValidState>},
        {"Timer", &TimerCondition::create, &run<TimerCondition, &Varek::Timer>},
        {"UnitIsSelected", &UnitIsSelectedCondition::create,
         &run<UnitIsSelectedCondition, &Varek::UnitIsSelected>},
        {"UnitsInArea", &UnitsInAreaCondition::create, &run<UnitsInAreaCondition, &Varek::UnitsInArea>},

        // Units
        {"CanBeTowed", &CanBeTowedCondition::create, &run<CanBeTowedCondition, &Varek::CanBeTowed>},
        {"DoorHasState", &DoorHasStateCondition::create, &run<DoorHasStateCondition, &Varek::DoorHasState>},
        {"HasEquipment", &HasEquipmentCondition::create, &run<HasEquipmentCondition, &Varek::HasEquipment>},
        {"HasName", &HasNameCondition::create, &run<HasNameCondition, &Varek::HasName>},
        {"HasParent", &HasParentCondition::create, &run<HasParentCondition, &Varek::HasParent>},
        {"IsAnimationCurrentlyPlaying", &IsAnimationCurrentlyPlayingCondition::create,
         &run<IsAnimationCurrentlyPlayingCondition, &Varek::IsAnimationCurrentlyPlaying>},
        {"IsAnyEntityInSensorArea", &IsAnyEntityInSensorAreaCondition::create,
         &run<IsAnyEntityInSensorAreaCondition, &Varek::IsAnyEntityInSensorArea>},
        {"IsSirenEnabled", &IsSirenEnabledCondition::create,
         &run<IsSirenEnabledCondition, &Varek::IsSirenEnabled>},
        {"IsUnitInSensorArea", &IsUnitInSensorAreaCondition::create,
         &run<IsUnitInSensorAreaCondition, &Varek::IsUnitInSensorArea>},
        {"ObjectIsBurning", &ObjectIsBurningCondition::create,
         &run<ObjectIsBurningCondition, &Varek::ObjectIsBurning>},

        // GUI and input
        {"GetLanguage", &GetLanguageCondition::create, &run<GetLanguageCondition, &Varek::GetLanguage>},
        {"IsDocumentVisible", &IsDocumentVisibleCondition::create,
         &run<IsDocumentVisibleCondition, &Varek::IsDocumentVisible>},
        {"IsPluginLoaded", &IsPluginLoadedCondition::create,
         &run<IsPluginLoadedCondition, &Varek::IsPluginLoaded>},
        {"PlayerHasName", &PlayerHasNameCondition::create,
         &run<PlayerHasNameCondition, &Varek::PlayerHasName>},
        {"IsHotkeyPressed", &IsHotkeyPressedCondition::create,
         &run<IsHotkeyPressedCondition, &Varek::IsHotkeyPressed>},
        {"MouseWheelIsMoving", &MouseWheelIsMovingCondition::create,
         &run<MouseWheelIsMovingCondition, &Varek::MouseWheelIsMoving>},
        {"OnHotkeyPressed", &OnHotkeyPressedCondition::create,
         &run<OnHotkeyPressedCondition, &Varek::OnHotkeyPressed>},

        // Messages
        {"UnitSelectionChanged", &UnitSelectionChangedCondition::create,
         &run<UnitSelectionChangedCondition, &Varek::UnitSelectionChanged>},
        {"UnitSpawned", &UnitSpawnedCondition::create, &run<UnitSpawnedCondition, &Varek::UnitSpawned>},
        {"UseEquipmentActionMessageSend", &UseEquipmentActionMessageSendCondition::create,
         &run<UseEquipmentActionMessageSendCondition, &Varek::UseEquipmentActionMessageSend>},

        // Commands
        {"EndMouseClickCommand", &EndMouseClickCommandCondition::create,
         &run<EndMouseClickCommandCondition, &Varek::EndMouseClickCommand>},
        {"StartMouseClickCommand", &StartMouseClickCommandCondition::create,
         &run<StartMouseClickCommandCondition, &Varek::StartMouseClickCommand>},

        // Multiplayer, triggers, string variables
        {"GetLocalPlayerId", &GetLocalPlayerIdCondition::create,
         &run<GetLocalPlayerIdCondition, &Varek::GetLocalPlayerId>},
        {"ScenarioActivateTriggerMessageArrived", &ScenarioActivateTriggerMessageArrivedCondition::create,
         &run<ScenarioActivateTriggerMessageArrivedCondition, &Varek::ScenarioActivateTriggerMessageArrived>},
        {"StringVarMatchsString", &StringVarMatchsStringCondition::create,
         &run<StringVarMatchsStringCondition, &Varek::StringVarMatchsString>},
    };
    // A reference to the static table is returned, so it stays valid for the rest of the program.
    return names;
}

} // namespace script
