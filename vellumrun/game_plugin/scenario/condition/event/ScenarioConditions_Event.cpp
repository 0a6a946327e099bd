/*
 * Implements the event conditions. Factories parse a condition's tokens into records, giving each
 * parameter a default and documentation text, and members evaluate those records. table() pairs
 * each name with its factory and with runCondition bound to the matching member. The event checks
 * walk currentScenarioEvents() and compare unique ids as floats. NumberOfActiveEvents asks the
 * host plugin's freeplay event manager instead. The entity checks look up EventTargetComponent or
 * EboxComponent on each listed entity.
 */
#include "scenario/condition/event/ScenarioConditions_Event.h"

#include "component/EventTargetComponent.h"
#include "scenario/condition/EntityListFilter.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/event/ScenarioEventLookup.h"
#include "scenario/runtime/MainMapEntity.h"
#include "scenario/runtime/RecordReaders.h"
#include "scenario/runtime/TextTables.h"

#include "em5/component/EboxComponent.h"
#include "em5/plugin/Plugin.h"

namespace script
{

namespace
{
using Set = ScenarioConditions_Event;
using Tokens = std::vector<std::string>;

// This is the shared first argument of every newRecord call in this file.
const char* const EVENTS = "Events";

Condition* createNumberOfActiveEvents(const Tokens& tokens)
{
    auto* record = records::newRecord<NumberOfActiveEventsCondition>(
        EVENTS, "Compares the active events with a given number->Example CurrentEvents == NumberToCompare");
    // Tokens 1 and 2 are the count and the operator, with "0" and "==" given as their defaults.
    record->numberOfEvents = records::readText(tokens, 1, "0", "Number of Events", "");
    record->operatorText = records::readText(tokens, 2, "==", "Operator", "");
    return record;
}

Condition* createScenarioEventIsRunning(const Tokens& tokens)
{
    auto* record = records::newRecord<ScenarioEventIsRunningCondition>(
        EVENTS, "Returns true if a instance of script::ScenarioEvent is active");
    // The id stays text here. It is turned into a number only when the condition runs, in
    // anyScenarioEventWithId.
    record->uniqueEventId = records::readText(tokens, 1, "-1", "Unique Event Id", "");
    return record;
}

Condition* createNewScenarioEventWasTriggered(const Tokens&)
{
    // This condition needs no parameters, so the plain Condition record is enough and the tokens
    // are ignored.
    return records::newRecord<Condition>(
        EVENTS, "True if a script::ScenarioEvent has the UniqueEventId of -1. This Id is "
                "automaticly set to -1 on creation");
}

Condition* createScenarioEventIsOfEventtype(const Tokens& tokens)
{
    auto* record = records::newRecord<ScenarioEventIsOfEventtypeCondition>(
        EVENTS,
        "True if a script::ScenarioEvent has given Eventtype. The Eventtype can be set on the Eventpool. "
        "Usefull "
        "if you want to define multiple freeplay-events");
    record->uniqueEventId =
        records::readText(tokens, 1, "-1", "Unique Event Id",
                          "Used to identify the Event. New Events can be detected by setting this "
                          "parameter to -1");
    // At run time eventtypes is compared as plain text with the event's type name.
    record->eventtypes =
        records::readText(tokens, 2, "no_type", "Eventtypes", "The Eventtype is compared to the given value");
    return record;
}

Condition* createHasEntityEventObjective(const Tokens& tokens)
{
    auto* record = records::newRecord<HasEntityEventObjectiveCondition>(
        EVENTS, "True if at least one entity is registered to an event with the given objectiveid");
    // Token 1 is the list to check, token 2 is the list that receives the matches, and token 3 is
    // the objective.
    record->entityList =
        records::readText(tokens, 1, "no_list", "EntityList", "EntityList which should be checked");
    record->entityListOut = records::readText(
        tokens, 2, "no_list", "EntityListOut",
        "All the entities which passed the checks are written to this list. Notice that the list is cleared "
        "before. BUT EntityList and EntityList[out] can be the same - this will remove units that dont match "
        "this criteria.");
    record->objectiveName = records::readText(tokens, 3, "no_Objective", "ObjectiveName",
                                              "Id of the Objective which shall be matched");
    return record;
}

Condition* createIsEboxRepaired(const Tokens& tokens)
{
    auto* record = records::newRecord<IsEboxRepairedCondition>(
        EVENTS, "\tLooks if a ebox is neither burning nor defect. Notice that "
                "the EntityList should only contain one unit "
                "(may be changed in the future)");
    // IsEboxRepaired checks each id that this list yields.
    record->entityList = records::readText(tokens, 1, "no_list", "EntityList", "");
    return record;
}

// Some script event whose id, as a float, is the parameter's number (resolved for each
// event) and that passes the test.
template <typename Test>
bool anyScenarioEventWithId(ScenarioHandler& handler, const Parameter& id, Test&& test)
{
    // uniqueId is converted to float before the comparison. For example, the default "-1" matches
    // an event whose uniqueId is -1. Thanks to &&, test runs only after the id has matched.
    for (const ScenarioEvent* scenarioEvent : currentScenarioEvents())
    {
        if (static_cast<float>(scenarioEvent->uniqueId) == id.number(handler) && test(*scenarioEvent))
        {
            return true;
        }
    }
    return false;
}
} // namespace

const ScenarioConditions_Event::Table& ScenarioConditions_Event::table()
{
    // The table is built on the first call. The NewScenarioEventWasTriggered entry uses the base
    // Condition type because its factory makes a plain Condition.
    static const Table names{
        {"NumberOfActiveEvents", &createNumberOfActiveEvents,
         &runCondition<Set, NumberOfActiveEventsCondition, &Set::NumberOfActiveEvents>},
        {"ScenarioEventIsRunning", &createScenarioEventIsRunning,
         &runCondition<Set, ScenarioEventIsRunningCondition, &Set::ScenarioEventIsRunning>},
        {"NewScenarioEventWasTriggered", &createNewScenarioEventWasTriggered,
         &runCondition<Set, Condition, &Set::NewScenarioEventWasTriggered>},
        {"ScenarioEventIsOfEventtype", &createScenarioEventIsOfEventtype,
         &runCondition<Set, ScenarioEventIsOfEventtypeCondition, &Set::ScenarioEventIsOfEventtype>},
        {"HasEntityEventObjective", &createHasEntityEventObjective,
         &runCondition<Set, HasEntityEventObjectiveCondition, &Set::HasEntityEventObjective>},
        {"IsEboxRepaired", &createIsEboxRepaired,
         &runCondition<Set, IsEboxRepairedCondition, &Set::IsEboxRepaired>},
    };
    return names;
}

bool ScenarioConditions_Event::NumberOfActiveEvents(NumberOfActiveEventsCondition& record,
                                                    const ConditionContext&)
{
    em5::Plugin* plugin = em5::Plugin::getInstance();
    // With no plugin instance, the active count is taken as 0.0f instead of failing. It is still
    // compared with the record's number and operator.
    const float active =
        plugin != nullptr
            ? static_cast<float>(plugin->getFreeplaySystem().getEventManager().getNumberOfActiveEvents())
            : 0.0f;
    return applyComparison(active, record.numberOfEvents.number(*handler), record.operatorText.comparison());
}

bool ScenarioConditions_Event::ScenarioEventIsRunning(ScenarioEventIsRunningCondition& record,
                                                      const ConditionContext&)
{
    // "Running" here only means that some current scenario event carries the id. The test accepts
    // every event.
    return anyScenarioEventWithId(*handler, record.uniqueEventId, [](const ScenarioEvent&) { return true; });
}

bool ScenarioConditions_Event::NewScenarioEventWasTriggered(Condition&, const ConditionContext&)
{
    // This checks for the id -1 directly as an integer and ignores the record. Any single such
    // event makes the condition true.
    for (const ScenarioEvent* scenarioEvent : currentScenarioEvents())
    {
        if (scenarioEvent->uniqueId == -1)
        {
            return true;
        }
    }
    return false;
}

bool ScenarioConditions_Event::ScenarioEventIsOfEventtype(ScenarioEventIsOfEventtypeCondition& record,
                                                          const ConditionContext&)
{
    // The id must match first, and then the event's type name must equal eventtypes exactly. One
    // event has to satisfy both.
    return anyScenarioEventWithId(*handler, record.uniqueEventId,
                                  [&](const ScenarioEvent& scenarioEvent)
                                  { return scenarioEvent.GetEventTypeName() == record.eventtypes.text(); });
}

bool ScenarioConditions_Event::HasEntityEventObjective(HasEntityEventObjectiveCondition& record,
                                                       const ConditionContext&)
{
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [&](qsf::Entity& entity)
                            {
                                // Entities without an EventTargetComponent fail. The others pass
                                // when HasObjective accepts the objective name.
                                const auto* target = entity.getComponent<EventTargetComponent>();
                                return target != nullptr && target->HasObjective(record.objectiveName.text());
                            });
}

bool ScenarioConditions_Event::IsEboxRepaired(IsEboxRepairedCondition& record, const ConditionContext&)
{
    // Ids with no main-map entity or no EboxComponent are skipped, so an empty list, or one with
    // no eboxes, yields true. The first defect or burning ebox makes the result false.
    for (const std::uint64_t id : record.entityList.copyIds(*handler))
    {
        const qsf::Entity* entity = findMainMapEntity(id);
        const auto* ebox = entity != nullptr ? entity->getComponent<em5::EboxComponent>() : nullptr;
        if (ebox != nullptr && (ebox->isDefect() || ebox->isBurning()))
        {
            return false;
        }
    }
    return true;
}

} // namespace script
