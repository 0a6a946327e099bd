/*
 * Tests the scenario conditions that read the user's language, loaded plugins, the saved account
 * name, GUI document visibility, keyboard hotkeys and the mouse wheel. Each test sets host state
 * first, then builds a condition record from a token line with the fixture's create and asks holds
 * or check. check counts 1 when the record holds and 0 when it does not. Records whose expected is
 * false must give the opposite count. Hotkey tests show that the key is resolved when the record
 * is built, and that OnHotkeyPressed counts a press once. The GUI test creates the global registry
 * itself and must delete and null it before it ends.
 */
#include "ConditionsFixture.h"

#include "em5/plugin/Plugin.h"
#include "em5/settings/GameSettingsGroup.h"
#include "gui/GuiInstance.h"
#include "gui/GuiInstanceRegistry.h"
#include "plugin/Plugin.h"
#include "qsf/base/StringHash.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/condition/varek/ScenarioConditions_Varek.h"
#include "scenario/runtime/Parameter.h"

#include <string>
#include <vector>

// C entry point of the plugin; handing it to createPlugin loads the plugin whose name
// IsPluginLoaded is matched against.
extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace conditions_testing
{
namespace
{

// Condition fixture with a keyboard lookup and a check of a record together with its negation.
class GuiAndInputConditionsTest : public ConditionsFixture
{
protected:
    // Dereferences the lookup result directly, so it is only called with names the keyboard has,
    // such as F1, B and Right.
    qsf::InputButton& key(const std::string& name)
    {
        return *host().getInputSystem().getKeyboard().findButtonByName(name);
    }
    // Checks the record and its negated form, which must give the opposite answer.
    bool holdsBothWays(const std::vector<std::string>& tokens)
    {
        const bool answer = holds(tokens);
        // A separate record built from the same tokens is flipped, so the first record's answer is
        // compared with an independent negated one.
        const auto negated = create(tokens);
        negated->expected = false;
        // The first token, the condition's name, is streamed so a failure shows which condition
        // disagreed.
        EXPECT_EQ(check(*negated), answer ? 0u : 1u) << tokens.front();
        return answer;
    }
};

// The comparison is exact and case sensitive: "DE" holds and "de" does not. "svar(lang" is
// resolved to the string variable, and the empty text matches nothing. Without an argument the
// condition holds for DE here.
TEST_F(GuiAndInputConditionsTest, GetLanguageComparesTheUsersLanguageExactly)
{
    host().getLocalizationSystem().setLanguage("DE");
    // Value read by the "svar(lang" case.
    handler.SetStringVariable("lang", "DE");
    struct Case
    {
        std::vector<std::string> tokens;
        bool holds;
    };
    const Case cases[] = {
        {{"GetLanguage"}, true},        {{"GetLanguage", "DE"}, true},        {{"GetLanguage", "de"}, false},
        {{"GetLanguage", "EN"}, false}, {{"GetLanguage", "svar(lang"}, true}, {{"GetLanguage", ""}, false},
    };
    for (const Case& testCase : cases)
    {
        EXPECT_EQ(holdsBothWays(testCase.tokens), testCase.holds) << testCase.tokens.back();
    }
}

// Only the full name "Tallowmere Plugin" holds, and only once the plugin is created. The prefix
// "Tallowmere" and a line without a name stay false, so this is an exact match and not a search.
TEST_F(GuiAndInputConditionsTest, IsPluginLoadedNamesThisPlugInWhileItIsLoaded)
{
    EXPECT_FALSE(holds({"IsPluginLoaded", "Tallowmere Plugin"}));
    createPlugin(&CreatePluginInstance_vellumrun);
    EXPECT_TRUE(holdsBothWays({"IsPluginLoaded", "Tallowmere Plugin"}));
    EXPECT_FALSE(holdsBothWays({"IsPluginLoaded"}));
    EXPECT_FALSE(holds({"IsPluginLoaded", "Tallowmere"}));
}

// The text is searched within the account name, case sensitively. "Hook" holds and "hook" does
// not, the empty text is found in any name, and "Captain Hook!" is longer than the name, so it is
// false.
TEST_F(GuiAndInputConditionsTest, PlayerHasNameLooksForTheTextInTheAccountName)
{
    // The settings group is looked up by the hash of its id and cast to the type that carries the
    // account name.
    auto* settings = dynamic_cast<em5::GameSettingsGroup*>(
        host().getSettingsGroupManager().getPluginableById(qsf::StringHash("em5::GameSettingsGroup")));
    settings->setSavedAccountname("Captain Hook");
    const std::pair<std::string, bool> cases[] = {
        {"Captain Hook", true}, {"Hook", true}, {"", true}, {"hook", false}, {"Captain Hook!", false},
    };
    for (const auto& [name, answer] : cases)
    {
        EXPECT_EQ(holdsBothWays({"PlayerHasName", name}), answer) << name;
    }
    // Without the settings group no name matches, not even the empty one.
    host().getSettingsGroupManager().removePluginable(qsf::StringHash("em5::GameSettingsGroup"));
    EXPECT_FALSE(holds({"PlayerHasName", ""}));
}

// The id is compared as written. "svar(doc" is not resolved even though doc holds "menu", so only
// the literal "menu" finds the document, and only while it is visible.
TEST_F(GuiAndInputConditionsTest, IsDocumentVisibleAsksTheRegistryByTheIdAsWritten)
{
    EXPECT_FALSE(holds({"IsDocumentVisible", "menu"}));

    // Registers the fixture's gui folder as a mod so that LoadRMLFile can load menu.rml from it.
    em5::Plugin::getInstance()->getModSystem().addMod(1, "gui", "gui", VELLUMRUN_FIXTURES_DIR "/gui");
    script::GuiInstanceRegistry::CreateInstance();
    // With the registry present but no document loaded, the answer is still false.
    EXPECT_FALSE(holds({"IsDocumentVisible", "menu"}));
    script::GuiInstanceRegistry::LoadRMLFile("menu.rml", "menu");
    ASSERT_EQ(script::gGuiInstanceRegistry->documents.size(), 1u);
    script::GuiInstance& document = *script::gGuiInstanceRegistry->documents[0].first;
    document.SetVisible(true);
    EXPECT_TRUE(holdsBothWays({"IsDocumentVisible", "menu"}));
    handler.SetStringVariable("doc", "menu");
    EXPECT_FALSE(holds({"IsDocumentVisible", "svar(doc"}));
    document.SetVisible(false);
    EXPECT_FALSE(holdsBothWays({"IsDocumentVisible", "menu"}));

    // The registry is a global, so it is deleted and reset here and the next test starts without
    // one.
    delete script::gGuiInstanceRegistry;
    script::gGuiInstanceRegistry = nullptr;
}

// Each token line is resolved against the keyboard when the record is built. An exact key name
// ("B") or a description ("Letter B", "Arrow up" for Up) both work, matched case sensitively.
// Anything else gives a null record, whichever of the two conditions is used.
TEST_F(GuiAndInputConditionsTest, HotkeysAreFoundByDescriptionOrNameWhenTheLineIsRead)
{
    struct Case
    {
        std::string hotkey;
        const char* keyName;
    };
    const Case cases[] = {
        {"B", "B"},
        {"Letter B", "B"},
        {"Numpad8", "Numpad8"},
        {"Arrow up", "Up"},
        {"LeftShift", "LeftShift"},
        {"b", nullptr},
        {"Letter b", nullptr},
        {"Shift", nullptr},
        {"", nullptr},
    };
    for (const char* name : {"IsHotkeyPressed", "OnHotkeyPressed"})
    {
        for (const Case& testCase : cases)
        {
            const auto record = create({name, testCase.hotkey});
            if (testCase.keyName == nullptr)
            {
                EXPECT_EQ(record, nullptr) << name << " " << testCase.hotkey;
                continue;
            }
            ASSERT_NE(record, nullptr) << name << " " << testCase.hotkey;
            // The record keeps the text as written, the resolved key name and the key's index into
            // the keyboard's button list.
            const auto& hotkey = dynamic_cast<const script::IsHotkeyPressedCondition&>(*record);
            EXPECT_EQ(hotkey.hotkey, testCase.hotkey);
            EXPECT_EQ(hotkey.keyName, testCase.keyName);
            EXPECT_EQ(host().getInputSystem().getKeyboard().getButtons()[hotkey.keyIndex]->getName(),
                      testCase.keyName);
        }
    }
    // A key the keyboard does not have makes the line one no set knows.
    std::vector<std::string> expected(4, "[MS] Error: Condition IsHotkeyPressed was not found");
    expected.resize(8, "[MS] Error: Condition OnHotkeyPressed was not found");
    EXPECT_EQ(logTexts(), expected);
}

// Building OnHotkeyPressed while a receiver exists registers the resolved name "K", not "Letter
// K". A hotkey message with parameter hotkey=K and filter 1 then marks it pressed.
TEST_F(GuiAndInputConditionsTest, HotkeysRegisterTheirKeyWithTheReciever)
{
    script::ScenarioMessageReciever::CreateInstance();
    const auto record = create({"OnHotkeyPressed", "Letter K"});
    // The receiver keeps the state of registered keys only.
    qsf::MessageParameters parameters;
    parameters.setParameter<std::string>("hotkey", "K");
    host().getMessageSystem().emitMessage(
        qsf::MessageConfiguration(qsf::StringHash("SCENARIO::HotkeyMessage"), 1), parameters);
    EXPECT_TRUE(script::gScenarioMessageReciever->GetHotkeyState("K"));
    // Deleting the receiver also clears the global pointer, as MessageRecieverTest checks.
    delete script::gScenarioMessageReciever;
}

// IsHotkeyPressed follows the key in every frame. OnHotkeyPressed holds only in a frame where the
// key went from up to down. In frames 1 to 3 F1 is down, but only frame 1 counts; frame 5 is the
// next new press, after the release in frame 4.
TEST_F(GuiAndInputConditionsTest, IsHotkeyPressedHoldsWhileTheKeyIsDownOnHotkeyPressedOncePerPress)
{
    const auto held = create({"IsHotkeyPressed", "F1"});
    const auto pressed = create({"OnHotkeyPressed", "F1"});
    const auto negated = create({"OnHotkeyPressed", "F1"});
    negated->expected = false;
    struct Frame
    {
        bool down;
        bool held;
        bool pressed;
    };
    const Frame frames[] = {
        {false, false, false}, {true, true, true}, {true, true, false},   {true, true, false},
        {false, false, false}, {true, true, true}, {false, false, false}, {false, false, false},
    };
    int number = 0;
    for (const Frame& frame : frames)
    {
        key("F1").setPressed(frame.down);
        EXPECT_EQ(check(*held), frame.held ? 1u : 0u) << "frame " << number;
        EXPECT_EQ(check(*pressed), frame.pressed ? 1u : 0u) << "frame " << number;
        EXPECT_EQ(check(*negated), frame.pressed ? 0u : 1u) << "frame " << number;
        ++number;
    }
}

// B is already down when the record is made. The first check counts that as a press, and the
// second, with B still down, does not.
TEST_F(GuiAndInputConditionsTest, OnHotkeyPressedAnswersOnceForAKeyHeldWhenTheScriptStarts)
{
    key("B").setPressed(true);
    const auto record = create({"OnHotkeyPressed"});
    EXPECT_EQ(check(*record), 1u);
    EXPECT_EQ(check(*record), 0u);
}

TEST_F(GuiAndInputConditionsTest, AHotkeyKeptBeyondTheKeyboardIsNeverPressed)
{
    const auto record = create({"IsHotkeyPressed", "Right"});
    auto& hotkey = dynamic_cast<script::IsHotkeyPressedCondition&>(*record);
    key("Right").setPressed(true);
    EXPECT_EQ(check(*record), 1u);
    // An index equal to the button count points one past the last button, and the check answers 0
    // even though Right is still down.
    hotkey.keyIndex = host().getInputSystem().getKeyboard().getButtons().size();
    EXPECT_EQ(check(*record), 0u);
}

// With no argument only a positive wheel holds, and "false" asks for a negative one. A second
// "true" accepts either direction: 40 holds with "false", "true". Zero never holds. The wheel
// value is always written to the store variable, whatever the answer.
TEST_F(GuiAndInputConditionsTest, MouseWheelIsMovingStoresTheValueWhateverItAnswers)
{
    struct Case
    {
        float wheel;
        std::vector<std::string> tokens;
        bool holds;
    };
    const Case cases[] = {
        {120.0f, {"MouseWheelIsMoving"}, true},
        {-120.0f, {"MouseWheelIsMoving"}, false},
        {0.0f, {"MouseWheelIsMoving"}, false},
        {-120.0f, {"MouseWheelIsMoving", "false"}, true},
        {120.0f, {"MouseWheelIsMoving", "false"}, false},
        {0.0f, {"MouseWheelIsMoving", "false"}, false},
        {-120.0f, {"MouseWheelIsMoving", "true", "true"}, true},
        {40.0f, {"MouseWheelIsMoving", "false", "true"}, true},
        {0.0f, {"MouseWheelIsMoving", "true", "true"}, false},
    };
    for (const Case& testCase : cases)
    {
        host().getInputSystem().getMouse().Wheel.setValue(testCase.wheel);
        // Seeding 99 shows that each check overwrites the store variable, including the checks
        // that answer false.
        handler.SetNumericVariable("MW_StoreVar", 99.0f);
        EXPECT_EQ(holds(testCase.tokens), testCase.holds) << testCase.wheel << " " << testCase.tokens.size();
        EXPECT_EQ(handler.GetNumericValue("MW_StoreVar"), testCase.wheel);
    }
    // The fourth token names the store variable: -3 is negative, so it holds with "false", and the
    // value lands in wheel.
    host().getInputSystem().getMouse().Wheel.setValue(-3.0f);
    EXPECT_TRUE(holds({"MouseWheelIsMoving", "false", "false", "wheel"}));
    EXPECT_EQ(handler.GetNumericValue("wheel"), -3.0f);
}

} // namespace
} // namespace conditions_testing
