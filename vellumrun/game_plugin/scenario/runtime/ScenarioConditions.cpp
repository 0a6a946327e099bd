#include "scenario/runtime/ScenarioConditions.h"

#include "plugin/Log.h"
#include "scenario/condition/componentsandvariables/ComponentsAndVariablesConditions.h"
#include "scenario/condition/event/ScenarioConditions_Event.h"
#include "scenario/condition/gamepad/GamepadConditions.h"
#include "scenario/condition/mp/MPConditions.h"
#include "scenario/condition/ondine/ScenarioConditions_Ondine.h"
#include "scenario/condition/varek/ScenarioConditions_Varek.h"
#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/Trigger.h"

namespace script
{

AppendedConditionSet* gAppendedConditionSet = nullptr;

ScenarioConditions::ScenarioConditions(ScenarioHandler* owner)
    : varek(new ScenarioConditions_Varek(owner)), ondine(new ScenarioConditions_Ondine(owner)),
      event(new ScenarioConditions_Event(owner)),
      componentsAndVariables(new ComponentsAndVariablesConditions(owner)),
      multiplayer(new MPConditions(owner)), gamepad(new GamepadConditions(owner)), handler(owner)
{
}

ScenarioConditions::~ScenarioConditions()
{
    delete varek;
    delete ondine;
    delete event;
    delete componentsAndVariables;
    delete multiplayer;
    delete gamepad;
}

std::uint32_t ScenarioConditions::CheckCondition(qsf::Time elapsed, Condition* record,
                                                 std::uint32_t globalHash)
{
    std::uint32_t answer = varek->CheckCondition(elapsed, record);
    if (answer == CONDITION_NOT_MINE)
        answer = ondine->CheckCondition(elapsed, record);
    if (answer == CONDITION_NOT_MINE)
        answer = event->CheckCondition(elapsed, record);
    if (answer == CONDITION_NOT_MINE)
        answer = componentsAndVariables->CheckCondition(elapsed, record);
    if (answer == CONDITION_NOT_MINE)
        answer = gamepad->CheckCondition(elapsed, record);
    if (answer == CONDITION_NOT_MINE)
        answer = multiplayer->CheckCondition(elapsed, record, globalHash);
    if (answer == CONDITION_NOT_MINE && gAppendedConditionSet != nullptr)
        answer = gAppendedConditionSet->CheckCondition(elapsed, record, globalHash);
    return answer;
}

bool ScenarioConditions::EvaluateConditions(qsf::Time elapsed, std::vector<Condition*> conditions,
                                            std::uint32_t required, std::uint32_t& counted, Trigger* trigger)
{
    // The required count is signed: widened with its sign, a negative count exceeds
    // every possible number of holding conditions.
    const auto requiredWide =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(required)));
    const std::uint64_t total = conditions.size();
    const std::uint32_t globalHash = trigger != nullptr ? trigger->globalHash : 0xFFFFFFFFu;
    std::uint64_t falses = 0;
    std::uint64_t visited = 0;
    bool result = true;
    for (Condition* record : conditions)
    {
        if (total - falses < requiredWide)
        {
            result = false;
            break;
        }
        ++visited;
        // A condition no set answers counts as holding.
        if (CheckCondition(elapsed, record, globalHash) == CONDITION_DOES_NOT_HOLD)
        {
            ++falses;
        }
    }
    counted = static_cast<std::uint32_t>(visited - falses);
    return result && total - falses >= requiredWide;
}

Condition* ScenarioConditions::CreateCondition(std::vector<std::string> tokens)
{
    if (tokens.empty() || tokens[0] == "Always")
    {
        return nullptr;
    }
    Condition* record = ScenarioConditions_Varek::CreateCondition(tokens);
    if (record == nullptr)
        record = ScenarioConditions_Ondine::CreateCondition(tokens);
    if (record == nullptr)
        record = ScenarioConditions_Event::CreateCondition(tokens);
    if (record == nullptr)
        record = ComponentsAndVariablesConditions::CreateCondition(tokens);
    if (record == nullptr)
        record = MPConditions::CreateCondition(tokens);
    if (record == nullptr)
        record = GamepadConditions::CreateCondition(tokens);
    if (record == nullptr && gAppendedConditionSet != nullptr)
        record = gAppendedConditionSet->CreateCondition(tokens);
    if (record == nullptr && !documentationMode)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "[MS] Error: Condition " << tokens[0] << " was not found");
    }
    return record;
}

} // namespace script
