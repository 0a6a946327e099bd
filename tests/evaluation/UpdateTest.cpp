/*
 * Exercises the scenario handler's update path through the evaluation fixture, which supplies a
 * parsed script, its handler, a condition set that answers "T" and an effect set that records what
 * runs. StartScript registers an update job chosen by mode and restores every trigger. Each tick
 * then walks the triggers in order, lets their conditions see the time since they last fired,
 * marks a firing trigger inactive and runs its effects. ScenarioEffects also runs effect lists
 * directly, which is where Return, conditional blocks, their nesting limits, the per-update effect
 * budget and the turn queue are checked. The last tests cover effects that reach the game's HUD
 * and hints, and a script that stops itself mid-tick.
 */
#include "evaluation/EvaluationFixture.h"

#include "scenario/runtime/BuiltInEffects.h"
#include "scenario/runtime/ConditionalBlock.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/ScriptRun.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/job/Jobs.h"

namespace
{

using UpdateTest = evaluation::EvaluationFixture;

TEST_F(UpdateTest, StartRegistersTheJobByModeAndResetsTriggers)
{
    struct Case
    {
        std::uint32_t mode;
        std::uint32_t jobId;
    };
    // Modes 0 and 3 both land on the GUI-debug job and mode 1 on the simulation job. Each case
    // first sets the trigger to the opposite of how addTrigger made it (looped, inactive), so the
    // start must restore those values.
    for (const Case testCase : {Case{0, em5::Jobs::REALTIME_GUI_DEBUG}, Case{1, em5::Jobs::SIMULATION_LOGIC},
                                Case{3, em5::Jobs::REALTIME_GUI_DEBUG}})
    {
        parsed->triggers.clear();
        script::Trigger& trigger = addTrigger("Reset", {}, {}, true, false);
        trigger.active = true;
        trigger.looped = false;
        trigger.lastFiredTime = qsf::Time::fromSeconds(5);
        const script::Condition press;
        // The first call records the control as held, so a later call reports a new press only if
        // the start has forgotten that state.
        trigger.controlsSeenDown.wentDown(press, true);
        parsed->time = qsf::Time::fromSeconds(9);

        start(testCase.mode);

        EXPECT_EQ(handler->updateJobProxy.getJobId(), testCase.jobId);
        EXPECT_EQ(handler->updateJobProxy.getConfigurationValue(), 2u);
        EXPECT_EQ(parsed->time, qsf::Time::ZERO);
        EXPECT_FALSE(trigger.active);
        EXPECT_TRUE(trigger.looped);
        EXPECT_EQ(trigger.lastFiredTime, qsf::Time::ZERO);
        // A control held at the trigger's last look before the start goes down anew.
        EXPECT_TRUE(trigger.controlsSeenDown.wentDown(press, true));
    }
}

TEST_F(UpdateTest, WithoutScriptNothingRuns)
{
    // A handler that was never given a script refuses to start, logs once and leaves its job proxy
    // unregistered.
    script::ScenarioHandler empty;
    empty.StartScript(0);
    EXPECT_FALSE(empty.updateJobProxy.isValid());
    EXPECT_EQ(logTexts(), std::vector<std::string>{"ScenarioHandler: Scriptpointer is not valid"});

    start();
    // Removing the script of a running handler is caught on the next tick, which unregisters the
    // job and logs exactly once.
    handler->SetScript(nullptr);
    tickScript();
    EXPECT_FALSE(handler->updateJobProxy.isValid());
    EXPECT_EQ(countLogLines("There is no loaded script"), 1u);
}

TEST_F(UpdateTest, LoopedTriggerFiresEveryTickAndPlainOneOnce)
{
    addTrigger("Looped", {"T"}, {"Mark"}, true);
    addTrigger("Once", {}, {"Mark"});
    start();
    // Over three ticks the looped trigger with condition T fires each time, while the one without
    // conditions fires once and turns inactive, giving 3 + 1 = 4 recorded effects.
    for (int tickCount = 0; tickCount < 3; ++tickCount)
    {
        tickScript();
    }
    EXPECT_EQ(effectSet.ran.size(), 4u);
    EXPECT_TRUE(trigger(0).active);
    EXPECT_FALSE(trigger(1).active);
    // The count covers the conditions that held at the latest evaluation, not a sum over ticks, so
    // one condition gives 1 after three firings.
    EXPECT_EQ(trigger(0).trueConditionCount, 1u);
}

TEST_F(UpdateTest, FiringSetsLastFiredTimeAndDeactivatesBeforeEffectsRun)
{
    bool activeDuringEffect = true;
    qsf::Time lastFiredDuringEffect;
    // The probe reads the trigger's state from inside its own effect, so it sees what the firing
    // set before the list ran.
    effectSet.actions["Probe"] = [&]
    {
        activeDuringEffect = trigger(0).active;
        lastFiredDuringEffect = trigger(0).lastFiredTime;
    };
    addTrigger("Probed", {"T"}, {"Probe"});
    start();
    // Starting from time zero, a 250 ms tick puts the firing at 250 ms.
    tickScript(qsf::Time::fromMilliseconds(250));

    EXPECT_FALSE(activeDuringEffect);
    EXPECT_EQ(lastFiredDuringEffect, qsf::Time::fromMilliseconds(250));
}

TEST_F(UpdateTest, ConditionsSeeTheTimeSinceTheTriggerLastFired)
{
    addTrigger("Looped", {"T"}, {}, true);
    start();
    // On the first tick the trigger has never fired and the clock started at zero, so the
    // condition sees 100 ms and the trigger fires at 100 ms. The second tick ends at 400 ms, so
    // the condition sees 400 - 100 = 300 ms.
    tickScript(qsf::Time::fromMilliseconds(100));
    tickScript(qsf::Time::fromMilliseconds(300));
    EXPECT_EQ(conditionSet.elapsedSeen,
              (std::vector<qsf::Time>{qsf::Time::fromMilliseconds(100), qsf::Time::fromMilliseconds(300)}));
}

TEST_F(UpdateTest, EffectReactivatingItsOwnTriggerKeepsItActive)
{
    // Because firing clears active before the effects run, this reactivation survives. The
    // non-looped trigger therefore fires again on the second tick, two runs in all.
    effectSet.actions["Again"] = [&] { handler->SetTriggerActive("Self", true); };
    addTrigger("Self", {}, {"Again"});
    start();
    tickScript();
    tickScript();
    EXPECT_TRUE(trigger(0).active);
    EXPECT_EQ(effectSet.ran.size(), 2u);
}

TEST_F(UpdateTest, TriggerActivatedByAnEarlierOneIsEvaluatedInTheSameTick)
{
    effectSet.actions["WakeLater"] = [&] { handler->SetTriggerActive("Later", true); };
    addTrigger("Earlier", {}, {"WakeLater"});
    // Created inactive and not looped, so only the effect of Earlier wakes it. The tick still
    // reaches it later in the same pass, so its Mark follows WakeLater.
    addTrigger("Later", {}, {"Mark"}, false, false);
    start();
    tickScript();
    EXPECT_EQ(effectSet.ran, (std::vector<std::string>{"WakeLater", "Mark"}));
}

TEST_F(UpdateTest, ReturnEndsTheEffectListAlsoInsideAThenBranch)
{
    // Return stops the list it is in: Mark runs once and ExecuteEffects reports true.
    script::Trigger& plain = addTrigger("Plain", {}, {"Mark", "Return", "Mark"});
    (void)plain;
    script::Trigger& blocky = addTrigger("Blocky", {}, {});
    auto* block = new script::ConditionalBlock();
    block->conditions.push_back(script::ScenarioConditions::CreateCondition({"T"}));
    block->thenEffects.push_back(script::ScenarioEffects::CreateEffect({"Return"}));
    block->elseEffects.push_back(script::ScenarioEffects::CreateEffect({"Mark"}));
    blocky.conditionalBlocks.push_back(block);
    // The arguments name trigger index 1 (Blocky) and block 0. With T true, the then-branch's
    // Return also ends the outer list, so the trailing Mark is skipped and true comes back.
    blocky.effects.push_back(script::ScenarioEffects::CreateEffect({"UseConditionalBlock", "1", "0"}));
    blocky.effects.push_back(script::ScenarioEffects::CreateEffect({"Mark"}));

    script::ScenarioEffects effects(handler.get());
    EXPECT_TRUE(effects.ExecuteEffects(trigger(0).effects, trigger(0).globalHash));
    EXPECT_EQ(effectSet.ran.size(), 1u);
    EXPECT_TRUE(effects.ExecuteEffects(trigger(1).effects, trigger(1).globalHash));
    EXPECT_EQ(effectSet.ran.size(), 1u);

    // With T false the else branch's Mark runs and then the outer Mark, raising the count from 1
    // to 3, and with no Return the call reports false.
    conditionSet.answers["T"] = 0;
    EXPECT_FALSE(effects.ExecuteEffects(trigger(1).effects, trigger(1).globalHash));
    EXPECT_EQ(effectSet.ran.size(), 3u);
}

TEST_F(UpdateTest, ConditionalBlockWithIndicesOutOfRangeRunsNothing)
{
    // Only trigger 0 exists and it has no blocks, so every case points outside a list.
    addTrigger("Only", {}, {});
    script::ScenarioEffects effects(handler.get());
    struct Case
    {
        std::string triggerIndex;
        std::string blockIndex;
        std::string line;
    };
    const Case cases[] = {{"1", "0", "UseConditionalBlock: there is no trigger 1"},
                          {"-1", "0", "UseConditionalBlock: there is no trigger -1"},
                          {"0", "0", "UseConditionalBlock: trigger 0 has no block 0"},
                          {"0", "-3", "UseConditionalBlock: trigger 0 has no block -3"}};
    for (const Case& testCase : cases)
    {
        std::unique_ptr<script::Effect> record(script::ScenarioEffects::CreateEffect(
            {"UseConditionalBlock", testCase.triggerIndex, testCase.blockIndex}));
        // Each bad index ends the list with false and one error-level line naming the indices as
        // written, negatives included.
        EXPECT_FALSE(effects.ExecuteEffects(std::vector<script::Effect*>{record.get()}, 0));
        EXPECT_EQ(logTexts().back(), testCase.line);
        EXPECT_EQ(log().getLines().back().severity, qsf::LOG_ERROR);
    }
}

// A block that names a running block (itself, or one further up a chain) runs
// nothing for that effect; everything else in the lists still runs.
TEST_F(UpdateTest, BlockNamingARunningBlockIsNotEnteredAgain)
{
    struct Case
    {
        std::string name;
        // Per block of the trigger: the blocks its then-list names, before its "Mark".
        std::vector<std::vector<std::string>> blocksNamed;
        // The block the trigger's effects name, before their "Mark".
        std::string entered;
        std::vector<std::string> ran;
        std::vector<std::string> refused;
    };
    // Itself: block 0 names block 0, which is refused, then its Mark and the trigger's Mark run,
    // for 2. Cycle: 0 enters 1, 1 enters 2, and 2 refuses 0; the Marks of blocks 2, 1 and 0 plus
    // the trigger's give 4. Twice in a row: block 1 runs block 0 twice, each finishing before the
    // next starts, so nothing is refused and 2 + 1 + 1 = 4 Marks run.
    const Case cases[] = {
        {"itself",
         {{"0"}},
         "0",
         {"Mark", "Mark"},
         {"UseConditionalBlock: block 0 of trigger 0 is already running"}},
        {"a cycle of three",
         {{"1"}, {"2"}, {"0"}},
         "0",
         {"Mark", "Mark", "Mark", "Mark"},
         {"UseConditionalBlock: block 0 of trigger 0 is already running"}},
        {"the same block twice, one after the other",
         {{}, {"0", "0"}},
         "1",
         {"Mark", "Mark", "Mark", "Mark"},
         {}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        // A script of its own, which frees the records of the case before.
        parsed = std::make_unique<script::Script>();
        handler->SetScript(parsed.get());
        effectSet.ran.clear();
        log().clear();
        script::Trigger& trigger = addTrigger("Blocks", {}, {});
        for (const std::vector<std::string>& named : testCase.blocksNamed)
        {
            // With no conditions a block takes its then-list, which the expected Marks rely on.
            auto* block = new script::ConditionalBlock();
            for (const std::string& index : named)
            {
                block->thenEffects.push_back(
                    script::ScenarioEffects::CreateEffect({"UseConditionalBlock", "0", index}));
            }
            block->thenEffects.push_back(script::ScenarioEffects::CreateEffect({"Mark"}));
            trigger.conditionalBlocks.push_back(block);
        }
        trigger.effects.push_back(
            script::ScenarioEffects::CreateEffect({"UseConditionalBlock", "0", testCase.entered}));
        trigger.effects.push_back(script::ScenarioEffects::CreateEffect({"Mark"}));

        script::ScenarioEffects effects(handler.get());
        EXPECT_FALSE(effects.ExecuteEffects(trigger.effects, trigger.globalHash));
        EXPECT_EQ(effectSet.ran, testCase.ran);
        EXPECT_EQ(logTexts(), testCase.refused);
        // Nothing stays marked as running: the block runs again on the next firing.
        effectSet.ran.clear();
        EXPECT_FALSE(effects.ExecuteEffects(trigger.effects, trigger.globalHash));
        EXPECT_EQ(effectSet.ran, testCase.ran);
    }
}

TEST_F(UpdateTest, ChainOfBlocksStopsAtSixtyFourRunningAtOnce)
{
    // Block i names block i + 1, so entering block 0 nests ever deeper. Blocks 0 to 63 run at
    // once, block 64 is refused with one log line, and each of the 64 then runs its Mark as the
    // chain unwinds; blocks 65 to 99 are never reached.
    script::Trigger& trigger = addTrigger("Chain", {}, {});
    for (int index = 0; index < 100; ++index)
    {
        auto* block = new script::ConditionalBlock();
        block->thenEffects.push_back(
            script::ScenarioEffects::CreateEffect({"UseConditionalBlock", "0", std::to_string(index + 1)}));
        block->thenEffects.push_back(script::ScenarioEffects::CreateEffect({"Mark"}));
        trigger.conditionalBlocks.push_back(block);
    }
    trigger.effects.push_back(script::ScenarioEffects::CreateEffect({"UseConditionalBlock", "0", "0"}));

    script::ScenarioEffects effects(handler.get());
    EXPECT_FALSE(effects.ExecuteEffects(trigger.effects, trigger.globalHash));
    EXPECT_EQ(effectSet.ran.size(), 64u);
    EXPECT_EQ(logTexts(),
              std::vector<std::string>{
                  "UseConditionalBlock: block 64 of trigger 0 is not run: 64 blocks are already running"});
}

// Forty blocks, each naming the next twice, would run 2^40 blocks in one update: each block counts
// as one effect run, and the run waits for the handler's turn once the update's are spent.
TEST_F(UpdateTest, DoublingBlocksStopAtTheEffectRunsOfAnUpdateAndWait)
{
    constexpr int LEVELS = 40;
    script::Trigger& trigger = addTrigger("Doubling", {}, {}, true);
    for (int index = 0; index < LEVELS; ++index)
    {
        auto* block = new script::ConditionalBlock();
        if (index + 1 < LEVELS)
        {
            for (int call = 0; call < 2; ++call)
            {
                block->thenEffects.push_back(script::ScenarioEffects::CreateEffect(
                    {"UseConditionalBlock", "0", std::to_string(index + 1)}));
            }
        }
        block->thenEffects.push_back(script::ScenarioEffects::CreateEffect({"Mark"}));
        trigger.conditionalBlocks.push_back(block);
    }
    trigger.effects.push_back(script::ScenarioEffects::CreateEffect({"UseConditionalBlock", "0", "0"}));
    start();
    // A fresh budget for this update gives the doubling run all of the update's effect runs before
    // it stops.
    script::UpdateBudget::get().startUpdate();
    tickScript();
    // About half the runs enter a block, the others run a Mark.
    EXPECT_GT(effectSet.ran.size(), script::UpdateBudget::MAX_EFFECT_RUNS / 2 - LEVELS);
    EXPECT_LT(effectSet.ran.size(), script::UpdateBudget::MAX_EFFECT_RUNS / 2 + LEVELS);
    // Spending the budget leaves the handler in the turn queue instead of finishing the run.
    EXPECT_TRUE(handler->waitsForTurn());
    const std::vector<std::string> errors = logTextsAt(qsf::LOG_ERROR);
    // Exactly one error line reports the stop, naming the trigger and its script.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(
        errors[0].find(" in trigger \"Doubling\" of Demo/script.txt: not run yet: 100000 effects have run"),
        std::string::npos);

    // Until its turn, its job's ticks only add their time.
    effectSet.ran.clear();
    const qsf::Time before = parsed->time;
    // Only the budget is reset here and the handler gets no turn, so the tick runs nothing and
    // just advances the script's clock by the default 100 ms.
    script::UpdateBudget::get().startUpdate();
    tickScript();
    EXPECT_TRUE(effectSet.ran.empty());
    EXPECT_EQ(parsed->time, before + qsf::Time::fromMilliseconds(100));
}

TEST_F(UpdateTest, RecordThatNoSetRunsIsLoggedAtEveryFiring)
{
    script::Trigger& looped = addTrigger("Looped", {}, {}, true);
    // A bare Effect record is of the default kind, which no effect set handles. The looped trigger
    // fires on both ticks and each firing logs the miss, giving 2.
    looped.effects.push_back(new script::Effect());
    start();
    tickScript();
    tickScript();
    EXPECT_EQ(countLogLines("[MS] Error: Effect DefaultEffect was not found"), 2u);
}

TEST_F(UpdateTest, PrintTriggerInfoNamesTheRunningTrigger)
{
    script::MapScriptManager manager(false);
    addTrigger("Info", {}, {"PrintTriggerInfo"});
    auto* record = new script::MapScript();
    record->script = parsed.release();
    // The script and handler are released from the fixture's pointers into the record, which holds
    // them from here on.
    record->handler = handler.release();
    manager.mapScripts.push_back(record);
    record->handler->SetScript(record->script);
    // Mode 0 registers on the GUI-debug job, which the tick below drives.
    record->handler->StartScript(0);
    // Clearing after the start leaves only the effect's own line.
    log().clear();

    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(100));

    // The global name joins the script path and the trigger name, and the hash is computed from
    // that global name.
    EXPECT_EQ(logTexts(),
              std::vector<std::string>{"Local Name: \"Info\" Global Name: \"Demo/script.txt/Info\" "
                                       "Stringhash: \"" +
                                       std::to_string(qsf::StringHash("Demo/script.txt/Info")) + "\""});
}

TEST_F(UpdateTest, SendHintShowsTheResolvedText)
{
    host().setMode(qsf::HostMode::GAME);
    handler->SetStringVariable("greeting", "Welcome, chief");
    addTrigger("Hint", {}, {});
    trigger(0).effects.push_back(script::ScenarioEffects::CreateEffect({"SendHint", "svar(greeting"}));
    trigger(0).effects.push_back(script::ScenarioEffects::CreateEffect({"SendHint", "plain text"}));
    start();
    tickScript();

    const auto& hints = em5::ZavudavorEda::getInstance()->getShownHints();
    // Both hints arrive in list order: the first with its text taken from the string variable, the
    // second as given.
    ASSERT_EQ(hints.size(), 2u);
    EXPECT_EQ(hints[0].text, "Welcome, chief");
    EXPECT_EQ(hints[0].argument, 0xFFFFFFFFu);
    EXPECT_EQ(hints[0].time, qsf::Time::ZERO);
    EXPECT_EQ(hints[1].text, "plain text");
}

TEST_F(UpdateTest, ShowDebuggingGuiNeedsTheHud)
{
    std::unique_ptr<script::Effect> hide(
        script::ScenarioEffects::CreateEffect({"ShowDebuggingGui", "false"}));
    std::unique_ptr<script::Effect> show(script::ScenarioEffects::CreateEffect({"ShowDebuggingGui", "true"}));
    script::ScenarioEffects effects(handler.get());

    // In the default host mode there is no HUD, so showing logs instead of acting.
    effects.ExecuteEffects(std::vector<script::Effect*>{show.get()}, 0);
    EXPECT_EQ(logTexts().back(), "ShowDebuggingGui: there is no in-game HUD with a debugging window");

    // A GUI-only game host provides the HUD whose debugging window the effect toggles.
    host().setMode(qsf::HostMode::GAME_GUI_ONLY);
    em5::IngameHud* hud = em5::ZavudavorEda::getInstance()->getIngameHud();
    effects.ExecuteEffects(std::vector<script::Effect*>{show.get()}, 0);
    EXPECT_TRUE(hud->getDebugGuiWindow()->isVisible());
    effects.ExecuteEffects(std::vector<script::Effect*>{hide.get()}, 0);
    EXPECT_FALSE(hud->getDebugGuiWindow()->isVisible());

    // Marking the HUD absent brings back the same logged refusal.
    em5::ZavudavorEda::getInstance()->setIngameHudPresent(false);
    log().clear();
    effects.ExecuteEffects(std::vector<script::Effect*>{show.get()}, 0);
    EXPECT_EQ(logTexts(),
              std::vector<std::string>{"ShowDebuggingGui: there is no in-game HUD with a debugging window"});
}

TEST_F(UpdateTest, EffectStoppingItsOwnScriptEndsTheTickAndDestroysItAfterwards)
{
    bool destroyed = false;
    bool destroyedDuringEffect = false;
    const script::ScenarioHandler* running = handler.get();
    // The listener records whether this particular handler, compared by address, has been
    // destroyed.
    const std::uint32_t listener = script::ScenarioHandler::AddDestructionListener(
        [&](script::ScenarioHandler* gone) { destroyed = destroyed || gone == running; });
    effectSet.actions["StopMe"] = [&]
    {
        handler->Stop();
        // Destruction waits until no script run is in progress, so the handler running this effect
        // outlives it; destroyedDuringEffect checks that.
        script::ScriptRun::WhenNoneRuns(
            [&]
            {
                handler.reset();
                parsed.reset();
            });
        destroyedDuringEffect = destroyed;
    };
    addTrigger("Stopper", {}, {"StopMe", "Mark"});
    addTrigger("After", {}, {"Mark"});
    start();
    tickScript();

    // Stop ends the tick: the Mark after StopMe and the whole of After never run. Once the tick's
    // run ends, the deferred reset destroys the handler and its job registration is gone.
    EXPECT_EQ(effectSet.ran, std::vector<std::string>{"StopMe"});
    EXPECT_FALSE(destroyedDuringEffect);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(handler, nullptr);
    EXPECT_EQ(host().getJobManager().getRegistrationCount(em5::Jobs::REALTIME_GUI_DEBUG), 0u);
    // Removing the listener keeps the lambda, which refers to this test's locals, from being
    // called after they go out of scope.
    script::ScenarioHandler::RemoveDestructionListener(listener);
}

} // namespace
