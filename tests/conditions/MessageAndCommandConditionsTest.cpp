/*
 * Tests the conditions fed by the scenario message receiver: selection changes, spawned units,
 * equipment use and trigger activations. It also tests the mouse-click command conditions, the
 * local player index and string matching. Messages emitted here reach a condition only after
 * latch, and the next latch drops them again. CommandConditionsTest adds a MapScriptManager whose
 * command list the Start and End conditions fill, and EndMouseClickCommand also consumes
 * command-used messages. SessionAndTextConditionsTest uses the plain fixture without a receiver.
 */
#include "ConditionsFixture.h"

#include "em5/component/CommandableComponent.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/MouseClickCommandState.h"

#include <memory>
#include <string>
#include <vector>

namespace conditions_testing
{
namespace
{

using Ids = std::vector<std::uint64_t>;

// The fixture's handler is registered with a receiver; `latch` moves its window on,
// as an update of a running script does.
class MessageConditionsTest : public ConditionsFixture
{
protected:
    // The receiver must exist before the handler can be registered with it; events emitted before
    // registration are not kept for this handler.
    MessageConditionsTest()
    {
        script::ScenarioMessageReciever::CreateInstance();
        script::gScenarioMessageReciever->RegisterScenarioHandler(&handler);
    }
    // withoutReciever nulls the global, and deleting a null pointer does nothing, so this
    // destructor is harmless after it.
    ~MessageConditionsTest() override { delete script::gScenarioMessageReciever; }

    // Moves all three windows the conditions here read: spawns with equipment uses, selection
    // changes and trigger activations.
    void latch()
    {
        script::gScenarioMessageReciever->LatchSpawnAndEquipmentEvents(&handler);
        script::gScenarioMessageReciever->LatchSelectionChanged(&handler);
        script::gScenarioMessageReciever->LatchTriggerActivations(&handler);
    }
    // Two-filter form. With an empty name the message carries no parameters at all.
    void emit(std::uint32_t messageId, std::uint64_t filter1, std::uint64_t filter2,
              const std::string& name = "", const std::string& value = "")
    {
        qsf::MessageParameters parameters;
        if (!name.empty())
        {
            parameters.setParameter<std::string>(name, value);
        }
        host().getMessageSystem().emitMessage(qsf::MessageConfiguration(messageId, filter1, filter2),
                                              parameters);
    }
    void emit(std::uint32_t messageId, std::uint64_t filter, const std::string& name = "",
              const std::string& value = "")
    {
        qsf::MessageParameters parameters;
        if (!name.empty())
        {
            parameters.setParameter<std::string>(name, value);
        }
        host().getMessageSystem().emitMessage(qsf::MessageConfiguration(messageId, filter), parameters);
    }
    // Caller and target travel as filters 1 and 2, and the equipment text travels in the Message
    // parameter.
    void useEquipment(std::uint64_t caller, std::uint64_t target, const std::string& message)
    {
        emit(qsf::StringHash("script::UseEquipment"), caller, target, "Message", message);
    }
    // A unit made from the prefab, of the order info when one is named.
    std::uint64_t addUnit(const std::string& prefab, const std::string& orderInfo = "")
    {
        qsf::Entity& entity = addEntity();
        // The base prefab is the path UnitSpawned's filter compares against, such as
        // "demo/prefab/palm".
        entity.getComponent<qsf::MetadataComponent>()->setBasePrefab(qsf::AssetProxy(prefab));
        if (!orderInfo.empty())
        {
            // The order info is added to the game's manager and its hash set as the unit type, so
            // the filter "RTW" can match the medic.
            em5::Game::getInstance()->getOrderInfoManager().addOrderInfo(orderInfo);
            entity.createComponent<em5::CommandableComponent>()->setUnitType(qsf::StringHash(orderInfo));
        }
        return entity.getId();
    }
    // Also exercised by a later test's constructor-free path: conditions must cope with the global
    // being null.
    void withoutReciever()
    {
        delete script::gScenarioMessageReciever;
        script::gScenarioMessageReciever = nullptr;
    }
};

// Two changes before a latch count as one. The negated record shows the change is visible for
// exactly one window: 0 after the first latch, 1 after the next.
TEST_F(MessageConditionsTest, UnitSelectionChangedHoldsForTheUpdateAfterAChange)
{
    EXPECT_FALSE(holds({"UnitSelectionChanged"}));
    emit(em5::Messages::EM5_CHANGE_SELECTION, 0);
    emit(em5::Messages::EM5_CHANGE_SELECTION, 0);
    EXPECT_FALSE(holds({"UnitSelectionChanged"}));
    latch();
    const auto negated = create({"UnitSelectionChanged"});
    negated->expected = false;
    EXPECT_TRUE(holds({"UnitSelectionChanged"}));
    EXPECT_EQ(check(*negated), 0u);
    latch();
    EXPECT_FALSE(holds({"UnitSelectionChanged"}));
    EXPECT_EQ(check(*negated), 1u);
}

TEST_F(MessageConditionsTest, UnitSpawnedFiltersByPrefabOrOrderInfo)
{
    const std::uint64_t palm = addUnit("demo/prefab/palm");
    const std::uint64_t medic = addUnit("demo/prefab/medic", "RTW");
    // Created on the map directly, without the metadata component addUnit sets up.
    const std::uint64_t bare = host().getMainMap().createEntity().getId();
    for (const std::uint64_t id : {palm, medic, bare, std::uint64_t(4711)})
    {
        emit(em5::Messages::EM5_SPAWN_ENTITY, id);
    }
    // Before any latch nothing is seen, yet the default output list EntitiesToCheck is still
    // emptied of its 99.
    setList("EntitiesToCheck", {99});
    EXPECT_FALSE(holds({"UnitSpawned"}));
    EXPECT_EQ(list("EntitiesToCheck"), Ids{});
    latch();
    struct Case
    {
        std::string filter;
        bool holds;
        Ids listed;
    };
    const Case cases[] = {
        // Without a metadata component or an entity a spawned id never counts.
        {"", true, {palm, medic}}, {"demo/prefab/palm", true, {palm}},
        {"RTW", true, {medic}},    {"demo/prefab/medic", true, {medic}},
        {"rtw", false, {}},
    };
    for (const Case& testCase : cases)
    {
        // Seeding {1, 2} shows that each check replaces the output list rather than appending to
        // it, even when nothing matches ("rtw" gives an empty list).
        setList("spawned", {1, 2});
        EXPECT_EQ(holds({"UnitSpawned", "spawned", testCase.filter}), testCase.holds) << testCase.filter;
        EXPECT_EQ(list("spawned"), testCase.listed) << testCase.filter;
    }
    // The next latch drops the four spawns, so even the empty filter finds nothing.
    latch();
    EXPECT_FALSE(holds({"UnitSpawned", "spawned", ""}));
}

TEST_F(MessageConditionsTest, UseEquipmentActionMessageSendWritesCallersAndTargets)
{
    useEquipment(5, 9, "axe1");
    useEquipment(6, 10, "axe1");
    useEquipment(7, 11, "axe2");
    latch();
    setList("callers", {1});
    setList("targets", {2});
    // Only the two axe1 events match. Their callers 5 and 6 and targets 9 and 10 replace the
    // seeded 1 and 2.
    EXPECT_TRUE(holds({"UseEquipmentActionMessageSend", "axe1", "callers", "targets"}));
    EXPECT_EQ(list("callers"), (Ids{5, 6}));
    EXPECT_EQ(list("targets"), (Ids{9, 10}));

    // With the defaults callers and targets end in one list.
    EXPECT_TRUE(holds({"UseEquipmentActionMessageSend", "axe2"}));
    // Both default list names are EntityList(out), so the one event gives its caller then its
    // target: 7, 11.
    EXPECT_EQ(list("EntityList(out)"), (Ids{7, 11}));

    // No event with that message: both lists stay as they are.
    EXPECT_FALSE(holds({"UseEquipmentActionMessageSend", "axe", "callers", "targets"}));
    EXPECT_EQ(list("callers"), (Ids{5, 6}));
    EXPECT_EQ(list("targets"), (Ids{9, 10}));
}

TEST_F(MessageConditionsTest, ScenarioActivateTriggerMessageArrivedListsTheUnitsOfTheCurrentMessages)
{
    handler.SetStringVariable("guid", "door-guid");
    // The filter is the hash of the guid text, so the condition matches by hashing its argument,
    // or the string variable that argument resolves to.
    emit(qsf::StringHash("Scenario::TriggerActivator"), qsf::StringHash("door-guid"), "units", "12,34");
    latch();
    // A guid with no activation empties the output list and answers false.
    EXPECT_FALSE(holds({"ScenarioActivateTriggerMessageArrived", "other-guid", "units"}));
    EXPECT_EQ(list("units"), Ids{});
    EXPECT_TRUE(holds({"ScenarioActivateTriggerMessageArrived", "svar(guid", "units"}));
    EXPECT_EQ(list("units"), (Ids{12, 34}));
    latch();
    // Nothing arrived, but the list still held units: it is emptied, and the answer is false.
    EXPECT_FALSE(holds({"ScenarioActivateTriggerMessageArrived", "door-guid", "units"}));
    EXPECT_EQ(list("units"), Ids{});
}

// Without a receiver every condition answers false. UseEquipmentActionMessageSend leaves its list
// at {3}, while UnitSpawned and ScenarioActivateTriggerMessageArrived empty their default lists.
TEST_F(MessageConditionsTest, WithoutARecieverNothingHasArrived)
{
    useEquipment(5, 9, "Message");
    emit(em5::Messages::EM5_CHANGE_SELECTION, 0);
    latch();
    withoutReciever();
    setList("EntityList(out)", {3});
    setList("EntitiesToCheck", {3});
    setList("MyUnitList", {3});
    EXPECT_FALSE(holds({"UnitSelectionChanged"}));
    EXPECT_FALSE(holds({"UseEquipmentActionMessageSend"}));
    EXPECT_EQ(list("EntityList(out)"), Ids{3});
    EXPECT_FALSE(holds({"UnitSpawned"}));
    EXPECT_EQ(list("EntitiesToCheck"), Ids{});
    EXPECT_FALSE(holds({"ScenarioActivateTriggerMessageArrived"}));
    EXPECT_EQ(list("MyUnitList"), Ids{});
}

// Adds a MapScriptManager for the command conditions and helpers to read its entries and to emit
// command-used messages.
class CommandConditionsTest : public MessageConditionsTest
{
protected:
    // The manager's entry for the command; null when it has none.
    const script::MouseClickCommandState* state(const std::string& name) const
    {
        // Linear search by exact command name; the first entry with that name wins.
        for (const script::MouseClickCommandState* entry : manager.mouseClickCommandStates)
        {
            if (entry->commandName == name)
            {
                return entry;
            }
        }
        return nullptr;
    }
    void useCommand(const std::string& name)
    {
        // The command travels as the hash of its name in filter 1, and the receiver matches it
        // against the name given in the condition.
        emit(qsf::StringHash("script::CommandUsed"), qsf::StringHash(name));
    }

    script::MapScriptManager manager{false};
};

// Start records the command with priority 0, the given icon and not armed, and holds. The negated
// line without an icon still counts 0, so it held again.
TEST_F(CommandConditionsTest, StartMouseClickCommandListsTheCommandWithItsIcon)
{
    EXPECT_TRUE(holds({"StartMouseClickCommand", "Chop", "axe_cursor"}));
    ASSERT_NE(state("Chop"), nullptr);
    EXPECT_EQ(state("Chop")->priority, 0.0f);
    EXPECT_EQ(state("Chop")->mouseIcon, "axe_cursor");
    EXPECT_FALSE(state("Chop")->armed);
    const auto negated = create({"StartMouseClickCommand", "Chop"});
    negated->expected = false;
    EXPECT_EQ(check(*negated), 0u);
}

TEST_F(CommandConditionsTest, EndMouseClickCommandArmsEveryEvaluationAndAnswersOncePerUse)
{
    handler.SetNumericVariable("prio", 150.0f);
    EXPECT_TRUE(holds({"StartMouseClickCommand", "Chop", "axe_cursor"}));
    const auto end = create({"EndMouseClickCommand", "Chop", "prio"});
    // Every evaluation without a pending use arms the command and resets its priority to the value
    // of prio, 150.
    for (int frame = 0; frame < 2; ++frame)
    {
        EXPECT_EQ(check(*end), 0u);
        EXPECT_EQ(state("Chop")->priority, 150.0f);
        EXPECT_TRUE(state("Chop")->armed);
    }
    useCommand("Chop");
    useCommand("Chop");
    // Two uses before one check give a single 1. On that check the priority drops to 0 while the
    // command stays armed.
    EXPECT_EQ(check(*end), 1u);
    EXPECT_EQ(state("Chop")->priority, 0.0f);
    EXPECT_TRUE(state("Chop")->armed);
    // Both uses were taken at once.
    EXPECT_EQ(check(*end), 0u);
    // The following check restores the priority from prio.
    EXPECT_EQ(state("Chop")->priority, 150.0f);
}

TEST_F(CommandConditionsTest, EndMouseClickCommandWithoutARecieverStillArmsTheCommand)
{
    withoutReciever();
    const auto end = create({"EndMouseClickCommand", "Chop", "7"});
    // The first call only lists the command; later ones arm it with its priority.
    EXPECT_EQ(check(*end), 0u);
    EXPECT_EQ(check(*end), 0u);
    ASSERT_NE(state("Chop"), nullptr);
    // A literal "7" is taken as the priority.
    EXPECT_EQ(state("Chop")->priority, 7.0f);
    EXPECT_TRUE(state("Chop")->armed);
}

using SessionAndTextConditionsTest = ConditionsFixture;

// With no operator the index is compared for equality with 0 by default. "1" changes the value,
// and "0" ">" holds for index 1. "0" "!=" fails for index 0, and "index" does not hold for index
// 2.
TEST_F(SessionAndTextConditionsTest, GetLocalPlayerIdComparesTheLocalPlayersIndex)
{
    struct Case
    {
        std::uint32_t localIndex;
        std::vector<std::string> tokens;
        bool holds;
    };
    const Case cases[] = {
        {0, {"GetLocalPlayerId"}, true},
        {1, {"GetLocalPlayerId"}, false},
        {1, {"GetLocalPlayerId", "1"}, true},
        {1, {"GetLocalPlayerId", "0", ">"}, true},
        {0, {"GetLocalPlayerId", "0", "!="}, false},
        {2, {"GetLocalPlayerId", "index", "=="}, false},
    };
    for (const Case& testCase : cases)
    {
        em5::Game::getInstance()->getPlayerManager()->setLocalPlayer(testCase.localIndex);
        EXPECT_EQ(holds(testCase.tokens), testCase.holds)
            << testCase.localIndex << " " << testCase.tokens.size();
    }
    // A session without a local player has no index to match.
    em5::Game::getInstance()->getPlayerManager()->removeLocalPlayer();
    // With no local player the plain line fails, yet its negation counts 1. Without a player
    // manager the plain line still answers false.
    EXPECT_FALSE(holds({"GetLocalPlayerId"}));
    const auto negated = create({"GetLocalPlayerId"});
    negated->expected = false;
    EXPECT_EQ(check(*negated), 1u);
    em5::Game::getInstance()->setPlayerManagerPresent(false);
    EXPECT_FALSE(holds({"GetLocalPlayerId"}));
}

// Both texts are resolved first, so "svar(" names a string variable. The second is then searched
// in the first, case sensitively, and the empty text is always found. A third token "true" asks
// for equality instead, so "master" alone then fails. A line without arguments is false.
TEST_F(SessionAndTextConditionsTest, StringVarMatchsStringComparesOrSearchesTheResolvedTexts)
{
    handler.SetStringVariable("name", "Harbour master");
    handler.SetStringVariable("part", "master");
    struct Case
    {
        std::vector<std::string> tokens;
        bool holds;
    };
    const Case cases[] = {
        {{"StringVarMatchsString", "svar(name", "master"}, true},
        {{"StringVarMatchsString", "svar(name", "svar(part"}, true},
        {{"StringVarMatchsString", "svar(name", "Master"}, false},
        {{"StringVarMatchsString", "svar(name", ""}, true},
        {{"StringVarMatchsString", "svar(name", "master", "true"}, false},
        {{"StringVarMatchsString", "svar(name", "Harbour master", "true"}, true},
        // A text that is no string-variable reference is compared itself.
        {{"StringVarMatchsString", "name", "name", "true"}, true},
        {{"StringVarMatchsString"}, false},
    };
    for (const Case& testCase : cases)
    {
        EXPECT_EQ(holds(testCase.tokens), testCase.holds)
            << testCase.tokens.size() << " " << testCase.tokens.back();
    }
}

} // namespace
} // namespace conditions_testing
