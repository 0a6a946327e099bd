#pragma once

#include "scenario/condition/ConditionSet.h"
#include "scenario/condition/ondine/OndineConditionRecords.h"

namespace script
{

// Conditions on units and entity lists, the selection and the entity under the mouse,
// the command bar and mouse-click commands, the mouse buttons, the time of day and the
// loaded scripts. The names are listed once, in ScenarioConditions_Ondine.cpp; the tests
// live in one file per family.
class ScenarioConditions_Ondine : public ConditionSet<ScenarioConditions_Ondine>
{
public:
    using ConditionSet::ConditionSet;

    static const Table& table();

    // Units and their actions (UnitConditions.cpp).
    bool IsEntityExisting(ondine::IsEntityExistingCondition& record, const ConditionContext& context);
    bool EntityHasComponent(ondine::EntityHasComponentCondition& record, const ConditionContext& context);
    bool IsActionInPlan(ondine::IsActionInPlanCondition& record, const ConditionContext& context);
    bool IsCurrentAction(ondine::IsCurrentActionCondition& record, const ConditionContext& context);
    bool IsVehicleMoving(ondine::IsVehicleMovingCondition& record, const ConditionContext& context);

    // What the player selects, points at, clicks and commands (PlayerInputConditions.cpp).
    bool IsCommandButtonClicked(ondine::IsCmdButtonClickedCondition& record, const ConditionContext& context);
    bool HasSelectionMouseClickCommand(ondine::HasSelectionMouseClickCommandCondition& record,
                                       const ConditionContext& context);
    bool OnMousePressed(ondine::OnMousePressedCondition& record, const ConditionContext& context);
    bool IsAnyEntityUnderMouse(ondine::IsAnyEntityUnderMouseCondition& record,
                               const ConditionContext& context);
    bool IsAnyEntitySelected(ondine::IsAnyEntitySelectedCondition& record, const ConditionContext& context);

    // The time of day and the loaded scripts (WorldConditions.cpp).
    bool IsDayTime(ondine::IsDayTimeCondition& record, const ConditionContext& context);
    bool IsScenarioActive(ondine::IsScenarioActiveCondition& record, const ConditionContext& context);
};

} // namespace script
