/*
 * Tests how a `message` line of an input script is read by readInputScript and played by
 * InputPlayer on the fixture's host. A line must emit one message with the expected id, filters
 * and parameters, and show itself as one [INPUT] line. A second test checks that an exception
 * thrown while a line is applied comes out as InputLineError, naming the line.
 */
#include "testing/HostFixture.h"

#include "runner/InputScript.h"

#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"
#include "qsf/message/MessageProxy.h"

#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

using InputMessageTest = host::testing::HostFixture;

// A message line sends its message with the filters in order and the parameters it names,
// and shows itself as an [INPUT] line.
TEST_F(InputMessageTest, AMessageLineSendsItsFiltersAndNamedParameters)
{
    // The words after "message", with the id, the filters in order, and the text and number
    // parameters expected from them.
    struct Case
    {
        std::string words;
        std::uint32_t id;
        std::vector<std::uint64_t> filters;
        std::vector<std::pair<std::string, std::string>> texts;
        std::vector<std::pair<std::string, std::uint64_t>> ids;
    };
    // Shows that a filter as large as 2^64 - 1 is read whole.
    const std::uint64_t largest = std::numeric_limits<std::uint64_t>::max();
    // Names outside em5::Messages get the string hash of the whole name as their id. Text
    // parameters such as "12,abc,,34" are kept as written, commas and empty parts included.
    const Case cases[] = {
        {"em5::Messages::EM5_SPAWN_ENTITY 22", em5::Messages::EM5_SPAWN_ENTITY, {22}, {}, {}},
        {"em5::Messages::EM5_CHANGE_SELECTION", em5::Messages::EM5_CHANGE_SELECTION, {}, {}, {}},
        {"em5::Messages::EM5_ACTION_SPEAK_TO_PERSON PolicemanId=5 PersonId=9",
         em5::Messages::EM5_ACTION_SPEAK_TO_PERSON,
         {},
         {},
         {{"PolicemanId", 5}, {"PersonId", 9}}},
        {"script::UseEquipment 5 9 Message=axe1",
         qsf::StringHash("script::UseEquipment"),
         {5, 9},
         {{"Message", "axe1"}},
         {}},
        // Commands and trigger ids travel as the string hash of their names.
        {"script::CommandUsed Moor",
         qsf::StringHash("script::CommandUsed"),
         {qsf::StringHash("Moor")},
         {},
         {}},
        {"Scenario::TriggerActivator GUID units=12,abc,,34",
         qsf::StringHash("Scenario::TriggerActivator"),
         {qsf::StringHash("GUID")},
         {{"units", "12,abc,,34"}},
         {}},
        {"SCENARIO::HotkeyMessage 1 hotkey=H",
         qsf::StringHash("SCENARIO::HotkeyMessage"),
         {1},
         {{"hotkey", "H"}},
         {}},
        {"em5::Messages::EM5_ACTION_LOAD_PERSON_ON_DLK 121",
         em5::Messages::EM5_ACTION_LOAD_PERSON_ON_DLK,
         {121},
         {},
         {}},
        {"em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON 121",
         em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON,
         {121},
         {},
         {}},
        {"em5::Messages::EM5_ACTION_REPAIRED_OR_USED 122",
         em5::Messages::EM5_ACTION_REPAIRED_OR_USED,
         {122},
         {},
         {}},
        {"em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT 123 18446744073709551615",
         em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT,
         {123, largest},
         {},
         {}},
        {"script::ForceHotReload_EditorOnly",
         qsf::StringHash("script::ForceHotReload_EditorOnly"),
         {},
         {},
         {}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.words);
        // Each case is a script of one line at time 0.5.
        std::istringstream file("0.5 message " + testCase.words + "\n");
        std::string error;
        auto events = host::runner::readInputScript(file, error);
        ASSERT_TRUE(events) << error;
        // The host lives through every case, so shown lines are cleared and the emitted count is
        // taken first; the size check then proves one message for one line.
        host().getShownEvents().clear();
        const std::size_t sent = host().getMessageSystem().getEmittedMessages().size();
        host::runner::InputPlayer player(std::move(*events));
        // Playing up to 0.5 includes the event stamped at exactly 0.5.
        player.playUntil(host(), 0.5);

        ASSERT_EQ(host().getMessageSystem().getEmittedMessages().size(), sent + 1);
        const auto& message = host().getMessageSystem().getEmittedMessages().back();
        EXPECT_EQ(message.configuration.getMessageId(), testCase.id);
        EXPECT_EQ(message.configuration.getFilters(), testCase.filters);
        // getParameter reports whether the name was given; each named parameter must be there with
        // its value.
        for (const auto& [name, expected] : testCase.texts)
        {
            std::string text;
            EXPECT_TRUE(message.parameters.getParameter(name, text)) << name;
            EXPECT_EQ(text, expected);
        }
        for (const auto& [name, expected] : testCase.ids)
        {
            std::uint64_t id = 0;
            EXPECT_TRUE(message.parameters.getParameter(name, id)) << name;
            EXPECT_EQ(id, expected);
        }
        // Exactly one shown line, which repeats the line's words unchanged.
        EXPECT_EQ(host().getShownEvents().getLines(),
                  std::vector<std::string>{"[INPUT] message " + testCase.words});
    }
}

// What a line throws while it is applied (here a listener of its message) comes out with the
// line's number, for the host program to report.
TEST_F(InputMessageTest, WhatALineThrowsWhileItIsAppliedNamesTheLine)
{
    // Any EM5_SPAWN_ENTITY emitted while this proxy is registered throws in its listener.
    qsf::MessageProxy listener;
    listener.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_SPAWN_ENTITY),
                        [](const qsf::MessageParameters&) { throw std::out_of_range("no such unit"); });
    std::istringstream file("# a spawn\n0.5 mouse 1 2\n\n0.5 message em5::Messages::EM5_SPAWN_ENTITY 22\n");
    std::string error;
    auto events = host::runner::readInputScript(file, error);
    ASSERT_TRUE(events) << error;
    host::runner::InputPlayer player(std::move(*events));
    try
    {
        player.playUntil(host(), 0.5);
        ADD_FAILURE() << "nothing was thrown";
    }
    catch (const host::runner::InputLineError& exception)
    {
        // The line's number goes before the thrown message's own text.
        EXPECT_STREQ(exception.what(), "line 4: no such unit");
    }
}

} // namespace
