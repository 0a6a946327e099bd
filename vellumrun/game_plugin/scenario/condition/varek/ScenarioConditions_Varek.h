/*
 * Declares the Varek condition set. Each member function evaluates one condition: it takes that
 * condition's parsed record and the evaluation context, and returns whether the condition holds.
 * The class passes itself to the ConditionSet template and inherits its constructors. table() is
 * static, so one Table serves every instance. Records come from the record headers included above,
 * where each record type's static create builds the record from a token list. The tests read the
 * record's parameters when they run, and several also write the ids they find into the entity
 * lists that the records name.
 */
#pragma once

#include "scenario/condition/ConditionSet.h"
#include "scenario/condition/varek/GeneralConditionRecords.h"
#include "scenario/condition/varek/InteractionConditionRecords.h"
#include "scenario/condition/varek/UnitConditionRecords.h"

namespace script
{

// Conditions on units, entity lists, timers, values, the game session, GUI, input,
// messages and commands. The names are listed once, in ScenarioConditions_Varek.cpp;
// the tests live in one file per family.
class ScenarioConditions_Varek : public ConditionSet<ScenarioConditions_Varek>
{
public:
    using ConditionSet::ConditionSet;

    static const Table& table();

    // Values and time (ValueConditions.cpp).
    bool CompareValues(CompareValuesCondition& record, const ConditionContext& context);
    bool EntityListHasSize(EntityListHasSizeCondition& record, const ConditionContext& context);
    bool StringVarMatchsString(StringVarMatchsStringCondition& record, const ConditionContext& context);
    bool Timer(TimerCondition& record, const ConditionContext& context);

    // Units and entity lists (UnitListConditions.cpp).
    bool CurrentActionPriorityMaximum(CurrentActionPriorityMaximumCondition& record,
                                      const ConditionContext& context);
    // Only the first id of the centre list is used. Every target whose distance passes the
    // comparison is written to the output list, which is cleared first, and the result is whether
    // that list then holds ids.
    bool DistanceToUnit(DistanceToUnitCondition& record, const ConditionContext& context);
    // Writes the houses found for the checked ids into the cleared output list, then returns
    // whether that list holds ids.
    bool IsOpenHouse(IsOpenHouseCondition& record, const ConditionContext& context);
    bool SquadPersonInValidState(SquadPersonInValidStateCondition& record, const ConditionContext& context);
    // An empty list returns true in either mode. An id with no main-map entity returns false,
    // unless an earlier id has already decided the result.
    bool UnitIsSelected(UnitIsSelectedCondition& record, const ConditionContext& context);
    // Counts top-level entities within range of the centre, optionally only those with a given
    // local asset name, and compares the count. The output list is added to, not cleared.
    bool UnitsInArea(UnitsInAreaCondition& record, const ConditionContext& context);

    // The state of single units and scene objects (UnitStateConditions.cpp).
    bool CanBeTowed(CanBeTowedCondition& record, const ConditionContext& context);
    bool DoorHasState(DoorHasStateCondition& record, const ConditionContext& context);
    // Its record names two output lists, one for entities with the equipment and one for entities
    // without it.
    bool HasEquipment(HasEquipmentCondition& record, const ConditionContext& context);
    bool HasName(HasNameCondition& record, const ConditionContext& context);
    bool HasParent(HasParentCondition& record, const ConditionContext& context);
    bool IsAnimationCurrentlyPlaying(IsAnimationCurrentlyPlayingCondition& record,
                                     const ConditionContext& context);
    bool IsAnyEntityInSensorArea(IsAnyEntityInSensorAreaCondition& record, const ConditionContext& context);
    bool IsSirenEnabled(IsSirenEnabledCondition& record, const ConditionContext& context);
    bool IsUnitInSensorArea(IsUnitInSensorAreaCondition& record, const ConditionContext& context);
    bool ObjectIsBurning(ObjectIsBurningCondition& record, const ConditionContext& context);

    // The game session and its GUI (SessionConditions.cpp).
    bool ChangeMouseIconConditional(ChangeMouseIconConditionalCondition& record,
                                    const ConditionContext& context);
    // False when the session has no local player.
    bool GetLocalPlayerId(GetLocalPlayerIdCondition& record, const ConditionContext& context);
    // Each known game mode maps to one flag of the record; any other mode gives false.
    bool IsGameMode(IsGameModeCondition& record, const ConditionContext& context);
    // True only for a mod that is mounted, enabled and named exactly as the record says.
    bool IsModActive(IsModActiveCondition& record, const ConditionContext& context);

    // The user, the GUI and the input devices (GuiAndInputConditions.cpp).
    bool GetLanguage(GetLanguageCondition& record, const ConditionContext& context);
    bool IsDocumentVisible(IsDocumentVisibleCondition& record, const ConditionContext& context);
    bool IsPluginLoaded(IsPluginLoadedCondition& record, const ConditionContext& context);
    bool PlayerHasName(PlayerHasNameCondition& record, const ConditionContext& context);
    bool IsHotkeyPressed(IsHotkeyPressedCondition& record, const ConditionContext& context);
    bool OnHotkeyPressed(OnHotkeyPressedCondition& record, const ConditionContext& context);
    bool MouseWheelIsMoving(MouseWheelIsMovingCondition& record, const ConditionContext& context);

    // Host messages collected by the message receiver (MessageConditions.cpp).
    bool UnitSelectionChanged(UnitSelectionChangedCondition& record, const ConditionContext& context);
    bool UnitSpawned(UnitSpawnedCondition& record, const ConditionContext& context);
    bool UseEquipmentActionMessageSend(UseEquipmentActionMessageSendCondition& record,
                                       const ConditionContext& context);
    bool ScenarioActivateTriggerMessageArrived(ScenarioActivateTriggerMessageArrivedCondition& record,
                                               const ConditionContext& context);

    // Mouse-click commands (CommandConditions.cpp).
    bool StartMouseClickCommand(StartMouseClickCommandCondition& record, const ConditionContext& context);
    bool EndMouseClickCommand(EndMouseClickCommandCondition& record, const ConditionContext& context);
};

} // namespace script
