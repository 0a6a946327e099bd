/*
 * Exercises the GUI-sync script records against one running script whose only trigger, "T", is
 * marked MP_GUI_Sync. check builds a condition record from tokens and evaluates it with a copy of
 * "T" as its trigger, returning 1 or 0; run builds an effect record and executes it under a given
 * global hash; sentMessage takes the single outgoing message and decodes it. Condition cases then
 * read the fields of the trigger the script holds, and effect cases read what was sent or written
 * into the script's lists and values.
 */
#include "multiplayer/MultiplayerFixture.h"

#include "multiplayer/ScriptMessage.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"

#include <memory>

namespace
{

using multiplayer_testing::MultiplayerFixture;

// The id reported for no target: an empty target list, or a first target that names no entity, as
// 123 does below while only 7 and 456 are created.
constexpr std::uint64_t NO_TARGET = 0xFFFFFFFFFFFFFFFFull;

// One running script with a trigger "T" whose hash the records below are run for.
class GuiSyncScriptTest : public MultiplayerFixture
{
protected:
    GuiSyncScriptTest()
        : scenario(runScript("InitNewTrigger(\"T\", false, false, MP_GUI_Sync);\n"
                             "{\n"
                             "  InitConditions();\n"
                             "    Always();\n"
                             "}\n"))
    {
        log().clear();
    }

    // The key the records find their trigger by; the read effect finds "T" through it.
    std::uint32_t hash() { return trigger(0, 0).globalHash; }

    // The condition's answer after the record's expected result.
    std::uint32_t check(std::vector<std::string> tokens, bool expected = true)
    {
        std::unique_ptr<script::Condition> record(
            script::ScenarioConditions::CreateCondition(std::move(tokens)));
        EXPECT_NE(record, nullptr);
        // With expected set to false the condition's answer is inverted, which is how the negated
        // case answers 0.
        record->expected = expected;
        // The condition is handed a copy, yet the cases find its writes on trigger(0, 0), so it
        // writes the trigger the script stores rather than the one it is handed.
        script::Trigger copy = trigger(0, 0);
        std::uint32_t counted = 0;
        const std::vector<script::Condition*> records{record.get()};
        return script::ScenarioConditions(&scenario).EvaluateConditions(qsf::Time::ZERO, records, 1, counted,
                                                                        &copy)
                   ? 1u
                   : 0u;
    }

    void run(std::vector<std::string> tokens, std::uint32_t globalHash)
    {
        std::unique_ptr<script::Effect> record(script::ScenarioEffects::CreateEffect(std::move(tokens)));
        ASSERT_NE(record, nullptr);
        script::ScenarioEffects(&scenario).ExecuteEffects(std::vector<script::Effect*>{record.get()},
                                                          globalHash);
    }

    // The one message sent, decoded.
    multiplayer::ScriptMessage sentMessage()
    {
        const auto sent = network().takeOutbox();
        EXPECT_EQ(sent.size(), 1u);
        std::string error;
        // A failed decode fills error and leaves the optional empty; value_or then gives a default
        // message, so the field checks fail instead of the test throwing.
        const auto message = multiplayer::readScriptMessage(
            qsf::game::BitStream(sent.at(0).bytes, sent.at(0).bitLength), error);
        EXPECT_TRUE(message.has_value()) << error;
        return message.value_or(multiplayer::ScriptMessage());
    }

    script::ScenarioHandler& scenario;
};

TEST_F(GuiSyncScriptTest, ConditionWritesCallersAndTargetIntoTheStoredTrigger)
{
    host().getMainMap().createEntityWithId(456);
    host().getMainMap().createEntityWithId(7);
    struct Case
    {
        std::vector<std::string> tokens;
        std::vector<std::uint64_t> callers;
        std::uint64_t target;
        bool negated;
        std::uint32_t answer;
    };
    const Case cases[] = {
        // No lists of those names: the callers empty, the target kept.
        {{"GUISync_SetCallersAndTargetCondition"}, {}, 5, false, 1},
        {{"GUISync_SetCallersAndTargetCondition", "1 2", "7 456"}, {1, 2}, 7, false, 1},
        // Only the first target counts, even when a later one exists.
        {{"GUISync_SetCallersAndTargetCondition", "3", "123 456"}, {3}, NO_TARGET, false, 1},
        // Negated: the fields are written all the same.
        {{"GUISync_SetCallersAndTargetCondition", "4", "456"}, {4}, 456, true, 0},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.tokens.size() > 1 ? testCase.tokens[1] : "defaults");
        // Seeded before each case: the first case shows the target left at 5 when no target list
        // is found, while the callers become an empty list.
        trigger(0, 0).syncTargetId = 5;
        trigger(0, 0).syncCallerIds = {99};
        EXPECT_EQ(check(testCase.tokens, !testCase.negated), testCase.answer);
        EXPECT_EQ(trigger(0, 0).syncCallerIds, testCase.callers);
        EXPECT_EQ(trigger(0, 0).syncTargetId, testCase.target);
    }
}

TEST_F(GuiSyncScriptTest, ConditionWithoutItsTriggerLogsAndDoesNotHold)
{
    std::unique_ptr<script::Condition> record(
        script::ScenarioConditions::CreateCondition({"GUISync_SetCallersAndTargetCondition", "1"}));
    std::uint32_t counted = 0;
    const std::vector<script::Condition*> records{record.get()};
    EXPECT_FALSE(script::ScenarioConditions(&scenario).EvaluateConditions(qsf::Time::ZERO, records, 1,
                                                                          counted, nullptr));
    EXPECT_EQ(logTexts(),
              std::vector<std::string>{
                  "GUISync_SetCallersAndTargetCondition: was not able to find and modify your trigger"});
}

TEST_F(GuiSyncScriptTest, ActivateTriggerOnClientSideSendsThePlayerNumberTruncated)
{
    joinAs(0);
    struct Case
    {
        const char* player;
        std::uint8_t sent;
    };
    // The player token is sent as one byte: 2.9 loses its fraction and goes as 2, -1 goes as 255,
    // and nan as 0.
    const Case cases[] = {{"2.9", 2}, {"-1", 255}, {"0", 0}, {"nan", 0}};
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.player);
        // After the name come trigger "T", the caller list "8 8 9", the target list "Nobody" and
        // the player; the hash given is 0, yet the message carries the hash of "T", so the effect
        // finds the trigger by its name token.
        run({"ActivateTriggerOnClientSide", "T", "8 8 9", "Nobody", testCase.player}, 0);
        // takeOutbox empties the outbox, so each case sees only its own message.
        const multiplayer::ScriptMessage message = sentMessage();
        EXPECT_EQ(message.playerIndex, testCase.sent);
        EXPECT_EQ(message.hash, hash());
        // Repeated callers are all sent; an empty target list sends no target.
        EXPECT_EQ(message.callerIds, (std::vector<std::uint64_t>{8, 8, 9}));
        EXPECT_EQ(message.targetId, NO_TARGET);
    }
}

TEST_F(GuiSyncScriptTest, ActivateTriggerOnClientSideOutsideAHostsSession)
{
    // No session: no handler to send through.
    run({"ActivateTriggerOnClientSide", "T"}, 0);
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Cant send Instructions (GUISYNC)"});

    // A client stays silent.
    joinAs(1);
    log().clear();
    run({"ActivateTriggerOnClientSide", "T"}, 0);
    EXPECT_TRUE(logTexts().empty());
    EXPECT_TRUE(network().takeOutbox().empty());
}

TEST_F(GuiSyncScriptTest, ReadEffectTakesTheFirstTriggerOfThatHashInRecordOrder)
{
    // A second script whose trigger has the same global name, and so the same hash.
    runScript("InitNewTrigger(\"T\", false, false);\n{\n  InitConditions();\n    Always();\n}\n");
    // Only the first script's "T" gets callers, one of them repeated; the second one's {50} must
    // not appear when the lookup goes by record order.
    trigger(0, 0).syncCallerIds = {1, 1, 2};
    trigger(0, 0).syncTargetId = NO_TARGET;
    trigger(0, 0).syncPlayerIndex = 3;
    trigger(1, 0).syncCallerIds = {50};

    run({"GUISync_ReadCallersAndTargetEffect", "C", "Tg", "P"}, hash());
    // The repeated caller 1 is written once: {1, 1, 2} becomes {1, 2}.
    EXPECT_EQ(entityList(scenario, "C"), (std::vector<std::uint64_t>{1, 2}));
    // The no-target id is written into the list as an entry rather than left out.
    EXPECT_EQ(entityList(scenario, "Tg"), std::vector<std::uint64_t>{NO_TARGET});
    EXPECT_EQ(scenario.GetNumericValue("P"), 3.0f);

    // 1234 is no trigger's hash, so the effect logs once.
    run({"GUISync_ReadCallersAndTargetEffect", "C"}, 1234);
    EXPECT_EQ(countLogLines("GUISync_ReadCallersAndTargetEffect: cant find the trigger"), 1u);
}

} // namespace
