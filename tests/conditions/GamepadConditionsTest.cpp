/*
 * Tests the gamepad condition set against a simulated controller that the host's input manager
 * attaches. Records are made through the factory as the parser would make them; the factory
 * resolves button, hat and axis names against the attached device once and logs what it cannot
 * resolve. The set then answers each check from the live controller state, and the fixture's
 * seenDown member keeps what earlier checks saw, which is how press conditions fire once per
 * press. Some tests switch documentation mode or the working folder and set them back at the end.
 */
#include "ConditionsFixture.h"
#include "effects/EffectVocabulary.h"

#include "component/MP_LOG_COMPONENT.h"
#include "scenario/condition/gamepad/GamepadConditionRecords.h"
#include "scenario/condition/gamepad/GamepadConditions.h"
#include "scenario/runtime/DocumentationDictionary.h"

#include "qsf/input/InputSystem.h"

#include <ois/OISJoyStick.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace conditions_testing
{
namespace
{

using namespace script::gamepad;

// A game with a controller of 16 buttons and 6 axes attached before the records are made.
class GamepadConditionsTest : public ConditionsFixture
{
protected:
    GamepadConditionsTest() { attach(); }

    qsf::Gamepad& attach()
    {
        // The range checks of the factory cases rest on these 16 buttons and 6 axes.
        return host().getInputSystem().getOisManager().attachGamepad("Wireless Gamepad", 16, 6);
    }
    // Dereferences without a check, so tests call it only while a controller is attached.
    qsf::Gamepad& pad() { return *host().getInputSystem().getOisManager().getGamepad(); }

    // A record as the parser makes it; a leading "!" expects false.
    std::unique_ptr<script::Condition> make(std::vector<std::string> tokens)
    {
        const bool negated = tokens.front().front() == '!';
        if (negated)
        {
            tokens.front().erase(0, 1);
        }
        std::unique_ptr<script::Condition> record = create(tokens);
        if (record == nullptr)
        {
            ADD_FAILURE() << tokens.front() << " makes no record";
            return nullptr;
        }
        record->expected = !negated;
        return record;
    }

    // 1 holds, 0 does not, 2 not the set's name.
    std::uint32_t answer(script::Condition& record)
    {
        // A new set per check while seenDown outlives it, so the press memory is kept across
        // checks.
        script::GamepadConditions set(&handler);
        return set.CheckCondition(qsf::Time::ZERO, &record, &seenDown);
    }
};

TEST_F(GamepadConditionsTest, TheDocumentationListsEachConditionWithItsParameters)
{
    struct Case
    {
        std::string name;
        std::string parameters;
    };
    const std::vector<Case> cases = {
        {"GamepadButtonIsPressed", "s:Button=1"},
        {"OnGamepadButtonPressed", "s:Button=1"},
        {"OnGamepadPOVPressed", "s:Hotkey=1"},
        {"GamepadPOVIsPressed", "s:Hotkey=1"},
        {"CompareGamepadVendor", "s:Vendor=Wireless Gamepad"},
        {"CompareGamepadAxisValue",
         "s:AxisIndex=1|s:Lower Bound=-1|s:Upper Bound=1|s:ExactValue_OUT=AxisValue"},
        {"GamepadIsActiv", ""},
    };
    for (const Case& c : cases)
    {
        // Starts each case with one empty entry, the last entry, which the test then reads the
        // parameters from.
        script::documentationDictionary.clear();
        script::documentationDictionary.push_back(script::DictionaryEntry{});
        script::documentationMode = true;
        const std::unique_ptr<script::Condition> record(script::GamepadConditions::CreateCondition({c.name}));
        // Turned off before the assertion so a failing case cannot leave later tests in
        // documentation mode.
        script::documentationMode = false;
        ASSERT_NE(record, nullptr) << c.name;
        EXPECT_EQ(record->category, std::string("InputEvents")) << c.name;
        EXPECT_EQ(effects_testing::listParameters(script::documentationDictionary.back()).parameters,
                  c.parameters)
            << c.name;
    }
    // Leaves no entries behind for other tests.
    script::documentationDictionary.clear();
    // Nothing is resolved, so nothing is logged, in documentation mode.
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(GamepadConditionsTest, FactoriesResolveControlsOnceAgainstTheAttachedController)
{
    const std::string tooLow = "Your Gamepad Button is out of range! (too low)";
    const std::string pov = ": noticed that the direction is not available. Use "
                            "North,South,East,West,Northwest,Northeast,Southwest,Southeast or None!";
    struct Case
    {
        std::vector<std::string> tokens;
        bool valid;
        std::uint64_t index;
        std::vector<std::string> infoLines;
        // An axis text logs a line for each axis before the one it names, or for all six.
        std::size_t errorCount;
        std::string firstError;
    };
    // Buttons count from 1, so "16" gives index 15 and "17" is above the 16 buttons; a missing
    // button token takes the default 1. Lowercase "north" is no known direction, and a missing hat
    // token gives none either.
    const std::vector<Case> cases = {
        {{"GamepadButtonIsPressed", "0"}, false, 0, {tooLow}, 0, ""},
        {{"GamepadButtonIsPressed", "A"}, false, 0, {tooLow}, 0, ""},
        {{"GamepadButtonIsPressed", "17"},
         false,
         0,
         {"Your Gamepad Button is out of range! (too high)"},
         0,
         ""},
        {{"OnGamepadButtonPressed", "17"}, false, 0, {"Your Gamepad Button is out of range!"}, 0, ""},
        {{"GamepadButtonIsPressed", "16"}, true, 15, {}, 0, ""},
        {{"GamepadButtonIsPressed"}, true, 0, {}, 0, ""},
        // A text naming an axis of the host's device gives that axis's index as the button.
        {{"GamepadButtonIsPressed", "Y axis"}, true, 1, {}, 0, ""},
        {{"OnGamepadButtonPressed", "RotationX"}, true, 3, {}, 0, ""},
        {{"OnGamepadPOVPressed", "Southwest"}, true, 0x1010, {}, 0, ""},
        {{"GamepadPOVIsPressed", "None"}, true, 0, {}, 0, ""},
        {{"OnGamepadPOVPressed", "north"}, false, 0, {}, 1, "OnGamepadPOVPressed" + pov},
        {{"GamepadPOVIsPressed"}, false, 0, {}, 1, "GamepadPOVIsPressed" + pov},
        {{"CompareGamepadAxisValue", "X"}, true, 0, {}, 0, ""},
        {{"CompareGamepadAxisValue", "Z axis"}, true, 2, {}, 2, ""},
        {{"CompareGamepadAxisValue", "0"},
         false,
         0,
         {"Your Gamepad Button is out of range! (too low) 0"},
         6,
         ""},
        {{"CompareGamepadAxisValue", "7"}, false, 0, {"Your Gamepad Button is out of range!"}, 6, ""},
    };
    for (const Case& c : cases)
    {
        log().clear();
        const std::unique_ptr<script::Condition> record = make(c.tokens);
        ASSERT_NE(record, nullptr);
        bool valid = false;
        std::uint64_t index = 0;
        // The three kinds keep validity and index under different fields, so each is read by its
        // own type.
        if (auto* button = dynamic_cast<GamepadButtonIsPressedCondition*>(record.get()))
        {
            valid = button->isValid;
            index = button->buttonIndex;
        }
        else if (auto* control = dynamic_cast<GamepadControlCondition*>(record.get()))
        {
            valid = control->isValid;
            index = control->controlValue;
        }
        else if (auto* axis = dynamic_cast<CompareGamepadAxisValueCondition*>(record.get()))
        {
            valid = axis->isValid;
            index = static_cast<std::uint64_t>(axis->axisIndex);
        }
        EXPECT_EQ(valid, c.valid) << c.tokens.front() << " " << c.tokens.back();
        if (c.valid)
        {
            EXPECT_EQ(index, c.index) << c.tokens.front() << " " << c.tokens.back();
        }
        EXPECT_EQ(logTextsAt(qsf::LOG_INFO), c.infoLines) << c.tokens.back();
        const std::vector<std::string> errors = logTextsAt(qsf::LOG_ERROR);
        EXPECT_EQ(errors.size(), c.errorCount) << c.tokens.back();
        if (!c.firstError.empty() && !errors.empty())
        {
            EXPECT_EQ(errors.front(), c.firstError);
        }
        // An invalid record answers 0 whatever the controller does.
        if (!c.valid)
        {
            EXPECT_EQ(answer(*record), 0u) << c.tokens.back();
        }
    }
}

TEST_F(GamepadConditionsTest, AnAxisNumberLogsTheHashesOfEveryAxisThatDoesNotNameIt)
{
    const std::unique_ptr<script::Condition> record = make({"CompareGamepadAxisValue", "2"});
    const std::vector<std::string> lines = logTextsAt(qsf::LOG_ERROR);
    ASSERT_EQ(lines.size(), 6u);
    std::string expected;
    // The expected first line quotes the hashes of "X axis", "2" and "X", each in quotes and
    // joined by " == ".
    for (const char* name : {"X axis", "2", "X"})
    {
        expected += expected.empty() ? "\"" : "\" == \"";
        expected += std::to_string(qsf::StringHash(name).getHash());
    }
    EXPECT_EQ(lines[0], expected + "\"");
    // The second axis is read.
    pad().setAxis(1, 0.25f);
    EXPECT_EQ(answer(*record), 1u);
    EXPECT_FLOAT_EQ(handler.GetNumericValue("AxisValue"), 0.25f);
}

TEST_F(GamepadConditionsTest, TestsFollowTheControllerState)
{
    // Button text "3" is index 2, which setButton(2) presses below.
    const auto button3 = make({"GamepadButtonIsPressed", "3"});
    const auto notButton3 = make({"!GamepadButtonIsPressed", "3"});
    const auto hatEast = make({"GamepadPOVIsPressed", "East"});
    const auto hatCentred = make({"GamepadPOVIsPressed", "None"});
    const auto vendor = make({"CompareGamepadVendor"});
    // The vendor comes from the string variable pad, unset at first, so the comparison fails until
    // it is set.
    const auto otherVendor = make({"CompareGamepadVendor", "svar(pad"});
    const auto active = make({"GamepadIsActiv"});

    EXPECT_EQ(answer(*button3), 0u);
    EXPECT_EQ(answer(*notButton3), 1u);
    EXPECT_EQ(answer(*hatEast), 0u);
    EXPECT_EQ(answer(*hatCentred), 1u);
    EXPECT_EQ(answer(*vendor), 1u);
    EXPECT_EQ(answer(*otherVendor), 0u);
    EXPECT_EQ(answer(*active), 1u);

    pad().setButton(2, true);
    pad().setPov(OIS::Pov::East);
    handler.SetStringVariable("pad", "Wireless Gamepad");
    EXPECT_EQ(answer(*button3), 1u);
    EXPECT_EQ(answer(*notButton3), 0u);
    EXPECT_EQ(answer(*hatEast), 1u);
    EXPECT_EQ(answer(*hatCentred), 0u);
    EXPECT_EQ(answer(*otherVendor), 1u);

    // Unplugged, every test but GamepadIsActiv is false; the records stay valid.
    host().getInputSystem().getOisManager().detachGamepad();
    EXPECT_EQ(answer(*button3), 0u);
    EXPECT_EQ(answer(*vendor), 0u);
    EXPECT_EQ(answer(*active), 0u);
    // The records made before unplugging work again with the reattached controller.
    attach().setButton(2, true);
    EXPECT_EQ(answer(*button3), 1u);
}

TEST_F(GamepadConditionsTest, NewPressesAreSeenOnceUntilAnEvaluationSeesTheControlUp)
{
    const auto onPress = make({"OnGamepadButtonPressed", "1"});
    const auto notOnPress = make({"!OnGamepadButtonPressed", "1"});
    const auto onNorth = make({"OnGamepadPOVPressed", "North"});
    pad().setButton(0, true);
    pad().setPov(OIS::Pov::North);
    std::vector<std::uint32_t> pressed;
    std::vector<std::uint32_t> negated;
    std::vector<std::uint32_t> north;
    // Ten evaluations with the controls held down: the first sees a new press, the rest see it
    // already seen.
    for (int frame = 0; frame < 10; ++frame)
    {
        pressed.push_back(answer(*onPress));
        negated.push_back(answer(*notOnPress));
        north.push_back(answer(*onNorth));
    }
    const std::vector<std::uint32_t> once = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(pressed, once);
    EXPECT_EQ(north, once);
    // "!" turns only the answer round; the remembered state moves the same way.
    EXPECT_EQ(negated, (std::vector<std::uint32_t>{0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));

    pad().setButton(0, false);
    // NorthEast is not North, so the hat counts as up for the north record.
    pad().setPov(OIS::Pov::NorthEast);
    EXPECT_EQ(answer(*onPress), 0u);
    EXPECT_EQ(answer(*onNorth), 0u);
    pad().setButton(0, true);
    pad().setPov(OIS::Pov::North);
    // After an evaluation saw the controls up, the next press is new again.
    EXPECT_EQ(answer(*onPress), 1u);
    EXPECT_EQ(answer(*onNorth), 1u);
}

TEST_F(GamepadConditionsTest, AxisBoundsAreExcludedAndTheValueIsWrittenEachTime)
{
    // With no tokens: the first axis, bounds -1 and 1, and the value written to AxisValue.
    const auto defaults = make({"CompareGamepadAxisValue"});
    EXPECT_EQ(answer(*defaults), 1u);
    EXPECT_FLOAT_EQ(handler.GetNumericValue("AxisValue"), 0.0f);

    pad().setAxis(0, 1.0f);
    // 1.0 equals the upper bound, which is excluded, yet the value is still written.
    EXPECT_EQ(answer(*defaults), 0u);
    EXPECT_FLOAT_EQ(handler.GetNumericValue("AxisValue"), 1.0f);

    handler.SetNumericVariable("low", 0.5f);
    // Axis Y, lower bound from the numeric variable low, upper bound 0.9, output to stick.
    const auto bounded = make({"CompareGamepadAxisValue", "Y", "low", "0.9", "stick"});
    pad().setAxis(1, 0.75f);
    EXPECT_EQ(answer(*bounded), 1u);
    EXPECT_FLOAT_EQ(handler.GetNumericValue("stick"), 0.75f);
    pad().setAxis(1, 0.5f);
    // 0.5 equals the lower bound and fails.
    EXPECT_EQ(answer(*bounded), 0u);
}

TEST_F(GamepadConditionsTest, WithoutAControllerAtParseTimeTheControlsStayInvalid)
{
    host().getInputSystem().getOisManager().detachGamepad();
    log().clear();
    const auto button = make({"GamepadButtonIsPressed", "1"});
    const auto hat = make({"GamepadPOVIsPressed", "None"});
    const auto axis = make({"CompareGamepadAxisValue"});
    const auto vendor = make({"CompareGamepadVendor"});
    const auto active = make({"GamepadIsActiv"});
    // Five records made without a controller log a single info line between them.
    EXPECT_EQ(logTextsAt(qsf::LOG_INFO), (std::vector<std::string>{"no gamepad was found!"}));
    EXPECT_EQ(answer(*active), 0u);

    attach().setButton(0, true);
    // The button, hat and axis records resolved nothing at parse time and stay invalid, while the
    // vendor and active tests read the controller at check time.
    EXPECT_EQ(answer(*button), 0u);
    EXPECT_EQ(answer(*hat), 0u);
    EXPECT_EQ(answer(*axis), 0u);
    EXPECT_EQ(answer(*vendor), 1u);
    EXPECT_EQ(answer(*active), 1u);
}

TEST_F(GamepadConditionsTest, APressedButtonWritesIntoTheMultiplayerLogEachEvaluation)
{
    // The log's files go to the folder "vellumrun" of the working folder, which has none.
    const std::filesystem::path previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(temporaryFolder());
    script::MP_LOG_COMPONENT::declareCampClass();
    // Entity 0 is the core entity the log component is created on.
    host().getMainMap().createEntityWithId(0);
    // Button "2" is index 1, which setButton(1) presses below.
    const auto button = make({"GamepadButtonIsPressed", "2"});
    EXPECT_EQ(answer(*button), 0u);
    EXPECT_EQ(script::MP_LOG_COMPONENT::GetOrCreateOnCoreEntity()->GetHistory(4).size(), 0u);
    pad().setButton(1, true);
    EXPECT_EQ(answer(*button), 1u);
    EXPECT_EQ(answer(*button), 1u);
    const std::vector<std::string>& mixed =
        script::MP_LOG_COMPONENT::GetOrCreateOnCoreEntity()->GetHistory(4);
    // Two pressed evaluations give two history lines; the unpressed one wrote none.
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_NE(mixed[0].find("Button was pressed"), std::string::npos);
    // Sets the working folder back for later tests.
    std::filesystem::current_path(previousFolder);
}

} // namespace
} // namespace conditions_testing
