/*
 * Tests ScenarioMessageReciever directly. It listens to seven messages and keeps, per registered
 * handler, windows of spawns, equipment uses, selection changes and trigger activations, which
 * each handler's latch moves on. Used commands form one pool consumed once for everyone, and
 * hotkey states are kept only for registered names. The fixture creates the receiver before
 * starting two handlers on empty scripts, so both get registered. frame() updates them, and
 * malformed messages are logged and dropped.
 */
#include "testing/HostFixture.h"

#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

#include <iterator>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace
{

using Ids = std::vector<std::uint64_t>;
using script::gScenarioMessageReciever;

// A game with a receiver and two running handlers of empty scripts, each updated by
// ticking REALTIME_GUI_DEBUG.
class MessageRecieverTest : public host::testing::HostFixture
{
protected:
    // The receiver is created before StartScript; a script started earlier is not registered, as a
    // later test shows. The log is cleared so that each test sees only its own lines.
    MessageRecieverTest()
    {
        host().setMode(qsf::HostMode::GAME);
        script::ScenarioMessageReciever::CreateInstance();
        for (auto& running : handlers)
        {
            running.handler.SetScript(&running.script);
            running.handler.StartScript(0);
        }
        log().clear();
    }
    ~MessageRecieverTest() override { delete gScenarioMessageReciever; }

    script::ScenarioMessageReciever& reciever() { return *gScenarioMessageReciever; }
    script::ScenarioHandler* first() { return &handlers[0].handler; }
    script::ScenarioHandler* second() { return &handlers[1].handler; }
    // One update of every running handler: each latches, then evaluates.
    void frame() { tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(100)); }

    void emit(std::uint32_t messageId, const std::vector<std::uint64_t>& filters,
              qsf::MessageParameters parameters = {})
    {
        // Zero filters keep the bare configuration, and one or two pick the matching constructor.
        // A longer list also falls to the default and is sent without filters.
        qsf::MessageConfiguration configuration(messageId);
        switch (filters.size())
        {
        case 1:
            configuration = qsf::MessageConfiguration(messageId, filters[0]);
            break;
        case 2:
            configuration = qsf::MessageConfiguration(messageId, filters[0], filters[1]);
            break;
        default:
            break;
        }
        host().getMessageSystem().emitMessage(configuration, parameters);
    }
    static qsf::MessageParameters text(const std::string& name, const std::string& value)
    {
        qsf::MessageParameters parameters;
        parameters.setParameter<std::string>(name, value);
        return parameters;
    }
    void spawn(std::uint64_t id) { emit(em5::Messages::EM5_SPAWN_ENTITY, {id}); }
    // The id text travels as its hash in filter 1 and the unit list as comma-separated text.
    void activate(const std::string& idText, const std::string& units)
    {
        emit(qsf::StringHash("Scenario::TriggerActivator"), {qsf::StringHash(idText)}, text("units", units));
    }
    void useEquipment(std::uint64_t caller, std::uint64_t target, const std::string& message)
    {
        emit(qsf::StringHash("script::UseEquipment"), {caller, target}, text("Message", message));
    }
    // Filter 1 carries the state, 1 for pressed and 0 for released.
    void hotkey(const std::string& name, std::uint64_t pressed)
    {
        emit(qsf::StringHash("SCENARIO::HotkeyMessage"), {pressed}, text("hotkey", name));
    }

    // script is declared before handler, so it is built first and destroyed last; the handler
    // holds a pointer to it from SetScript.
    struct Running
    {
        script::Script script;
        script::ScenarioHandler handler;
    };
    Running handlers[2];
};

// The counts are taken with the fixture's receiver present. A second CreateInstance leaves the
// count unchanged, and deleting removes exactly one listener from each of the seven messages and
// nulls the global.
TEST_F(MessageRecieverTest, ListensToItsSevenMessagesUntilItIsDeleted)
{
    const std::uint32_t ids[] = {
        qsf::StringHash("script::UseEquipment"),   qsf::StringHash("script::CommandUsed"),
        em5::Messages::EM5_SPAWN_ENTITY,           em5::Messages::EM5_CHANGE_SELECTION,
        em5::Messages::EM5_ACTION_SPEAK_TO_PERSON, qsf::StringHash("Scenario::TriggerActivator"),
        qsf::StringHash("SCENARIO::HotkeyMessage")};
    // The game listens to some of them itself (its command window to the selection).
    std::vector<std::size_t> withReciever;
    for (const std::uint32_t id : ids)
    {
        withReciever.push_back(host().getMessageSystem().getRegistrationCount(id));
    }
    script::ScenarioMessageReciever::CreateInstance();
    EXPECT_EQ(host().getMessageSystem().getRegistrationCount(ids[0]), withReciever[0]);

    delete gScenarioMessageReciever;
    EXPECT_EQ(gScenarioMessageReciever, nullptr);
    for (std::size_t index = 0; index < std::size(ids); ++index)
    {
        EXPECT_EQ(host().getMessageSystem().getRegistrationCount(ids[index]), withReciever[index] - 1)
            << ids[index];
    }
}

// Spawns become visible only after the frame latches them. Both handlers then see 11 and 12, and
// the next frame empties both.
TEST_F(MessageRecieverTest, EveryHandlerSeesASpawnForOneUpdate)
{
    spawn(11);
    spawn(12);
    EXPECT_TRUE(reciever().GetSpawnedEntities(first()).empty());
    frame();
    EXPECT_EQ(reciever().GetSpawnedEntities(first()), (Ids{11, 12}));
    EXPECT_EQ(reciever().GetSpawnedEntities(second()), (Ids{11, 12}));
    // Asking does not consume.
    EXPECT_EQ(reciever().GetSpawnedEntities(first()), (Ids{11, 12}));
    frame();
    EXPECT_TRUE(reciever().GetSpawnedEntities(first()).empty());
    EXPECT_TRUE(reciever().GetSpawnedEntities(second()).empty());
}

// Each handler sees what arrived between its last two latches. First latched after 1, so it has
// {1}. Second latched after 2, so it has {1, 2}. First latches again and has only {2}.
TEST_F(MessageRecieverTest, EachHandlersWindowRunsBetweenItsOwnLatches)
{
    spawn(1);
    reciever().LatchSpawnAndEquipmentEvents(first());
    spawn(2);
    reciever().LatchSpawnAndEquipmentEvents(second());
    EXPECT_EQ(reciever().GetSpawnedEntities(first()), Ids{1});
    EXPECT_EQ(reciever().GetSpawnedEntities(second()), (Ids{1, 2}));
    reciever().LatchSpawnAndEquipmentEvents(first());
    EXPECT_EQ(reciever().GetSpawnedEntities(first()), Ids{2});
}

// Two changes within one window read as a single true, and the next frame clears it.
TEST_F(MessageRecieverTest, ASelectionChangeIsSeenForOneUpdate)
{
    emit(em5::Messages::EM5_CHANGE_SELECTION, {});
    emit(em5::Messages::EM5_CHANGE_SELECTION, {});
    EXPECT_FALSE(reciever().HasSelectionChanged(first()));
    frame();
    EXPECT_TRUE(reciever().HasSelectionChanged(first()));
    EXPECT_TRUE(reciever().HasSelectionChanged(second()));
    frame();
    EXPECT_FALSE(reciever().HasSelectionChanged(first()));
}

// One consume takes every use of that name at once, even though Extinguish arrived twice. The
// names are hashed, so "extinguish" does not match.
TEST_F(MessageRecieverTest, AUsedCommandIsConsumedOnceForAllHandlers)
{
    const std::uint32_t commandUsed = qsf::StringHash("script::CommandUsed");
    emit(commandUsed, {qsf::StringHash("Extinguish")});
    emit(commandUsed, {qsf::StringHash("Rescue")});
    emit(commandUsed, {qsf::StringHash("Extinguish")});
    EXPECT_TRUE(reciever().ConsumeCommandUsed("Extinguish"));
    EXPECT_FALSE(reciever().ConsumeCommandUsed("Extinguish"));
    EXPECT_FALSE(reciever().ConsumeCommandUsed("extinguish"));
    EXPECT_TRUE(reciever().ConsumeCommandUsed("Rescue"));
}

// The text is split at commas, and pieces that are empty or not numeric are dropped, including "
// 34" with its leading space. The largest 64-bit value is kept. The frame in each round drops the
// previous case's units.
TEST_F(MessageRecieverTest, TriggerActivatorUnitsAreParsedFromTheText)
{
    struct Case
    {
        const char* units;
        Ids ids;
    };
    const Case cases[] = {
        {"12,abc,,34", {12, 34}},
        {"12, 34", {12}},
        {"12", {12}},
        {"", {}},
        {"x", {}},
        {",,", {}},
        {"18446744073709551615", {18446744073709551615u}},
    };
    for (const Case& c : cases)
    {
        activate("GUID", c.units);
        frame();
        EXPECT_EQ(reciever().GetTriggerActivatorUnits(first(), "GUID"), c.ids) << c.units;
    }
}

// Units are gathered per id in arrival order: A gives 1, 2, 4. A message without units text adds
// nothing and logs nothing.
TEST_F(MessageRecieverTest, TriggerActivatorUnitsAreGatheredPerIdAndWithoutUnitsText)
{
    activate("A", "1,2");
    activate("B", "3");
    activate("A", "4");
    emit(qsf::StringHash("Scenario::TriggerActivator"), {qsf::StringHash("A")});
    frame();
    EXPECT_EQ(reciever().GetTriggerActivatorUnits(first(), "A"), (Ids{1, 2, 4}));
    EXPECT_EQ(reciever().GetTriggerActivatorUnits(second(), "B"), Ids{3});
    EXPECT_TRUE(reciever().GetTriggerActivatorUnits(first(), "C").empty());
    EXPECT_TRUE(logTexts().empty());
}

// The equipment text must match exactly, so "Axe1" finds nothing, and the next frame drops the
// events.
TEST_F(MessageRecieverTest, UseEquipmentMessagesAreMatchedExactly)
{
    useEquipment(1, 2, "axe1");
    useEquipment(3, 4, "axe2");
    useEquipment(5, 6, "axe1");
    frame();
    const auto [callers, targets] = reciever().GetUseEquipmentEvents("axe1", first());
    EXPECT_EQ(callers, (Ids{1, 5}));
    EXPECT_EQ(targets, (Ids{2, 6}));
    EXPECT_TRUE(reciever().GetUseEquipmentEvents("Axe1", second()).first.empty());
    frame();
    EXPECT_TRUE(reciever().GetUseEquipmentEvents("axe1", first()).first.empty());
}

TEST_F(MessageRecieverTest, AUseEquipmentMessageWithoutTextHasAnEmptyMessage)
{
    emit(qsf::StringHash("script::UseEquipment"), {7, 8});
    frame();
    // A message without the Message parameter is kept under the empty text.
    EXPECT_EQ(reciever().GetUseEquipmentEvents("", first()).first, Ids{7});
}

// The message is re-emitted as script::UseEquipment with PersonId as filter 1 and PolicemanId as
// filter 2. The person therefore becomes the caller and the policeman the target.
TEST_F(MessageRecieverTest, SpeakingToAPersonBecomesAUseEquipmentMessageWithCallerAndTargetSwapped)
{
    qsf::MessageParameters parameters;
    parameters.setParameter<std::uint64_t>("PolicemanId", 5);
    parameters.setParameter<std::uint64_t>("PersonId", 9);
    emit(em5::Messages::EM5_ACTION_SPEAK_TO_PERSON, {}, parameters);

    const auto& sent = host().getMessageSystem().getEmittedMessages().back();
    EXPECT_EQ(sent.configuration.getMessageId(), qsf::StringHash("script::UseEquipment"));
    EXPECT_EQ(sent.configuration.getFilters(), (Ids{9, 5}));
    std::string message;
    EXPECT_TRUE(sent.parameters.getParameter("Message", message));
    EXPECT_EQ(message, "SpeakToPerson1");

    frame();
    const auto [callers, targets] = reciever().GetUseEquipmentEvents("SpeakToPerson1", first());
    EXPECT_EQ(callers, Ids{9});
    EXPECT_EQ(targets, Ids{5});
    EXPECT_TRUE(reciever().GetUseEquipmentEvents("speaktoperson1", first()).first.empty());
}

// A press before registration is lost. Registering again keeps the state, and frames do not reset
// it. Only a release of the same case-sensitive name clears it, and an unknown name reads false.
TEST_F(MessageRecieverTest, HotkeysAreRegisteredOnceAndStayPressedUntilReleased)
{
    hotkey("B", 1);
    reciever().RegisterHotkey("B");
    EXPECT_FALSE(reciever().GetHotkeyState("B"));
    hotkey("B", 1);
    EXPECT_TRUE(reciever().GetHotkeyState("B"));
    // Registering again keeps the state.
    reciever().RegisterHotkey("B");
    EXPECT_TRUE(reciever().GetHotkeyState("B"));
    frame();
    EXPECT_TRUE(reciever().GetHotkeyState("B"));
    hotkey("b", 0);
    EXPECT_TRUE(reciever().GetHotkeyState("B"));
    hotkey("B", 0);
    EXPECT_FALSE(reciever().GetHotkeyState("B"));
    EXPECT_FALSE(reciever().GetHotkeyState("Unknown"));
}

// Each malformed message gives exactly one log line and changes no state. Parameters of type int
// count as missing, so wrongType is rejected like onlyPoliceman.
TEST_F(MessageRecieverTest, MessagesWithoutWhatTheirHandlerReadsAreIgnoredWithALogLine)
{
    struct Case
    {
        std::uint32_t messageId;
        std::vector<std::uint64_t> filters;
        qsf::MessageParameters parameters;
        std::string logLine;
    };
    qsf::MessageParameters onlyPoliceman;
    onlyPoliceman.setParameter<std::uint64_t>("PolicemanId", 5);
    qsf::MessageParameters wrongType;
    wrongType.setParameter<int>("PolicemanId", 5);
    wrongType.setParameter<int>("PersonId", 9);
    const std::string ignored = " is ignored";
    const Case cases[] = {
        {qsf::StringHash("script::UseEquipment"),
         {1},
         text("Message", "axe1"),
         "ScenarioMessageReciever: script::UseEquipment without filter 2" + ignored},
        {qsf::StringHash("script::CommandUsed"),
         {},
         {},
         "ScenarioMessageReciever: script::CommandUsed without filter 1" + ignored},
        {em5::Messages::EM5_SPAWN_ENTITY,
         {},
         {},
         "ScenarioMessageReciever: em5::Messages::EM5_SPAWN_ENTITY without filter 1" + ignored},
        {qsf::StringHash("Scenario::TriggerActivator"),
         {},
         text("units", "3"),
         "ScenarioMessageReciever: Scenario::TriggerActivator without filter 1" + ignored},
        {qsf::StringHash("SCENARIO::HotkeyMessage"),
         {},
         text("hotkey", "B"),
         "ScenarioMessageReciever: SCENARIO::HotkeyMessage without filter 1" + ignored},
        {em5::Messages::EM5_ACTION_SPEAK_TO_PERSON,
         {},
         onlyPoliceman,
         "ScenarioMessageReciever: em5::Messages::EM5_ACTION_SPEAK_TO_PERSON without the parameters "
         "PolicemanId "
         "and PersonId" +
             ignored},
        {em5::Messages::EM5_ACTION_SPEAK_TO_PERSON,
         {},
         wrongType,
         "ScenarioMessageReciever: em5::Messages::EM5_ACTION_SPEAK_TO_PERSON without the parameters "
         "PolicemanId "
         "and PersonId" +
             ignored},
    };
    reciever().RegisterHotkey("B");
    hotkey("B", 1);
    for (const Case& c : cases)
    {
        log().clear();
        const std::size_t sent = host().getMessageSystem().getEmittedMessages().size();
        emit(c.messageId, c.filters, c.parameters);
        EXPECT_EQ(logTexts(), std::vector<std::string>{c.logLine});
        // Nothing was passed on.
        EXPECT_EQ(host().getMessageSystem().getEmittedMessages().size(), sent + 1);
    }
    frame();
    EXPECT_TRUE(reciever().GetUseEquipmentEvents("axe1", first()).first.empty());
    EXPECT_FALSE(reciever().ConsumeCommandUsed(""));
    EXPECT_TRUE(reciever().GetSpawnedEntities(first()).empty());
    EXPECT_TRUE(reciever().GetTriggerActivatorUnits(first(), "").empty());
    // The malformed hotkey message did not release the B pressed before the loop.
    EXPECT_TRUE(reciever().GetHotkeyState("B"));
}

TEST_F(MessageRecieverTest, ADestroyedHandlersListenersAreDroppedBeforeANewHandlerTakesItsPlace)
{
    // The later handler is built where the earlier one stood, so the two share an address.
    alignas(script::ScenarioHandler) unsigned char storage[sizeof(script::ScenarioHandler)];
    auto* earlier = new (storage) script::ScenarioHandler();
    reciever().RegisterScenarioHandler(earlier);
    spawn(21);
    activate("GUID", "21");
    emit(em5::Messages::EM5_CHANGE_SELECTION, {});
    // Destroyed by hand because it was built with placement new. Destruction unregisters the
    // handler from the receiver.
    earlier->~ScenarioHandler();
    EXPECT_FALSE(reciever().IsRegistered(earlier));

    auto* later = new (storage) script::ScenarioHandler();
    ASSERT_EQ(static_cast<void*>(later), static_cast<void*>(storage));
    // The new handler is not registered and sees none of the spawn, activation or selection change
    // kept for the old one at the same address.
    EXPECT_FALSE(reciever().IsRegistered(later));
    reciever().LatchSpawnAndEquipmentEvents(later);
    reciever().LatchSelectionChanged(later);
    reciever().LatchTriggerActivations(later);
    EXPECT_TRUE(reciever().GetSpawnedEntities(later).empty());
    EXPECT_FALSE(reciever().HasSelectionChanged(later));
    EXPECT_TRUE(reciever().GetTriggerActivatorUnits(later, "GUID").empty());
    later->~ScenarioHandler();

    // The running handlers keep theirs.
    frame();
    EXPECT_EQ(reciever().GetSpawnedEntities(first()), Ids{21});
}

// Registering the same handler again adds a second set of listeners, so each event is recorded
// twice for it: {1, 1} against {1}.
TEST_F(MessageRecieverTest, AHandlerRegisteredTwiceHasTwoListenersOfEachKind)
{
    reciever().RegisterScenarioHandler(first());
    useEquipment(1, 2, "axe1");
    frame();
    EXPECT_EQ(reciever().GetUseEquipmentEvents("axe1", first()).first, (Ids{1, 1}));
    EXPECT_EQ(reciever().GetUseEquipmentEvents("axe1", second()).first, Ids{1});
}

// A handler started while no receiver existed is never registered and sees no events. The command
// pool is not per handler, though, so Cmd can still be consumed.
TEST_F(MessageRecieverTest, AScriptStartedBeforeTheRecieverExistsSeesNoMessagesButCanUseCommands)
{
    delete gScenarioMessageReciever;
    script::Script script;
    script::ScenarioHandler early;
    early.SetScript(&script);
    early.StartScript(0);
    script::ScenarioMessageReciever::CreateInstance();
    spawn(3);
    emit(em5::Messages::EM5_CHANGE_SELECTION, {});
    emit(qsf::StringHash("script::CommandUsed"), {qsf::StringHash("Cmd")});
    frame();
    EXPECT_FALSE(reciever().IsRegistered(&early));
    EXPECT_TRUE(reciever().GetSpawnedEntities(&early).empty());
    EXPECT_FALSE(reciever().HasSelectionChanged(&early));
    EXPECT_TRUE(reciever().ConsumeCommandUsed("Cmd"));
}

// In editor mode a frame latches trigger activations only, so the spawn of 4 is never seen.
TEST_F(MessageRecieverTest, TheEditorLatchesOnlyTriggerActivations)
{
    host().setMode(qsf::HostMode::EDITOR);
    spawn(4);
    activate("GUID", "4");
    frame();
    EXPECT_TRUE(reciever().GetSpawnedEntities(first()).empty());
    EXPECT_EQ(reciever().GetTriggerActivatorUnits(first(), "GUID"), Ids{4});
}

} // namespace
