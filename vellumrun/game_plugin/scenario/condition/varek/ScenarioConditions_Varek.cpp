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
bool run(Varek& set, Condition& record, const ConditionContext& context)
{
    // The exact type is the usual case and costs a comparison; a cast finds the rest.
    auto* typed =
        typeid(record) == typeid(Record) ? static_cast<Record*>(&record) : dynamic_cast<Record*>(&record);
    if (typed == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "cant cast class: ");
        return false;
    }
    return (set.*Method)(*typed, context);
}
} // namespace

const ScenarioConditions_Varek::Table& ScenarioConditions_Varek::table()
{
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

        // GUI, input, messages, commands, multiplayer, triggers, string variables:
        // records only, no test yet. IsHotkeyPressed and OnHotkeyPressed need a keyboard.
        {"GetLanguage", &GetLanguageCondition::create, nullptr},
        {"IsDocumentVisible", &IsDocumentVisibleCondition::create, nullptr},
        {"IsPluginLoaded", &IsPluginLoadedCondition::create, nullptr},
        {"PlayerHasName", &PlayerHasNameCondition::create, nullptr},
        {"MouseWheelIsMoving", &MouseWheelIsMovingCondition::create, nullptr},
        {"UnitSelectionChanged", &UnitSelectionChangedCondition::create, nullptr},
        {"UnitSpawned", &UnitSpawnedCondition::create, nullptr},
        {"UseEquipmentActionMessageSend", &UseEquipmentActionMessageSendCondition::create, nullptr},
        {"EndMouseClickCommand", &EndMouseClickCommandCondition::create, nullptr},
        {"StartMouseClickCommand", &StartMouseClickCommandCondition::create, nullptr},
        {"GetLocalPlayerId", &GetLocalPlayerIdCondition::create, nullptr},
        {"ScenarioActivateTriggerMessageArrived", &ScenarioActivateTriggerMessageArrivedCondition::create,
         nullptr},
        {"StringVarMatchsString", &StringVarMatchsStringCondition::create, nullptr},
    };
    return names;
}

} // namespace script
