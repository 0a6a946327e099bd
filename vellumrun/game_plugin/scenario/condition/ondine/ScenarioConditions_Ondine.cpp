// The Ondine set's one name table.
#include "scenario/condition/ondine/ScenarioConditions_Ondine.h"

namespace script
{

using namespace ondine;

namespace
{
using Set = ScenarioConditions_Ondine;
} // namespace

// Each script name maps to its record's create function and a runCondition instance that calls the
// matching member with the typed record. The table is built once as a function-local static.
const ScenarioConditions_Ondine::Table& ScenarioConditions_Ondine::table()
{
    static const Table names{
        {"IsCommandButtonClicked", &IsCmdButtonClickedCondition::create,
         &runCondition<Set, IsCmdButtonClickedCondition, &Set::IsCommandButtonClicked>},
        {"IsDayTime", &IsDayTimeCondition::create, &runCondition<Set, IsDayTimeCondition, &Set::IsDayTime>},
        {"IsEntityExisting", &IsEntityExistingCondition::create,
         &runCondition<Set, IsEntityExistingCondition, &Set::IsEntityExisting>},
        {"HasSelectionMouseClickCommand", &HasSelectionMouseClickCommandCondition::create,
         &runCondition<Set, HasSelectionMouseClickCommandCondition, &Set::HasSelectionMouseClickCommand>},
        {"OnMousePressed", &OnMousePressedCondition::create,
         &runCondition<Set, OnMousePressedCondition, &Set::OnMousePressed>},
        {"EntityHasComponent", &EntityHasComponentCondition::create,
         &runCondition<Set, EntityHasComponentCondition, &Set::EntityHasComponent>},
        {"IsAnyEntityUnderMouse", &IsAnyEntityUnderMouseCondition::create,
         &runCondition<Set, IsAnyEntityUnderMouseCondition, &Set::IsAnyEntityUnderMouse>},
        {"IsAnyEntitySelected", &IsAnyEntitySelectedCondition::create,
         &runCondition<Set, IsAnyEntitySelectedCondition, &Set::IsAnyEntitySelected>},
        {"IsActionInPlan", &IsActionInPlanCondition::create,
         &runCondition<Set, IsActionInPlanCondition, &Set::IsActionInPlan>},
        {"IsCurrentAction", &IsCurrentActionCondition::create,
         &runCondition<Set, IsCurrentActionCondition, &Set::IsCurrentAction>},
        {"IsScenarioActive", &IsScenarioActiveCondition::create,
         &runCondition<Set, IsScenarioActiveCondition, &Set::IsScenarioActive>},
        {"IsVehicleMoving", &IsVehicleMovingCondition::create,
         &runCondition<Set, IsVehicleMovingCondition, &Set::IsVehicleMoving>},
    };
    // The same reference is returned on every call, so the table lives for the rest of the
    // program.
    return names;
}

} // namespace script
