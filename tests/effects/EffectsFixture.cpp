/*
 * Implements the fixture the effect tests share. It holds a map script manager with one running
 * script, whose handler every effect runs against. A factory wrapper keeps created records until
 * the test ends. Runners execute records directly, or as a trigger spread over budgeted updates.
 * The constructor adds the running script before any run, since run and runAsTrigger use the
 * handler taken from it.
 */
#include "EffectsFixture.h"

#include "qsf/base/StringHash.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/WaitingRun.h"

#include <utility>

namespace effects_testing
{

EffectsFixture::EffectsFixture() : manager(std::make_unique<script::MapScriptManager>(false))
{
    script = &addScript({}, true);
    // The handler comes from the record just appended, the only one so far, so it belongs to
    // script.
    handler = manager->mapScripts.back()->handler;
    // Clearing drops the lines logged while the script was set up.
    log().clear();
}

EffectsFixture::~EffectsFixture()
{
    // The documentation flag and dictionary are globals, so resetting them keeps one test's
    // leftovers from reaching the next.
    script::documentationMode = false;
    script::documentationDictionary.clear();
}

script::Trigger EffectsFixture::makeTrigger(const std::string& name, const std::string& globalNameBase,
                                            bool active)
{
    script::Trigger trigger;
    trigger.name = name;
    // The global name is the base, a slash and the trigger name, and the hash is taken of that
    // full text.
    trigger.globalName = globalNameBase + "/" + name;
    trigger.globalHash = qsf::StringHash(trigger.globalName);
    trigger.active = active;
    trigger.requiredConditionCount = 0;
    return trigger;
}

script::Effect* EffectsFixture::create(std::vector<std::string> tokens)
{
    script::Effect* record = script::ScenarioEffects::CreateEffect(std::move(tokens));
    if (record != nullptr)
    {
        // Only non-null records are kept. mRecords deletes them when the fixture is destroyed, so
        // callers must not delete them.
        mRecords.emplace_back(record);
    }
    return record;
}

bool EffectsFixture::run(const std::vector<script::Effect*>& records, std::uint32_t globalHash)
{
    // A fresh ScenarioEffects over the shared handler executes the records on each call, and its
    // return value is passed on.
    return script::ScenarioEffects(handler).ExecuteEffects(records, globalHash);
}

bool EffectsFixture::run(std::vector<std::string> tokens)
{
    script::Effect* record = create(std::move(tokens));
    EXPECT_NE(record, nullptr);
    // A null record fails the expectation and returns false without running anything.
    return record != nullptr && run(std::vector<script::Effect*>{record});
}

void EffectsFixture::runAsTrigger(const std::vector<std::vector<std::string>>& commands,
                                  const std::function<void()>& afterUpdate)
{
    script::Trigger trigger =
        makeTrigger("Walk" + std::to_string(script->triggers.size()), GLOBAL_BASE, true);
    for (const std::vector<std::string>& command : commands)
    {
        // The script owns its triggers' records.
        trigger.effects.push_back(script::ScenarioEffects::CreateEffect(command));
    }
    script->triggers.push_back(trigger);
    const script::Trigger& added = script->triggers.back();
    script::UpdateBudget& budget = script::UpdateBudget::get();
    script::WaitingRun rest;
    // The first run starts a fresh update so that it gets a full budget.
    budget.startUpdate();
    auto end = script::ScenarioEffects(handler).RunTriggerEffects(
        static_cast<std::uint32_t>(script->triggers.size() - 1), added.effects, added.globalHash, rest);
    afterUpdate();
    // A run the budget cut is resumed from rest once per fresh update, at most 10 more times. A
    // run still cut after that fails the FINISHED expectation.
    for (int update = 0; update < 10 && end == script::ScenarioEffects::RunEnd::CUT; ++update)
    {
        budget.startUpdate();
        end = script::ScenarioEffects(handler).ResumeRun(rest);
        afterUpdate();
    }
    EXPECT_EQ(end, script::ScenarioEffects::RunEnd::FINISHED);
}

script::Script& EffectsFixture::addScript(std::vector<script::Trigger> triggers, bool running)
{
    auto* record = new script::MapScript();
    record->mode = script::MAP_STARTUP;
    record->script = new script::Script();
    record->script->triggers = std::move(triggers);
    // A script that is not running gets no handler, so effects cannot run in it.
    if (running)
    {
        record->handler = new script::ScenarioHandler();
        record->handler->SetScript(record->script);
    }
    manager->mapScripts.push_back(record);
    return *record->script;
}

std::vector<std::string> EffectsFixture::infoLines()
{
    std::vector<std::string> lines;
    for (const auto& line : log().getLines())
    {
        // Only INFO lines are kept, in log order. Lines at other severities are dropped.
        if (line.severity == qsf::LOG_INFO)
        {
            lines.push_back(line.text);
        }
    }
    return lines;
}

} // namespace effects_testing
