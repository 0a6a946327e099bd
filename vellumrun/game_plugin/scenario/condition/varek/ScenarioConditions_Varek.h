#pragma once

#include "scenario/condition/ConditionSet.h"
#include "scenario/condition/varek/GeneralConditionRecords.h"

namespace script
{

// Conditions on units, entity lists, timers, values, the game session, GUI, input,
// messages and commands. The names are listed once, in ScenarioConditions_Varek.cpp;
// the tests live in one file per family.
class ScenarioConditions_Varek : public ConditionSet<ScenarioConditions_Varek>
{
public:
    using ConditionSet::ConditionSet;

    std::uint32_t CheckCondition(qsf::Time elapsed, Condition* record)
    {
        return check(*record, ConditionContext{elapsed});
    }

    static const Table& table();

    // Values and time (ValueConditions.cpp).
    bool CompareValues(CompareValuesCondition& record, const ConditionContext& context);
    bool EntityListHasSize(EntityListHasSizeCondition& record, const ConditionContext& context);
    bool Timer(TimerCondition& record, const ConditionContext& context);

    // Units and entity lists (UnitListConditions.cpp).
    bool CurrentActionPriorityMaximum(CurrentActionPriorityMaximumCondition& record,
                                      const ConditionContext& context);
    bool DistanceToUnit(DistanceToUnitCondition& record, const ConditionContext& context);
    bool IsOpenHouse(IsOpenHouseCondition& record, const ConditionContext& context);
    bool SquadPersonInValidState(SquadPersonInValidStateCondition& record, const ConditionContext& context);
    bool UnitIsSelected(UnitIsSelectedCondition& record, const ConditionContext& context);
    bool UnitsInArea(UnitsInAreaCondition& record, const ConditionContext& context);

    // The game session and its GUI (SessionConditions.cpp).
    bool ChangeMouseIconConditional(ChangeMouseIconConditionalCondition& record,
                                    const ConditionContext& context);
    bool IsGameMode(IsGameModeCondition& record, const ConditionContext& context);
    bool IsModActive(IsModActiveCondition& record, const ConditionContext& context);
};

} // namespace script
