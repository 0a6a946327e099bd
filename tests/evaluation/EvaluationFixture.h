#pragma once

#include "testing/HostFixture.h"

#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace evaluation
{

// Conditions that answer what the test says: "T" holds, "F" does not, "N" belongs to
// no set. Every check is recorded by name.
class ScriptedConditions : public script::AppendedConditionSet
{
public:
    script::Condition* CreateCondition(const std::vector<std::string>& tokens) override;
    std::uint32_t CheckCondition(qsf::Time elapsed, script::Condition* record,
                                 std::uint32_t globalHash) override;

    std::map<std::string, std::uint32_t> answers{{"T", 1}, {"F", 0}, {"N", 2}};
    // Run when the condition of that name is checked, as conditions that write into
    // their trigger do.
    std::map<std::string, std::function<void()>> whenChecked;
    std::vector<std::string> checked;
    std::vector<qsf::Time> elapsedSeen;
};

// Effects that run what the test says and record every run by name.
class ScriptedEffects : public script::AppendedEffectSet
{
public:
    script::Effect* CreateEffect(const std::vector<std::string>& tokens) override;
    bool ExecuteEffect(script::Effect* record, const script::EffectContext& context) override;

    std::map<std::string, std::function<void()>> actions;
    // What the effect that runs was given: its action reads it.
    script::EffectContext context;
    std::vector<std::string> ran;
};

class EvaluationFixture : public host::testing::HostFixture
{
protected:
    EvaluationFixture();
    ~EvaluationFixture() override;

    // Adds a trigger whose conditions and effects are made by the real factories.
    script::Trigger& addTrigger(const std::string& name, const std::vector<std::string>& conditions,
                                const std::vector<std::string>& effects, bool looped = false,
                                bool active = true);
    void start(std::uint32_t mode = 0) { handler->StartScript(mode); }
    void tickScript(qsf::Time timePassed = qsf::Time::fromMilliseconds(100));
    script::Trigger& trigger(std::size_t index) { return parsed->triggers[index]; }

    ScriptedConditions conditionSet;
    ScriptedEffects effectSet;
    std::unique_ptr<script::Script> parsed;
    std::unique_ptr<script::ScenarioHandler> handler;
};

} // namespace evaluation
