/*
 * Implements scripted condition and effect sets and the fixture that wires them into the runtime.
 * The constructor installs both sets as the runtime's global appended sets and gives the handler a
 * fresh, empty script. Tests then build triggers with addTrigger, start the handler and tick its
 * job. Conditions answer from a name-to-answer map and record each check; effects run a named
 * action and record each run. The destructor undoes the global wiring and resets the process-wide
 * update state.
 */
#include "evaluation/EvaluationFixture.h"

#include "em5/job/Jobs.h"
#include "plugin/RepeatedLines.h"
#include "qsf/base/StringHash.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/UpdateBudget.h"

namespace evaluation
{

// Only names in the answer map get a record, so any other name returns null; the record is
// heap-allocated and handed to the caller.
script::Condition* ScriptedConditions::CreateCondition(const std::vector<std::string>& tokens)
{
    if (answers.count(tokens[0]) == 0)
    {
        return nullptr;
    }
    auto* record = new script::Condition();
    record->name = tokens[0];
    return record;
}

std::uint32_t ScriptedConditions::CheckCondition(qsf::Time elapsed, script::Condition* record, std::uint32_t)
{
    const auto answer = answers.find(record->name);
    // A name dropped from the map after its record was made is answered 2 and is not recorded.
    if (answer == answers.end())
    {
        return 2;
    }
    checked.push_back(record->name);
    if (const auto action = whenChecked.find(record->name); action != whenChecked.end())
    {
        // The hook runs after the name is recorded and before the answer is returned, so it can
        // write into the trigger while it is being evaluated.
        action->second();
    }
    elapsedSeen.push_back(elapsed);
    // An answer of 2 skips negation, so a record no set knows gives 2 whether or not it was
    // written with '!'.
    if (answer->second == 2)
    {
        return 2;
    }
    const bool holds = answer->second == 1;
    // Example: "!F" has expected false and answer 0, so holds is false, it matches expected, and
    // the result is 1.
    return script::ScenarioConditions::MatchesExpected(holds, record->expected) ? 1 : 0;
}

script::Effect* ScriptedEffects::CreateEffect(const std::vector<std::string>& tokens)
{
    // "Mark" is made even without an action, so tests have an effect that only records its run.
    if (actions.count(tokens[0]) == 0 && tokens[0] != "Mark")
    {
        return nullptr;
    }
    auto* record = new script::Effect();
    record->name = tokens[0];
    return record;
}

bool ScriptedEffects::ExecuteEffect(script::Effect* record, const script::EffectContext& given)
{
    // The context is stored before the name check so that an action can read what this run was
    // given.
    context = given;
    const auto action = actions.find(record->name);
    // Unknown names return false and are not recorded in ran.
    if (action == actions.end() && record->name != "Mark")
    {
        return false;
    }
    ran.push_back(record->name);
    if (action != actions.end())
    {
        action->second();
    }
    return true;
}

EvaluationFixture::EvaluationFixture()
    : parsed(std::make_unique<script::Script>()), handler(std::make_unique<script::ScenarioHandler>())
{
    // The runtime's factories and evaluator reach the test sets through these globals, so the sets
    // must outlive every use until the destructor clears them.
    script::gAppendedConditionSet = &conditionSet;
    script::gAppendedEffectSet = &effectSet;
    handler->SetScript(parsed.get());
}

EvaluationFixture::~EvaluationFixture()
{
    // The handler goes first because it was given the raw script pointer; clearing the globals
    // keeps later tests away from this fixture's sets once they are destroyed.
    handler.reset();
    parsed.reset();
    script::gAppendedConditionSet = nullptr;
    script::gAppendedEffectSet = nullptr;
    // The update's budget and the folding of its lines are the process's: the next test starts
    // without this one's update, as in a process of its own.
    script::endUpdateLines();
    script::UpdateBudget::get().reset();
}

script::Trigger& EvaluationFixture::addTrigger(const std::string& name,
                                               const std::vector<std::string>& conditions,
                                               const std::vector<std::string>& effects, bool looped,
                                               bool active)
{
    script::Trigger trigger;
    trigger.name = name;
    trigger.globalName = "Demo/script.txt/" + name;
    trigger.globalHash = qsf::StringHash(trigger.globalName);
    trigger.initiallyActive = active;
    trigger.initiallyLooped = looped;
    for (const std::string& condition : conditions)
    {
        // A leading '!' negates: "!T" makes a record named "T" whose expected is false.
        const bool negated = condition[0] == '!';
        script::Condition* record =
            script::ScenarioConditions::CreateCondition({negated ? condition.substr(1) : condition});
        record->expected = !negated;
        trigger.conditions.push_back(record);
    }
    // By default every condition is required; tests can lower or raise this afterwards.
    trigger.requiredConditionCount = static_cast<std::int32_t>(conditions.size());
    for (const std::string& effect : effects)
    {
        trigger.effects.push_back(script::ScenarioEffects::CreateEffect({effect}));
    }
    // The trigger is copied into the script, and the reference points at the stored copy the
    // handler evaluates, so edits through it reach the running script.
    parsed->triggers.push_back(trigger);
    return parsed->triggers.back();
}

void EvaluationFixture::tickScript(qsf::Time timePassed)
{
    tick(handler->updateJobProxy.getJobId(), timePassed);
}

} // namespace evaluation
