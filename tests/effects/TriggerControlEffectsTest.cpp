/*
 * Tests the script effects that switch triggers on or off by local or global name, and how a fired
 * trigger runs its effect list. The fixture gives the main script three triggers: an inactive
 * "Sleeper", an active "Awake", and a second, inactive "Awake" whose global base ends in "/twin".
 * All three were last fired at EARLIER while the script clock reads 12.5 s. Each test resets what
 * it needs, runs a token list or a whole update through the fixture, and then checks each
 * trigger's active flag, its lastFiredTime and the info lines logged.
 */
#include "EffectsFixture.h"

#include "em5/job/Jobs.h"
#include "qsf/base/StringHash.h"
#include "qsf/job/JobArguments.h"
#include "scenario/runtime/ScenarioEffects.h"

#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::GLOBAL_BASE;

// The script clock: a trigger that is woken, or switched off while already inactive, takes this
// value as its lastFiredTime, so a trigger still at EARLIER shows it was left alone.
const qsf::Time SCRIPT_TIME = qsf::Time::fromSeconds(12.5);
const qsf::Time EARLIER = qsf::Time::fromSeconds(2.0);

class TriggerControlEffectsTest : public EffectsFixture
{
protected:
    TriggerControlEffectsTest()
    {
        script->time = SCRIPT_TIME;
        // The third trigger shares the local name "Awake" but not the global name, so a lookup by
        // local name that stops at its first match leaves index 2 untouched.
        script->triggers = {makeTrigger("Sleeper", GLOBAL_BASE, false),
                            makeTrigger("Awake", GLOBAL_BASE, true),
                            makeTrigger("Awake", GLOBAL_BASE + "/twin", false)};
        // Giving every trigger the same old time lets a test tell a changed lastFiredTime from an
        // untouched one.
        for (script::Trigger& trigger : script->triggers)
        {
            trigger.lastFiredTime = EARLIER;
        }
    }

    script::Trigger& trigger(std::size_t index) { return script->triggers[index]; }

    static std::string notFoundGlobal(const std::string& name)
    {
        // Rebuilds the effect's not-found message word for word, with the hash of the name as it
        // was given; for an unset string variable the name and its hash are those of "".
        return "SetGlobalTriggerActiv cant find the trigger with the Name " + name + " Hash " +
               std::to_string(qsf::StringHash(name).getHash());
    }
};

TEST_F(TriggerControlEffectsTest, ActivationByLocalAndGlobalName)
{
    struct Case
    {
        std::vector<std::string> tokens;
        std::size_t index;
        bool active;
        qsf::Time lastFired;
    };
    // Tokens starting with "svar(" name a string variable, so "svar(target" resolves to "Sleeper"
    // and "svar(global" to Sleeper's global name, both set before every run.
    const std::vector<Case> cases = {
        // A waking trigger counts its time from now; an active one keeps its time.
        {{"ActivateTrigger", "Sleeper", "true"}, 0, true, SCRIPT_TIME},
        // Enable defaults to false; switching off an inactive trigger still sets the time.
        {{"ActivateTrigger", "Sleeper"}, 0, false, SCRIPT_TIME},
        {{"ActivateTrigger", "Awake", "true"}, 1, true, EARLIER},
        {{"ActivateTrigger", "Awake", "false"}, 1, false, EARLIER},
        {{"ActivateTrigger", "svar(target", "true"}, 0, true, SCRIPT_TIME},
        {{"ActivateGlobalTrigger", GLOBAL_BASE + "/Sleeper", "true"}, 0, true, SCRIPT_TIME},
        {{"ActivateGlobalTrigger", GLOBAL_BASE + "/Awake"}, 1, false, EARLIER},
        {{"ActivateGlobalTrigger", "svar(global", "true"}, 0, true, SCRIPT_TIME},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tokens[0] + " " + c.tokens[1]);
        // Each case changes flags and times, so the starting state is rebuilt before every run to
        // keep the cases independent.
        trigger(0).active = false;
        trigger(1).active = true;
        trigger(2).active = false;
        for (script::Trigger& each : script->triggers)
        {
            each.lastFiredTime = EARLIER;
        }
        handler->SetStringVariable("target", "Sleeper");
        handler->SetStringVariable("global", GLOBAL_BASE + "/Sleeper");
        log().clear();

        run(c.tokens);
        EXPECT_EQ(trigger(c.index).active, c.active);
        EXPECT_EQ(trigger(c.index).lastFiredTime, c.lastFired);
        // Only the first trigger of a name is switched.
        EXPECT_FALSE(trigger(2).active);
        EXPECT_EQ(trigger(2).lastFiredTime, EARLIER);
        // A switch that finds its trigger logs nothing at info level.
        EXPECT_TRUE(infoLines().empty());
    }
}

TEST_F(TriggerControlEffectsTest, NamesThatFindNoTrigger)
{
    struct Case
    {
        std::vector<std::string> tokens;
        std::vector<std::string> lines;
    };
    // Global names carry the script's base path, so a bare local name such as "Sleeper" finds
    // nothing globally and is reported with its own hash.
    const std::vector<Case> cases = {
        {{"ActivateTrigger", "Nobody", "true"},
         {"Activate Trigger Effect was not able to find the triggerNobody"}},
        // A string variable never set names nothing: the local effect stays silent.
        {{"ActivateTrigger", "svar(unset", "true"}, {}},
        {{"ActivateGlobalTrigger", "svar(unset", "true"}, {notFoundGlobal("")}},
        {{"ActivateGlobalTrigger", "Sleeper", "true"}, {notFoundGlobal("Sleeper")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tokens[0] + " " + c.tokens[1]);
        log().clear();
        run(c.tokens);
        EXPECT_EQ(infoLines(), c.lines);
        EXPECT_FALSE(trigger(0).active);
        EXPECT_EQ(trigger(0).lastFiredTime, EARLIER);
    }
}

TEST_F(TriggerControlEffectsTest, GlobalActivationReachesOnlyRunningScriptsFirstHolder)
{
    // A loaded script that does not run shadows a later running one with the same global name.
    const std::string shared = "Mod/other.txt";
    // The second argument of addScript picks whether the script runs; both scripts hold a trigger
    // with the same global name.
    script::Script& stopped = addScript({makeTrigger("Shared", shared, false)}, false);
    script::Script& running =
        addScript({makeTrigger("Shared", shared, false), makeTrigger("Own", "Mod/b", false)}, true);
    // A clock distinct from the main script's 12.5 s shows that a woken trigger takes the time of
    // its own script.
    running.time = qsf::Time::fromSeconds(40.0);

    // The stopped script holds the first match, so the running one is never reached and the effect
    // reports the name as not found.
    run({"ActivateGlobalTrigger", shared + "/Shared", "true"});
    EXPECT_EQ(infoLines(), std::vector<std::string>{notFoundGlobal(shared + "/Shared")});
    EXPECT_FALSE(stopped.triggers[0].active);
    EXPECT_FALSE(running.triggers[0].active);

    log().clear();
    // "Own" exists only in the running script, so the global lookup reaches it and it wakes at
    // that script's 40 s.
    run({"ActivateGlobalTrigger", "Mod/b/Own", "true"});
    EXPECT_TRUE(infoLines().empty());
    EXPECT_TRUE(running.triggers[1].active);
    EXPECT_EQ(running.triggers[1].lastFiredTime, qsf::Time::fromSeconds(40.0));
}

TEST_F(TriggerControlEffectsTest, FiredTriggerCanWakeItselfAndReturnEndsItsList)
{
    // The parsed script owns the records of its triggers.
    const auto parse = [](std::vector<std::string> tokens)
    { return script::ScenarioEffects::CreateEffect(tokens); };
    // The update below moves the clock from zero to 1 s, so every trigger that fires records 1 s.
    script->time = qsf::Time::ZERO;
    script::Trigger self = makeTrigger("Self", GLOBAL_BASE, true);
    // Firing switches a trigger off; Self's only effect switches it back on, so afterwards it is
    // active again.
    self.effects = {parse({"ActivateTrigger", "Self", "true"})};
    script::Trigger early = makeTrigger("Early", GLOBAL_BASE, true);
    // Return ends the list before SetVariable, so "after" is never created, yet the trigger still
    // counts as fired and is switched off.
    early.effects = {parse({"Return"}), parse({"SetVariable", "after", "1"})};
    script->triggers = {self, early};

    handler->Update(qsf::JobArguments(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromSeconds(1.0)));

    EXPECT_TRUE(script->triggers[0].active);
    EXPECT_EQ(script->triggers[0].lastFiredTime, qsf::Time::fromSeconds(1.0));
    // Return stops the list, but the trigger fired all the same.
    EXPECT_EQ(handler->numericVariables.find("after"), nullptr);
    EXPECT_FALSE(script->triggers[1].active);
    EXPECT_EQ(script->triggers[1].lastFiredTime, qsf::Time::fromSeconds(1.0));
}

TEST_F(TriggerControlEffectsTest, PrintTriggerInfoNamesTheRunningTrigger)
{
    script->triggers.push_back(makeTrigger("Setup_Events", GLOBAL_BASE, true));
    const std::uint32_t hash = script->triggers.back().globalHash;
    // The hash tells the effect which trigger is running; PrintTriggerInfo does not stop the list,
    // so SetVariable still runs and creates "after".
    EXPECT_FALSE(run({create({"PrintTriggerInfo"}), create({"SetVariable", "after", "1"})}, hash));
    // The global name is GLOBAL_BASE followed by "/Setup_Events", and the printed hash is that of
    // the whole global name.
    const std::vector<std::string> expected = {
        "Local Name: \"Setup_Events\" Global Name: \"Feuerwehr "
        "Brindlemoor/On_Game_Start.scenario/Setup_Events\" "
        "Stringhash: \"" +
        std::to_string(
            qsf::StringHash("Feuerwehr Brindlemoor/On_Game_Start.scenario/Setup_Events").getHash()) +
        "\""};
    EXPECT_EQ(infoLines(), expected);
    EXPECT_NE(handler->numericVariables.find("after"), nullptr);
}

} // namespace
