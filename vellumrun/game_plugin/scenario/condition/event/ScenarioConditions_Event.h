/*
 * Declares the event condition records, with one Parameter per token, and the set whose members
 * evaluate them. The factories in ScenarioConditions_Event.cpp fill these fields.
 * NewScenarioEventWasTriggered has no record of its own and takes the plain Condition.
 */
#pragma once

#include "scenario/condition/ConditionSet.h"
#include "scenario/runtime/Parameter.h"

#include <string>
#include <vector>

namespace script
{

struct NumberOfActiveEventsCondition : Condition
{
    // This is the number that the active freeplay event count is compared with; operatorText
    // chooses the comparison.
    Parameter numberOfEvents;
    Parameter operatorText;
};

struct ScenarioEventIsRunningCondition : Condition
{
    // This is resolved as a number at run time and matched against each scenario event's uniqueId.
    Parameter uniqueEventId;
};

struct ScenarioEventIsOfEventtypeCondition : Condition
{
    Parameter uniqueEventId;
    // This is compared as plain text with the event's type name, after the id has matched.
    Parameter eventtypes;
};

struct HasEntityEventObjectiveCondition : Condition
{
    Parameter entityList;
    Parameter entityListOut;
    Parameter objectiveName;
};

struct IsEboxRepairedCondition : Condition
{
    // Each id in this list is checked for a defect or burning ebox.
    Parameter entityList;
};

// Conditions on the host's freeplay events, the scripted event, entities of event
// objectives and electricity boxes.
class ScenarioConditions_Event : public ConditionSet<ScenarioConditions_Event>
{
public:
    using ConditionSet::ConditionSet;

    static const Table& table();

    bool NumberOfActiveEvents(NumberOfActiveEventsCondition& record, const ConditionContext& context);
    bool ScenarioEventIsRunning(ScenarioEventIsRunningCondition& record, const ConditionContext& context);
    bool NewScenarioEventWasTriggered(Condition& record, const ConditionContext& context);
    bool ScenarioEventIsOfEventtype(ScenarioEventIsOfEventtypeCondition& record,
                                    const ConditionContext& context);
    bool HasEntityEventObjective(HasEntityEventObjectiveCondition& record, const ConditionContext& context);
    bool IsEboxRepaired(IsEboxRepairedCondition& record, const ConditionContext& context);
};

} // namespace script
