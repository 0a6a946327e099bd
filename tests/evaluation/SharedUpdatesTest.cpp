#include "evaluation/EvaluationFixture.h"

#include "scenario/effect/ListWalk.h"
#include "scenario/runtime/ConditionalBlock.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/UpdateStart.h"
#include "scenario/runtime/WaitingRun.h"

#include "em5/job/Jobs.h"
#include "qsf/base/StringHash.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Scripts share each update's budget in turn: what the budget stops goes on from where it stopped
// in the next update, before anything new, and nothing waits for ever.
namespace
{

using script::UpdateBudget;

class SharedUpdatesTest : public evaluation::EvaluationFixture
{
protected:
    // `count` runs of the scripted effect `name`, each in a conditional block of its own
    // trigger when `inBlocks`.
    struct Effects
    {
        std::string name;
        std::uint32_t count = 1;
        bool inBlocks = false;
    };
    struct TriggerOf
    {
        std::vector<Effects> effects;
        bool looped = false;
        std::vector<std::string> conditions{};
    };

    // Registered before any script's job, as the plug-in does.
    SharedUpdatesTest() { updates.start(); }
    ~SharedUpdatesTest() override
    {
        handlers.clear();
        scripts.clear();
        updates.stop();
    }

    // A script of its own, "Demo/s<number>.txt", started on the real-time job.
    script::ScenarioHandler& addScript(const std::vector<TriggerOf>& triggers)
    {
        auto parsedScript = std::make_unique<script::Script>();
        const std::string path = "Demo/s" + std::to_string(scripts.size()) + ".txt";
        for (const TriggerOf& of : triggers)
        {
            script::Trigger trigger;
            trigger.name = of.effects.front().name + std::to_string(parsedScript->triggers.size());
            trigger.globalName = path + "/" + trigger.name;
            trigger.globalHash = qsf::StringHash(trigger.globalName);
            trigger.initiallyLooped = of.looped;
            for (const std::string& condition : of.conditions)
            {
                trigger.conditions.push_back(script::ScenarioConditions::CreateCondition({condition}));
            }
            trigger.requiredConditionCount = static_cast<std::int32_t>(of.conditions.size());
            for (const Effects& effects : of.effects)
            {
                if (effectSet.actions.count(effects.name) == 0)
                {
                    effectSet.actions[effects.name] = [this, name = effects.name] { ++runs[name]; };
                }
                if (effects.inBlocks)
                {
                    auto* block = new script::ConditionalBlock();
                    block->thenEffects.push_back(script::ScenarioEffects::CreateEffect({effects.name}));
                    trigger.conditionalBlocks.push_back(block);
                }
                const std::string blockIndex = std::to_string(trigger.conditionalBlocks.size() - 1);
                const std::string triggerIndex = std::to_string(parsedScript->triggers.size());
                for (std::uint32_t made = 0; made < effects.count; ++made)
                {
                    trigger.effects.push_back(effects.inBlocks
                                                  ? script::ScenarioEffects::CreateEffect(
                                                        {"UseConditionalBlock", triggerIndex, blockIndex})
                                                  : script::ScenarioEffects::CreateEffect({effects.name}));
                }
            }
            parsedScript->triggers.push_back(trigger);
        }
        auto scriptHandler = std::make_unique<script::ScenarioHandler>();
        scriptHandler->SetScript(parsedScript.get());
        scriptHandler->StartScript(0);
        scripts.push_back(std::move(parsedScript));
        handlers.push_back(std::move(scriptHandler));
        return *handlers.back();
    }

    // No scripts, nothing waiting and a log of nothing, as a case of a table begins.
    void startAfresh()
    {
        handlers.clear();
        scripts.clear();
        runs.clear();
        update();
        log().clear();
    }

    // One frame: the update starts, what waited takes its turn, then each script's job ticks.
    void update()
    {
        tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(100));
        effectSet.ran.clear();
    }

    std::size_t errorsContaining(const std::string& part)
    {
        std::size_t count = 0;
        for (const std::string& line : logTextsAt(qsf::LOG_ERROR))
        {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }

    script::UpdateStart updates;
    std::vector<std::unique_ptr<script::Script>> scripts;
    std::vector<std::unique_ptr<script::ScenarioHandler>> handlers;
    // Runs of each scripted effect.
    std::map<std::string, std::size_t> runs;
};

TEST_F(SharedUpdatesTest, WhatTheBudgetStopsGoesOnInOrderAndEveryScriptGetsItsTurn)
{
    constexpr std::uint32_t MOST = UpdateBudget::MAX_EFFECT_RUNS;
    struct Case
    {
        std::string name;
        // Per script, its triggers.
        std::vector<std::vector<TriggerOf>> scripts;
        // Per effect, its runs so far after each update.
        std::map<std::string, std::vector<std::size_t>> runsAfter;
    };
    const std::vector<Case> cases{
        {"a trigger of more effects than an update runs goes on in the next",
         {{{{{"A", MOST + MOST / 2}}}}},
         {{"A", {MOST, MOST + MOST / 2, MOST + MOST / 2}}}},
        {"the cut trigger goes on where it stopped, then the triggers after it",
         {{{{{"A", 60000}}}, {{{"B", 60000}}}, {{{"C", 1}}}}},
         {{"A", {60000, 60000}}, {"B", {40000, 60000}}, {"C", {0, 1}}}},
        {"a script after a looped spender runs in every update but the first",
         {{{{{"A", MOST}}, true}}, {{{{"B", 1}}, true}}},
         {{"A", {MOST, 2 * MOST - 1, 3 * MOST - 2, 4 * MOST - 3}}, {"B", {0, 1, 2, 3}}}},
        {"a script that got nothing of an update goes before one cut midway",
         {{{{{"A", 3 * MOST}}}}, {{{{"B", 1}}}}},
         {{"A", {MOST, 2 * MOST - 1, 3 * MOST - 1}}, {"B", {0, 1, 1}}}},
        {"a script stopped between its triggers has run: one that got nothing goes before it",
         {{{{{"A", MOST}}}, {{{"C", MOST}}}}, {{{{"B", 1}}}}},
         {{"A", {MOST, MOST, MOST}}, {"B", {0, 1, 1}}, {"C", {0, MOST - 1, MOST}}}},
        {"a script that waited and then got nothing again goes before one cut in its turn",
         {{{{{"A", MOST}}}, {{{"C", MOST / 2}}}}, {{{{"B", 3 * MOST}}}}, {{{{"D", 1}}}}},
         {{"B", {0, MOST, MOST + MOST / 2 - 1}}, {"C", {0, 0, MOST / 2}}, {"D", {0, 0, 1}}}},
        {"a script that got nothing in its turn goes before one that got nothing last",
         {{{{{"A", MOST}}}, {{{"C", MOST}}}}, {{{{"B", 3 * MOST}}}}, {{{{"D", 1}}}}},
         {{"B", {0, MOST, MOST}}, {"C", {0, 0, MOST}}, {"D", {0, 0, 0}}}},
        {"a cut run that went on to its end is not run again when its script waits later",
         {{{{{"A", MOST + 10}}}, {{{"L", 1}}, true}}, {{{{"X", MOST}}, true}}},
         {{"A", {MOST, MOST, MOST + 10, MOST + 10, MOST + 10, MOST + 10}}}},
        {"a script before a looped spender runs in every update",
         {{{{{"B", 1}}, true}}, {{{{"A", MOST}}, true}}},
         {{"A", {MOST - 1, 2 * MOST - 2, 3 * MOST - 3}}, {"B", {1, 2, 3}}}},
        {"two scripts of looped blocks each run all theirs, a block counting as one effect",
         {{{{{"A", 6000, true}}, true}}, {{{{"B", 6000, true}}, true}}},
         {{"A", {6000, 12000}}, {"B", {6000, 12000}}}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        startAfresh();
        for (const std::vector<TriggerOf>& triggers : testCase.scripts)
        {
            addScript(triggers);
        }
        const std::size_t updateCount = testCase.runsAfter.begin()->second.size();
        for (std::size_t updateNumber = 0; updateNumber < updateCount; ++updateNumber)
        {
            update();
            for (const auto& [effect, expected] : testCase.runsAfter)
            {
                EXPECT_EQ(runs[effect], expected[updateNumber])
                    << effect << " after update " << updateNumber + 1;
            }
        }
    }
}

// A trigger after the spent budget is not evaluated: its conditions would use their input (a
// press, the callers they write) for a firing that could not run.
TEST_F(SharedUpdatesTest, ConditionsWaitUnreadOnceTheUpdateIsSpent)
{
    addScript({{{{"A", UpdateBudget::MAX_EFFECT_RUNS}}}, {{{"B"}}, false, {"T"}}});
    update();
    EXPECT_TRUE(conditionSet.checked.empty());
    EXPECT_EQ(runs["B"], 0u);
    update();
    EXPECT_EQ(conditionSet.checked, std::vector<std::string>{"T"});
    EXPECT_EQ(runs["B"], 1u);
}

// The one ERROR of an update names the trigger and the script that spent it.
TEST_F(SharedUpdatesTest, TheErrorNamesTheTriggerThatSpentTheUpdate)
{
    struct Case
    {
        std::string name;
        std::uint32_t spent;
        std::string error;
    };
    const std::string most = std::to_string(UpdateBudget::MAX_EFFECT_RUNS);
    const std::vector<Case> cases{
        {"cut midway", UpdateBudget::MAX_EFFECT_RUNS + 1,
         "A in trigger \"A0\" of Demo/s0.txt: not run yet: " + most +
             " effects have run, the most one update of the scripts runs; it and the rest wait for the next "
             "update, where what waited goes first"},
        {"spent exactly", UpdateBudget::MAX_EFFECT_RUNS,
         "trigger \"A0\" of Demo/s0.txt ran the last of the " + most +
             " effects one update of the scripts runs; the rest waits for the next update, where what waited "
             "goes first"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        startAfresh();
        addScript({{{{"A", testCase.spent}}}});
        addScript({{{{"B"}}}});
        update();
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), std::vector<std::string>{testCase.error});
        update();
        EXPECT_EQ(runs["B"], 1u);
    }
}

// A waiting run whose lists are no longer there (a trigger it named is missing, or now another) is
// dropped whole, so that nothing of it runs when its script waits again later.
TEST_F(SharedUpdatesTest, AWaitingRunWhoseListsAreGoneIsDropped)
{
    script::ScenarioHandler& owner = addScript({{{{"A", 2}}}});
    const std::uint32_t hash = scripts.front()->triggers.front().globalHash;
    struct Case
    {
        std::string name;
        script::EffectFrame frame;
        std::uint32_t globalHash;
    };
    const std::vector<Case> cases{
        {"a trigger past the script's", {7, script::EffectFrame::TRIGGER_EFFECTS, true, 0}, hash},
        {"another trigger at its place", {0, script::EffectFrame::TRIGGER_EFFECTS, true, 0}, hash + 1},
        {"a block the trigger lacks", {0, 3, true, 0}, hash},
        {"past the list's end", {0, script::EffectFrame::TRIGGER_EFFECTS, true, 3}, hash},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        script::WaitingRun rest{testCase.globalHash, {testCase.frame}};
        script::ScenarioEffects effects(&owner);
        EXPECT_EQ(effects.ResumeRun(rest), script::ScenarioEffects::RunEnd::STOPPED);
        EXPECT_TRUE(rest.empty());
        EXPECT_EQ(runs["A"], 0u);
    }
}

// A run that waits more than a second of updates is told once, and once more when it has caught up.
TEST_F(SharedUpdatesTest, ALongWaitIsToldOnceAndSoIsItsEnd)
{
    addScript({{{{"A", 13 * UpdateBudget::MAX_EFFECT_RUNS}}}});
    const std::vector<std::string> waited{
        "The triggers of Demo/s0.txt have waited more than a second for their "
        "turn in the scripts' updates; they go on as each update's budget allows"};
    for (int updateNumber = 1; updateNumber <= 11; ++updateNumber)
    {
        update();
    }
    EXPECT_TRUE(logTextsAt(qsf::LOG_WARNING).empty());
    update();
    EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), waited);
    log().clear();
    update();
    EXPECT_EQ(runs["A"], 13 * UpdateBudget::MAX_EFFECT_RUNS);
    EXPECT_EQ(logTextsAt(qsf::LOG_WARNING),
              std::vector<std::string>{
                  "The triggers of Demo/s0.txt have caught up after waiting 1.2 s for their turn"});
    update();
    EXPECT_EQ(logTextsAt(qsf::LOG_WARNING).size(), 1u);
    // A later long wait is told anew.
    scripts.front()->triggers.front().active = true;
    log().clear();
    for (int updateNumber = 1; updateNumber <= 12; ++updateNumber)
    {
        update();
    }
    EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), waited);
}

// An effect that a limit of the update stopped before it did anything runs again, first, in the
// next update; one stopped midway keeps what it did. Either way the rest waits: a refusal of
// entities or text ends the scripts' share of the update.
TEST_F(SharedUpdatesTest, AnEffectRefusedEntitiesOrTextRunsAgainUnlessItTookSome)
{
    std::size_t made = 0;
    constexpr std::size_t HALF = UpdateBudget::MAX_TEXT_BYTES / 2;
    const auto taking = [this, &made](const std::string& name, int pieces, auto take)
    {
        effectSet.actions[name] = [&made, name, pieces, take]
        {
            for (int piece = 0; piece < pieces && take(name); ++piece)
            {
                ++made;
            }
        };
    };
    const auto entity = [](const std::string& name) { return UpdateBudget::get().takeEntity(name); };
    const auto text = [](const std::string& name) { return UpdateBudget::get().takeText(name, HALF); };
    taking("Make", 1, entity);
    taking("MakeTwo", 2, entity);
    taking("Write", 1, text);
    taking("WriteTwo", 2, text);
    constexpr std::uint32_t MOST = UpdateBudget::MAX_ENTITIES;
    struct Case
    {
        std::string name;
        std::vector<Effects> effects;
        std::vector<std::size_t> madeAfter;
        std::string error;
    };
    const std::vector<Case> cases{
        {"refused entities at its first",
         {{"Make", MOST + 1}},
         {MOST, MOST + 1},
         "Make: stopped at 2000 entities"},
        {"refused entities midway",
         {{"Make", MOST - 1}, {"MakeTwo"}, {"Make"}},
         {MOST, MOST + 1},
         "MakeTwo: stopped at 2000 entities"},
        {"refused text at its first", {{"Write", 3}}, {2, 3}, "Write: 8388608 bytes of text not written"},
        {"refused text midway",
         {{"Write"}, {"WriteTwo"}, {"Write"}},
         {2, 3},
         "WriteTwo: 8388608 bytes of text not written"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        startAfresh();
        made = 0;
        addScript({{testCase.effects}});
        for (const std::size_t expected : testCase.madeAfter)
        {
            update();
            EXPECT_EQ(made, expected);
        }
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR).size(), 1u);
        EXPECT_EQ(errorsContaining(testCase.error), 1u);
    }
}

// A run of an independent trigger that the budget cut goes on counting what its effects make and keep
// for both peers, as it began; outside it the effects count for one peer again.
TEST_F(SharedUpdatesTest, ACutRunGoesOnInTheShareItBeganIn)
{
    using script::FillShare;
    std::map<std::string, std::vector<FillShare>> shares;
    effectSet.actions["Spend"] = [] { UpdateBudget::get().spendEffectRuns(UpdateBudget::MAX_EFFECT_RUNS); };
    for (const std::string name : {"Independent", "HostSide"})
    {
        effectSet.actions[name] = [&shares, name] { shares[name].push_back(UpdateBudget::get().share()); };
    }
    script::ScenarioHandler& independent = addScript({{{{"Independent"}, {"Spend"}, {"Independent"}}}});
    independent.GetScript()->triggers[0].multiplayerMode = script::MP_Run_Independend;
    addScript({{{{"HostSide"}}}});
    update();
    EXPECT_EQ(shares["Independent"], std::vector<FillShare>{FillShare::BOTH_PEERS});
    update();
    EXPECT_EQ(shares["Independent"], (std::vector<FillShare>{FillShare::BOTH_PEERS, FillShare::BOTH_PEERS}));
    EXPECT_EQ(shares["HostSide"], std::vector<FillShare>{FillShare::ONE_PEER});
    EXPECT_EQ(UpdateBudget::get().share(), FillShare::ONE_PEER);
}

// An effect over a list that a limit stops midway goes on in the next update from the entry where it
// stopped, with the rest of its trigger and the triggers after it: each entry is done once, and
// each stop is told once. So does an effect stopped before it did anything.
TEST_F(SharedUpdatesTest, AnEffectStoppedMidwayGoesOnWhereItStopped)
{
    UpdateBudget& budget = UpdateBudget::get();
    struct Case
    {
        std::string kind;
        // Does one entry; false when a limit refused it.
        std::function<bool()> take;
        std::size_t entries;
        // Runs of the walking effect in its trigger.
        std::uint32_t walks;
        std::vector<std::size_t> doneAfter;
        std::string told;
    };
    constexpr std::size_t QUARTER = UpdateBudget::MAX_TEXT_BYTES / 4;
    const std::vector<Case> cases{
        {"text",
         [&] { return budget.takeText("Walk", QUARTER); },
         10,
         1,
         {4, 8, 10},
         "Walk: 4194304 bytes of text not written"},
        {"kept text",
         [&] { return budget.takeKeptText("Walk", QUARTER, 0); },
         10,
         1,
         {4, 8, 10},
         "Walk: 4194304 bytes of text not written"},
        {"entities",
         [&] { return budget.takeEntity("Walk"); },
         2 * UpdateBudget::MAX_ENTITIES + 10,
         1,
         {UpdateBudget::MAX_ENTITIES, 2 * UpdateBudget::MAX_ENTITIES, 2 * UpdateBudget::MAX_ENTITIES + 10},
         "Walk: stopped at 2000 entities"},
        // Each entry spends a quarter of the runs: the fourth spends the last.
        {"runs",
         [&]
         {
             budget.spendEffectRuns(UpdateBudget::MAX_EFFECT_RUNS / 4);
             return true;
         },
         10,
         1,
         {4, 8, 10},
         "Walk ran the last of the 100000 effects"},
        // As StartScenario: a start past the update's parsed bytes waits whole.
        {"parsed bytes",
         [&]
         {
             if (budget.takeParsedBytes("Walk", UpdateBudget::MAX_PARSED_BYTES))
             {
                 return true;
             }
             budget.runAgainNextUpdate();
             return false;
         },
         1,
         3,
         {1, 2, 3},
         "Walk: waits for the next update"},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.kind);
        startAfresh();
        budget.startGame();
        std::vector<int> times(testCase.entries, 0);
        std::size_t done = 0;
        effectSet.actions["Walk"] = [&]
        {
            script::Effect record;
            record.name = "Walk";
            script::walkList(record, effectSet.context, testCase.entries,
                             [&](std::size_t at)
                             {
                                 if (testCase.take())
                                 {
                                     ++times[at];
                                     ++done;
                                 }
                             });
        };
        addScript({{{{"Walk", testCase.walks}, {"After"}}}, {{{"Next"}}}});
        for (std::size_t updateNumber = 0; updateNumber < testCase.doneAfter.size(); ++updateNumber)
        {
            update();
            EXPECT_EQ(done, testCase.doneAfter[updateNumber]) << "after update " << updateNumber + 1;
            const std::size_t ended = updateNumber + 1 == testCase.doneAfter.size() ? 1 : 0;
            EXPECT_EQ(runs["After"], ended) << "after update " << updateNumber + 1;
            EXPECT_EQ(runs["Next"], ended) << "after update " << updateNumber + 1;
        }
        EXPECT_EQ(times, std::vector<int>(testCase.entries, static_cast<int>(testCase.walks)));
        std::size_t told = 0;
        for (const auto& line : log().getLines())
        {
            told += line.text.starts_with(testCase.told) ? 1 : 0;
        }
        EXPECT_EQ(told, testCase.doneAfter.size() - 1);
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR).size(), testCase.kind == "parsed bytes" ? 0u : told);
    }
}

// A run that waits with an effect stopped midway keeps the entry it goes on from; one whose entry
// names no effect that could go on is dropped.
TEST_F(SharedUpdatesTest, AWaitingRunKeepsTheEntryItsEffectGoesOnFrom)
{
    std::vector<std::uint32_t> firstEntries;
    effectSet.actions["Walk"] = [&] { firstEntries.push_back(effectSet.context.firstEntry); };
    script::ScenarioHandler& owner = addScript({{{{"Walk", 2}}}});
    const std::uint32_t hash = scripts.front()->triggers.front().globalHash;
    struct Case
    {
        std::string name;
        std::vector<script::EffectFrame> frames;
        script::ScenarioEffects::RunEnd end;
        std::vector<std::uint32_t> firstEntries;
    };
    const std::int32_t list = script::EffectFrame::TRIGGER_EFFECTS;
    const std::vector<Case> cases{
        {"the next effect from its entry",
         {{0, list, true, 1, 7}},
         script::ScenarioEffects::RunEnd::FINISHED,
         {7}},
        {"the first effect from its entry, then the next from the start",
         {{0, list, true, 0, 7}},
         script::ScenarioEffects::RunEnd::FINISHED,
         {7, 0}},
        {"an entry past the list's end",
         {{0, list, true, 2, 7}},
         script::ScenarioEffects::RunEnd::STOPPED,
         {}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        firstEntries.clear();
        script::WaitingRun rest{hash, testCase.frames};
        script::ScenarioEffects effects(&owner);
        EXPECT_EQ(effects.ResumeRun(rest), testCase.end);
        EXPECT_TRUE(rest.empty());
        EXPECT_EQ(firstEntries, testCase.firstEntries);
    }
}

} // namespace
