/*
 * Checks how a ScenarioHandler finds and switches script triggers by name, by global hash, and
 * across every map script record the manager holds. TriggersTest gives the handler a script of
 * three triggers, two of which share the name Awake. Every trigger starts with lastFiredTime at
 * EARLIER, so a write of the script's time SCRIPT_TIME can be seen. GlobalTriggersTest builds
 * MapScript records on the manager, some with a running handler and some without. Several tests
 * change the trigger vector after a first look-up, so each look-up must follow the vector as it
 * stands now, and infoLines() lets the reported messages be compared word for word.
 */
#include "HandlerFixture.h"

#include "em5/job/Jobs.h"
#include "qsf/base/StringHash.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/Script.h"

#include <string>
#include <vector>

namespace
{

using handler_testing::HandlerFixture;

const qsf::Time SCRIPT_TIME = qsf::Time::fromSeconds(12.5);
// Start value of every trigger's lastFiredTime; it differs from SCRIPT_TIME, so a test can tell
// whether a call wrote the time.
const qsf::Time EARLIER = qsf::Time::fromSeconds(2.0);

// The globalHash is the StringHash of globalName, so a test can compute any trigger's hash from
// the same string.
script::Trigger makeTrigger(const std::string& name, const std::string& globalName, bool active)
{
    script::Trigger trigger;
    trigger.name = name;
    trigger.globalName = globalName;
    trigger.globalHash = qsf::StringHash(globalName);
    trigger.active = active;
    trigger.lastFiredTime = EARLIER;
    return trigger;
}

class TriggersTest : public HandlerFixture
{
protected:
    TriggersTest()
    {
        parsed.time = SCRIPT_TIME;
        // Index 0 is the only trigger named Sleeper, while indexes 1 and 2 share the name Awake
        // but have different global names, so a name look-up must choose the first of them and a
        // hash look-up can reach either.
        parsed.triggers = {makeTrigger("Sleeper", "mod/a.txt/Sleeper", false),
                           makeTrigger("Awake", "mod/a.txt/Awake", true),
                           makeTrigger("Awake", "mod/a.txt/AwakeTwin", false)};
        // The handler is given the address of parsed, so later edits to parsed.triggers are seen
        // without another SetScript call.
        handler.SetScript(&parsed);
    }

    // Returns a reference into the vector, which goes stale if the vector reallocates; tests
    // therefore call it again after every change.
    script::Trigger& trigger(std::size_t index) { return parsed.triggers[index]; }

    script::Script parsed;
};

TEST_F(TriggersTest, ActivationRulesForLastFiredTime)
{
    struct Case
    {
        bool initiallyActive;
        bool active;
        qsf::Time expectedLastFired;
    };
    // The last fired time moves to SCRIPT_TIME whenever the trigger was inactive before the call,
    // even when it stays inactive, and it stays EARLIER whenever the trigger was already active.
    const std::vector<Case> cases = {
        {false, true, SCRIPT_TIME},
        {false, false, SCRIPT_TIME},
        {true, true, EARLIER},
        {true, false, EARLIER},
    };
    // Each case runs twice, once by name and once by hash, and both fields are reset first so no
    // case leaks into the next.
    for (const Case& c : cases)
    {
        for (const bool byHash : {false, true})
        {
            // The trace shows the three flags as digits; for example, 101 means initially active,
            // switched off, by hash.
            SCOPED_TRACE(std::to_string(c.initiallyActive) + std::to_string(c.active) +
                         std::to_string(byHash));
            trigger(0).active = c.initiallyActive;
            trigger(0).lastFiredTime = EARLIER;
            if (byHash)
            {
                handler.SetTriggerActiveByHash(trigger(0).globalHash, c.active);
            }
            else
            {
                handler.SetTriggerActive("Sleeper", c.active);
            }
            EXPECT_EQ(trigger(0).active, c.active);
            EXPECT_EQ(trigger(0).lastFiredTime, c.expectedLastFired);
        }
    }
    // Neither path logs anything when the trigger exists.
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(TriggersTest, TheFirstTriggerOfANameIsTheOneActivated)
{
    // Only index 1 is switched off; index 2 was inactive, and its unchanged lastFiredTime shows
    // the call never reached it, because a call on an inactive trigger would stamp SCRIPT_TIME.
    handler.SetTriggerActive("Awake", false);
    EXPECT_FALSE(trigger(1).active);
    EXPECT_FALSE(trigger(2).active);
    EXPECT_EQ(trigger(2).lastFiredTime, EARLIER);
}

// Look-ups remember where names and hashes stand; triggers renamed, added or replaced
// after an earlier look-up must not fool them.
TEST_F(TriggersTest, LookUpsFollowTriggersChangedSinceAnEarlierLookUp)
{
    handler.SetTriggerActive("Awake", false);
    EXPECT_FALSE(trigger(1).active);

    // The name now first stands on the twin; the renamed trigger has only its new name.
    trigger(1).name = "Renamed";
    // After the rename, Awake must resolve to index 2, the first trigger that still carries the
    // name, and not to the index 1 found before.
    handler.SetTriggerActive("Awake", true);
    EXPECT_TRUE(trigger(2).active);
    EXPECT_FALSE(trigger(1).active);
    handler.SetTriggerActive("Renamed", true);
    EXPECT_TRUE(trigger(1).active);
    // The hash of index 1's global name still finds it, and the answer is its current name.
    EXPECT_EQ(handler.GetTriggerNameByHash(qsf::StringHash("mod/a.txt/Awake")), "Renamed");

    // A trigger put in front is the first of its name and hash.
    parsed.triggers.insert(parsed.triggers.begin(), makeTrigger("Awake", "mod/a.txt/Awake", false));
    // The insert shifts every old trigger up by one, so positions learned earlier no longer hold.
    handler.SetTriggerActive("Awake", true);
    EXPECT_TRUE(trigger(0).active);
    // Indexes 0 and 2 now both carry this hash, and the name returned is that of the front one.
    EXPECT_EQ(handler.GetTriggerNameByHash(qsf::StringHash("mod/a.txt/Awake")), "Awake");

    // Replaced whole.
    parsed.triggers = {makeTrigger("One", "mod/b.txt/One", false),
                       makeTrigger("One", "mod/b.txt/Twin", false)};
    // Only the first One is switched, and the twin's hash maps back to the shared name One.
    handler.SetTriggerActive("One", true);
    EXPECT_TRUE(trigger(0).active);
    EXPECT_FALSE(trigger(1).active);
    EXPECT_EQ(handler.GetTriggerNameByHash(qsf::StringHash("mod/b.txt/Twin")), "One");
    // Cleared so that only the message for Sleeper is compared; the replacement dropped every
    // earlier trigger. The name follows the message text with no space.
    log().clear();
    handler.SetTriggerActive("Sleeper", true);
    EXPECT_EQ(infoLines(),
              std::vector<std::string>{"Activate Trigger Effect was not able to find the triggerSleeper"});
}

// The triggers of one hash, as positions in the script.
std::vector<std::size_t> positionsOfHash(script::Script& parsed, std::uint32_t globalHash)
{
    std::vector<std::size_t> positions;
    for (const script::Trigger* found : parsed.FindTriggersByHash(globalHash))
    {
        // Subtracting the vector's start turns each pointer into an index, which only works if
        // FindTriggersByHash returns the script's own triggers rather than copies.
        positions.push_back(static_cast<std::size_t>(found - parsed.triggers.data()));
    }
    return positions;
}

TEST_F(TriggersTest, EveryTriggerOfAHashIsFoundInFileOrderAfterChanges)
{
    const std::uint32_t shared = qsf::StringHash("mod/a.txt/Shared");
    parsed.triggers = {makeTrigger("A", "mod/a.txt/Shared", false), makeTrigger("B", "mod/a.txt/B", false),
                       makeTrigger("C", "mod/a.txt/Shared", false),
                       makeTrigger("D", "mod/a.txt/Shared", false)};
    // Triggers 0, 2 and 3 share one hash and must come back in vector order.
    EXPECT_EQ(positionsOfHash(parsed, shared), (std::vector<std::size_t>{0, 2, 3}));
    EXPECT_EQ(positionsOfHash(parsed, qsf::StringHash("mod/a.txt/B")), std::vector<std::size_t>{1});
    // A hash that no trigger carries gives an empty list.
    EXPECT_TRUE(positionsOfHash(parsed, 42).empty());

    // A trigger of the hash put in front, and one in the middle that no longer has it.
    parsed.triggers.insert(parsed.triggers.begin(), makeTrigger("E", "mod/a.txt/Shared", false));
    // Inserting E at the front shifts 0, 2 and 3 to 1, 3 and 4, and E itself takes position 0.
    EXPECT_EQ(positionsOfHash(parsed, shared), (std::vector<std::size_t>{0, 1, 3, 4}));
    // Only the hash field changes, so the search must read the current globalHash rather than
    // anything derived from names.
    trigger(3).globalHash = 7;
    EXPECT_EQ(positionsOfHash(parsed, shared), (std::vector<std::size_t>{0, 1, 4}));
    EXPECT_EQ(positionsOfHash(parsed, 7), std::vector<std::size_t>{3});
}

TEST_F(TriggersTest, UnknownTriggersAreReportedAndAnEmptyNameIsIgnored)
{
    // The empty name produces no message, while the unknown name and the unknown hash each log one
    // line, with the name or the hash in decimal appended directly.
    handler.SetTriggerActive("", true);
    handler.SetTriggerActive("Nobody", true);
    handler.SetTriggerActiveByHash(42, true);

    EXPECT_EQ(infoLines(),
              (std::vector<std::string>{"Activate Trigger Effect was not able to find the triggerNobody",
                                        "Activate Trigger Effect was not able to find the trigger42"}));
}

TEST_F(TriggersTest, NamesAndHashesTranslate)
{
    // Each name query logs a search line before it looks, whether or not it finds the name.
    EXPECT_EQ(handler.GetTriggerHashByName("Awake"), qsf::StringHash("mod/a.txt/Awake").getHash());
    // An unknown name answers the all-ones value, not 0.
    EXPECT_EQ(handler.GetTriggerHashByName("Nobody"), 0xFFFFFFFFu);
    // The hash of the second Awake trigger still yields Awake, since the two triggers share that
    // name; the successful hash look-up adds no line.
    EXPECT_EQ(handler.GetTriggerNameByHash(qsf::StringHash("mod/a.txt/AwakeTwin")), "Awake");
    EXPECT_EQ(handler.GetTriggerNameByHash(42), "");
    EXPECT_EQ(infoLines(),
              (std::vector<std::string>{"Triggername we search for: Awake",
                                        "Triggername we search for: Nobody", "Cant find trigger"}));
}

TEST_F(TriggersTest, AHandlerWithoutAScriptFindsNoTrigger)
{
    // This handler was never given a script, so its look-ups fail instead of crashing, and the
    // name look-up still logs its not-found line.
    script::ScenarioHandler empty;
    empty.SetTriggerActive("Sleeper", true);
    EXPECT_EQ(empty.GetTriggerNameByHash(trigger(0).globalHash), "");
    EXPECT_EQ(infoLines(),
              (std::vector<std::string>{"Activate Trigger Effect was not able to find the triggerSleeper"}));
}

// Places MapScript records directly on the manager's mapScripts list, which the static
// ScenarioHandler functions search.
class GlobalTriggersTest : public HandlerFixture
{
protected:
    // A record whose script holds one trigger per global name, running when asked.
    script::MapScript& addRecord(const std::vector<std::string>& globalNames, bool running)
    {
        // A record whose handler stays null stands for a script that is loaded but not running.
        auto* record = new script::MapScript();
        manager->mapScripts.push_back(record);
        record->script = new script::Script();
        record->script->time = SCRIPT_TIME;
        for (const std::string& globalName : globalNames)
        {
            record->script->triggers.push_back(makeTrigger(globalName, globalName, false));
        }
        if (running)
        {
            record->handler = new script::ScenarioHandler();
            record->handler->SetScript(record->script);
        }
        return *record;
    }
};

// What is found is the script's own trigger, not a copy of it and its lists.
TEST_F(GlobalTriggersTest, FindTriggerByHashWalksTheRecordsInOrder)
{
    // A record with no script at all comes first in the list, and the search must step past it.
    manager->mapScripts.push_back(new script::MapScript()); // not parsed
    script::MapScript& stopped = addRecord({"one", "shared"}, false);
    script::MapScript& running = addRecord({"shared", "two"}, true);

    // The trigger shared is in both records; the stopped record comes first, so its trigger is
    // returned, with a null handler because that record has none.
    const auto [sharedHandler, sharedTrigger] =
        script::ScenarioHandler::FindTriggerByHash(qsf::StringHash("shared"));
    EXPECT_EQ(sharedHandler, nullptr);
    EXPECT_EQ(sharedTrigger, &stopped.script->triggers[1]);

    const auto [twoHandler, twoTrigger] = script::ScenarioHandler::FindTriggerByHash(qsf::StringHash("two"));
    // The trigger two exists only in the running record, so that record's handler comes back with
    // the trigger.
    EXPECT_EQ(twoHandler, running.handler);
    EXPECT_EQ(twoTrigger, &running.script->triggers[1]);

    const auto [noHandler, noTrigger] = script::ScenarioHandler::FindTriggerByHash(42);
    EXPECT_EQ(noHandler, nullptr);
    EXPECT_EQ(noTrigger, nullptr);
}

TEST_F(GlobalTriggersTest, OnlyARunningScriptsTriggerIsActivated)
{
    script::MapScript& stopped = addRecord({"loaded"}, false);
    script::MapScript& running = addRecord({"live"}, true);

    // A trigger found only in a stopped record is not switched, and this by-hash failure logs
    // nothing.
    EXPECT_FALSE(script::ScenarioHandler::SetGlobalTriggerActiveByHash(qsf::StringHash("loaded"), true));
    EXPECT_FALSE(stopped.script->triggers[0].active);
    // The name form fails in the same way, and each failure by name logs the name and its hash in
    // decimal.
    EXPECT_FALSE(script::ScenarioHandler::SetGlobalTriggerActiv("loaded", true));
    EXPECT_FALSE(script::ScenarioHandler::SetGlobalTriggerActiv("nowhere", true));

    EXPECT_TRUE(script::ScenarioHandler::SetGlobalTriggerActiv("live", true));
    EXPECT_TRUE(running.script->triggers[0].active);
    // Switching on a trigger that was inactive stamps it with its own script's time.
    EXPECT_EQ(running.script->triggers[0].lastFiredTime, SCRIPT_TIME);

    EXPECT_EQ(infoLines(), (std::vector<std::string>{
                               "SetGlobalTriggerActiv cant find the trigger with the Name loaded Hash " +
                                   std::to_string(qsf::StringHash("loaded").getHash()),
                               "SetGlobalTriggerActiv cant find the trigger with the Name nowhere Hash " +
                                   std::to_string(qsf::StringHash("nowhere").getHash())}));
}

TEST_F(GlobalTriggersTest, TriggersAndRecordsAddedSinceAnEarlierLookUpAreFound)
{
    script::MapScript& running = addRecord({"one"}, true);
    // This miss must not be remembered in a way that would hide the trigger pushed next.
    EXPECT_FALSE(script::ScenarioHandler::SetGlobalTriggerActiv("two", true));

    running.script->triggers.push_back(makeTrigger("two", "two", false));
    EXPECT_TRUE(script::ScenarioHandler::SetGlobalTriggerActiv("two", true));
    EXPECT_TRUE(running.script->triggers[1].active);

    // Of two triggers with one global name only the first is switched.
    script::MapScript& later = addRecord({"three", "three"}, true);
    EXPECT_TRUE(script::ScenarioHandler::SetGlobalTriggerActiv("three", true));
    EXPECT_TRUE(later.script->triggers[0].active);
    EXPECT_FALSE(later.script->triggers[1].active);
}

TEST_F(GlobalTriggersTest, WithoutAManagerNothingIsFound)
{
    // With no manager, the searches return a null trigger and false.
    manager.reset();
    EXPECT_EQ(script::ScenarioHandler::FindTriggerByHash(qsf::StringHash("x")).first, nullptr);
    EXPECT_FALSE(script::ScenarioHandler::SetGlobalTriggerActiveByHash(qsf::StringHash("x"), true));
}

} // namespace
