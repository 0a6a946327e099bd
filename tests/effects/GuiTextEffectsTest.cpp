/*
 * Tests, against a live basic GUI, the scenario effects that show text, subtitles, choice
 * dialogues and letterboxes, that change player control, and that translate strings. Each test
 * runs effects through the fixture, advances the simulation in frames of 0.05 seconds, and then
 * checks element properties, the GUI's text entries, the log, and the record of lines shown to the
 * player. The timing cases derive each expected opacity, typed length and warning from the fade
 * time, the total time and the text length.
 */
#include "GuiFixture.h"

#include "gui/ScenarioBasicGui.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/ScenarioEffects.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/job/Jobs.h"
#include "em5/settings/GameSettingsGroup.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using effects_testing::GuiFixture;
using GuiTextEffectsTest = GuiFixture;

// The settings group is looked up by the hash of its type name and downcast; the tests use it to
// read the input-blocking flags set by the control effects.
em5::GameSettingsGroup& settings()
{
    return *dynamic_cast<em5::GameSettingsGroup*>(
        qsf::Qsf::instance()->getSettingsGroupManager().getPluginableById(
            qsf::StringHash("em5::GameSettingsGroup")));
}

// The basic GUI must start with every top-level child hidden, and the document itself hidden, so
// that any element a later test finds visible was shown by an effect.
TEST_F(GuiTextEffectsTest, TheBasicGuiStartsWithEveryElementHidden)
{
    ASSERT_NE(script::gScenarioBasicGui, nullptr);
    Rocket::Core::ElementDocument* root = script::gScenarioBasicGui->getRocketCoreElementDocument();
    ASSERT_NE(root, nullptr);
    for (int index = 0; index < root->GetNumChildren(); ++index)
    {
        EXPECT_FALSE(root->GetChild(index)->IsVisible()) << root->GetChild(index)->GetId();
    }
    EXPECT_FALSE(script::gScenarioBasicGui->isVisible());
}

TEST_F(GuiTextEffectsTest, AFadedTextRisesStaysFallsAndGoes)
{
    // The tokens are the element id, the message, a fade time of 1 second, effect 0 (fading rather
    // than typing) and a total of 5 seconds.
    run({"ShowText", "big_text", "Welcome", "1", "0", "5"});
    Rocket::Core::Element* text = basicElement("big_text");
    EXPECT_EQ(text->GetInnerRML(), "Welcome");
    // With fading, the text starts fully transparent but already displayed, and showing it also
    // makes the whole document visible.
    EXPECT_EQ(text->GetProperty("opacity"), "0");
    EXPECT_EQ(text->GetProperty("display"), "inline-block");
    EXPECT_TRUE(script::gScenarioBasicGui->isVisible());

    struct Step
    {
        float advance;
        std::string opacity;
    };
    // From the start: 0.5, 1, 2, 4, 4.5, 5 seconds.
    const Step steps[] = {{0.5f, "0.5"}, {0.5f, "1"}, {1.0f, "1"}, {2.0f, "1"}, {0.5f, "0.5"}, {0.5f, "0"}};
    // The opacity rises over the first second, holds until 4 seconds, and falls over the last
    // second to 0 at 5 seconds, while the element stays visible throughout.
    for (const Step& step : steps)
    {
        tickSimulation(step.advance);
        EXPECT_EQ(text->GetProperty("opacity"), step.opacity);
        EXPECT_TRUE(text->IsVisible());
    }
    // One frame past the total the element is hidden and its entry removed. The job proxy outlives
    // the last entry by one more frame before it becomes invalid.
    tickSimulation(0.05f);
    EXPECT_FALSE(text->IsVisible());
    EXPECT_TRUE(script::gScenarioBasicGui->textEntries.empty());
    EXPECT_TRUE(script::gScenarioBasicGui->textJobProxy.isValid());
    tickSimulation(0.05f);
    EXPECT_FALSE(script::gScenarioBasicGui->textJobProxy.isValid());
}

TEST_F(GuiTextEffectsTest, ATypedTextGrowsByCharactersNeverInsideOne)
{
    struct Case
    {
        std::string message;
        float at;
        std::string shown;
    };
    const Case cases[] = {
        {"Hello", 0.5f, "Hell"},
        {"Hello", 0.7f, "Hello"},
        {"Hello", 3.0f, "Hello"},
        // G r C3 BC C3 9F e: three bytes would end inside the u umlaut.
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         0.25f, "Gr"},
        {"Gr\xC3\xBC\xC3\x9F"
         "e",
         0.5f, "Gr\xC3\xBC"},
        // The longest text typed byte by byte, and one that grows (8192/4096)^2 = 4 bytes a step.
        {std::string(4096, 'x'), 0.5f, std::string(2049, 'x')},
        {std::string(8192, 'x'), 0.5f, std::string(4100, 'x')},
    };
    // Each case runs with effect 1 (typing), a fade of 1 second and a total of 5, so the element
    // starts empty. The time to check is passed as one single step.
    for (const Case& c : cases)
    {
        run({"ShowText", "big_text", c.message, "1", "1", "5"});
        EXPECT_EQ(basicElement("big_text")->GetInnerRML(), "");
        // Reaching the time in one frame checks the length computed for that instant, not a sum
        // over many smaller frames. For Hello, half a second shows four of its five bytes, and 0.7
        // seconds shows all of them.
        tickSimulation(c.at, c.at);
        EXPECT_EQ(basicElement("big_text")->GetInnerRML(), c.shown) << c.at;
    }
}

// Each step shows the whole typed beginning: byte by byte, a text of a mebibyte would show
// half a tebibyte.
TEST_F(GuiTextEffectsTest, ALongTypedTextGrowsInFewerLargerSteps)
{
    struct Case
    {
        std::size_t length;
        std::size_t step;
        // One per frame of the two seconds while a step is shorter than a frame's typing.
        std::size_t shownTexts;
        std::vector<std::string> warnings;
    };
    // The typing step is the square of the length divided by 4096. For 1048576 bytes that is 256
    // squared, 65536, so 16 steps reach the whole text. At 4096 bytes the step is 1, and each of
    // the 40 frames in two seconds shows a new text.
    const Case cases[] = {
        {4096, 1, 40, {}},
        {1048576,
         65536,
         16,
         {"ShowText: the text for big_text has 1048576 bytes, more than the 4096 typed byte by byte; it is "
          "typed 65536 bytes at a time"}},
    };
    // Each shown text is logged as this prefix, then the text, then a closing quote.
    const std::string textLine = "[GUI] basic_mapscript_gui.rml#big_text: text \"";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.length);
        handler->SetStringVariable("long", std::string(c.length, 'x'));
        log().clear();
        // The svar( prefix makes the message the value of the string variable long. The fade of 2
        // seconds spreads the typing over the whole two seconds that are ticked.
        run({"ShowText", "big_text", "svar(long", "2", "1", "5"});
        // What the typing shows, not the emptied element of the case before.
        host().getShownEvents().clear();
        tickSimulation(2.0f);
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), c.warnings);
        std::vector<std::size_t> shownLengths;
        for (const std::string& line : shownLines())
        {
            if (line.starts_with(textLine))
            {
                // The prefix and the closing quote are subtracted, which leaves the length of the
                // text that was shown.
                shownLengths.push_back(line.size() - textLine.size() - 1);
            }
        }
        ASSERT_EQ(shownLengths.size(), c.shownTexts);
        // The last text shown must be the whole variable, even though it is not a multiple of any
        // step other than 1 and its own.
        EXPECT_EQ(shownLengths.back(), c.length);
        for (const std::size_t length : shownLengths)
        {
            // Every shown length is a whole number of steps, so no frame shows a partial step.
            EXPECT_EQ(length % c.step, 0u) << length;
        }
    }
}

// A frame that types more than a step grows the text as byte by byte would, so the step is told
// only where frames wait for it, once a text.
TEST_F(GuiTextEffectsTest, TheTypingStepIsToldOnlyWhereAFrameTypesLessThanIt)
{
    struct Case
    {
        std::size_t length;
        std::string fade;
        std::vector<std::string> warnings;
    };
    // For 5000 bytes the step is 2. A frame types 5001 times 0.05 divided by the fade in bytes:
    // with fade 120 that is about 2.08, at least a step, so no warning. With fade 130 it is about
    // 1.92, so frames wait for the step and the warning comes. The text of 4096 bytes is typed
    // byte by byte and never warns, however slow the fade.
    const std::string stepOf2 = "ShowText: the text for big_text has 5000 bytes, more than the 4096 typed "
                                "byte by byte; it is typed 2 "
                                "bytes at a time";
    // A frame of 0.05 seconds types (length + 1) * 0.05 / fade bytes.
    const Case cases[] = {
        {5000, "1", {}},
        {5000, "120", {}},
        {5000, "130", {stepOf2}},
        {4096, "1000", {}},
    };
    for (const Case& c : cases)
    {
        handler->SetStringVariable("long", std::string(c.length, 'x'));
        log().clear();
        run({"ShowText", "big_text", "svar(long", c.fade, "1", "1000"});
        // Running the effect alone must not warn, because the warning comes only from the typing
        // frames that follow.
        EXPECT_TRUE(logTextsAt(qsf::LOG_WARNING).empty()) << c.length << " " << c.fade;
        tickSimulation(0.5f);
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), c.warnings) << c.length << " " << c.fade;
    }
}

TEST_F(GuiTextEffectsTest, NoFadeTimeShowsTheWholeTextAtOnce)
{
    // The same check runs for both the fading variant (0) and the typed variant (1). With a fade
    // of 0, neither of them animates.
    for (const std::string effect : {"0", "1"})
    {
        run({"ShowText", "big_text", "Now", "0", effect, "2"});
        Rocket::Core::Element* text = basicElement("big_text");
        EXPECT_EQ(text->GetInnerRML(), "Now");
        EXPECT_EQ(text->GetProperty("opacity"), "1");
        tickSimulation(1.0f);
        EXPECT_EQ(text->GetInnerRML(), "Now");
        EXPECT_EQ(text->GetProperty("opacity"), "1");
        EXPECT_TRUE(text->IsVisible());
        // 1.0 plus 1.05 seconds is one frame past the total of 2, so the text has gone.
        tickSimulation(1.05f);
        EXPECT_FALSE(text->IsVisible()) << effect;
    }
}

TEST_F(GuiTextEffectsTest, TimesThatAreNoNumberCountAsNoneSoTheTextStillGoes)
{
    struct Case
    {
        std::string fade;
        std::string total;
        // A fade that is no number shows the text at once, for its two seconds.
        bool shownForItsTotal;
    };
    // A total that is not a number ends the text after one frame. A fade that is not a number
    // counts as no fade, so the text shows fully for its total of 2 seconds.
    const Case cases[] = {{"1", "nan", false}, {"1", "inf", false}, {"nan", "2", true}, {"inf", "2", true}};
    for (const Case& c : cases)
    {
        run({"ShowText", "big_text", "Now", c.fade, "0", c.total});
        Rocket::Core::Element* text = basicElement("big_text");
        if (c.shownForItsTotal)
        {
            EXPECT_EQ(text->GetProperty("opacity"), "1") << c.fade;
            tickSimulation(1.0f);
            EXPECT_TRUE(text->IsVisible()) << c.fade;
        }
        // The text is checked one frame past the point where it should end: 1.05 seconds after the
        // earlier 1, or 0.05 seconds when the total is not a number.
        tickSimulation(c.shownForItsTotal ? 1.05f : 0.05f);
        EXPECT_FALSE(text->IsVisible()) << c.fade << " " << c.total;
        EXPECT_TRUE(script::gScenarioBasicGui->textEntries.empty()) << c.fade << " " << c.total;
    }
}

TEST_F(GuiTextEffectsTest, ASecondTextOnTheSameElementStartsOver)
{
    // After 1.5 of its 2 seconds the first text is near its end. A second effect on the same
    // element with a style and a trigger must replace it, not queue behind it.
    run({"ShowText", "big_text", "First", "1", "0", "2"});
    tickSimulation(1.5f);
    run({"ShowText", "big_text", "Second", "1", "0", "2", "color: red;", "Left"});
    // Exactly one entry remains, and it now holds the second message and trigger, with the new
    // style applied to the element.
    ASSERT_EQ(script::gScenarioBasicGui->textEntries.size(), 1u);
    EXPECT_EQ(script::gScenarioBasicGui->textEntries[0]->message, "Second");
    EXPECT_EQ(script::gScenarioBasicGui->textEntries[0]->triggerName, "Left");
    EXPECT_EQ(basicElement("big_text")->GetProperty("color"), "red");
    // One more second would take the first text to 2.5 seconds, past its total. The text is still
    // visible at full opacity only because the second text restarted the timing.
    tickSimulation(1.0f);
    EXPECT_TRUE(basicElement("big_text")->IsVisible());
    EXPECT_EQ(basicElement("big_text")->GetProperty("opacity"), "1");
    // The trigger name is kept with the text; its end activates nothing.
    tickSimulation(1.5f);
    EXPECT_FALSE(basicElement("big_text")->IsVisible());
    EXPECT_FALSE(isTriggerActive("Left"));
}

TEST_F(GuiTextEffectsTest, ATextForAMissingElementIsRefused)
{
    // The missing element is reported in the info log, and neither an entry, a job, nor the
    // document's visibility is created.
    run({"ShowText", "nowhere", "Hi", "1", "0", "3"});
    EXPECT_EQ(infoLines(), std::vector<std::string>{
                               "ScenarioBasicGui::ShowText cant find the Element with the id: nowhere"});
    EXPECT_TRUE(script::gScenarioBasicGui->textEntries.empty());
    EXPECT_FALSE(script::gScenarioBasicGui->textJobProxy.isValid());
    EXPECT_FALSE(script::gScenarioBasicGui->isVisible());
}

TEST_F(GuiTextEffectsTest, TheCreationWarnsWhenTheFadesOutlastTheText)
{
    struct Case
    {
        std::string fade;
        std::string total;
        bool warns;
    };
    // The warning compares twice the fade with the total. For the cases: 2 is less than 3 (no
    // warning), 4 exceeds 3 (warning), 3 equals 3 (no warning), and 14 exceeds 7 (warning).
    const Case cases[] = {{"1", "3", false}, {"2", "3", true}, {"1.5", "3", false}, {"7", "7", true}};
    for (const Case& c : cases)
    {
        log().clear();
        // Only the record is created, with no run, so the warning comes at creation time.
        create({"ShowText", "big_text", "x", c.fade, "0", c.total});
        EXPECT_EQ(countLogLines("ShowText: 2*FadeTime is higher as the TotalTime. Make sure to fix it"),
                  c.warns ? 1u : 0u)
            << c.fade << " " << c.total;
    }
}

TEST_F(GuiTextEffectsTest, LetterboxesHideTheHudAndComeBack)
{
    // Showing letterboxes hides the in-game HUD, shows the document and both boxes. Hiding them
    // brings the HUD back but leaves the document visible.
    run({"ShowLetterBoxes", "true"});
    EXPECT_TRUE(basicElement("LetterBoxUp")->IsVisible());
    EXPECT_TRUE(basicElement("LetterBoxDown")->IsVisible());
    EXPECT_FALSE(em5::ZavudavorEda::getInstance()->getIngameHud()->isGuiShown());
    run({"ShowLetterBoxes", "false"});
    EXPECT_FALSE(basicElement("LetterBoxUp")->IsVisible());
    EXPECT_TRUE(script::gScenarioBasicGui->isVisible());
    EXPECT_TRUE(em5::ZavudavorEda::getInstance()->getIngameHud()->isGuiShown());
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"Letterboxes 1", "Letterboxes 0"}));
    // The expected lines fix the order: the HUD is hidden before the document and the boxes are
    // shown, and it is shown again before the boxes are hidden.
    const std::vector<std::string> expected = {"[GUI] in-game HUD: hidden",
                                               "[GUI] basic_mapscript_gui.rml: shown",
                                               "[GUI] basic_mapscript_gui.rml#LetterBoxUp: shown",
                                               "[GUI] basic_mapscript_gui.rml#LetterBoxDown: shown",
                                               "[GUI] in-game HUD: shown",
                                               "[GUI] basic_mapscript_gui.rml#LetterBoxUp: hidden",
                                               "[GUI] basic_mapscript_gui.rml#LetterBoxDown: hidden"};
    EXPECT_EQ(shownLines(), expected);
}

TEST_F(GuiTextEffectsTest, SubtitlesShowTextAndAnOptionalPicture)
{
    handler->SetStringVariable("who", "Harbour master");
    // The tokens are the show flag, the text (here read from the string variable who), the text
    // style, the picture source, and the picture style, which gives the picture its width of 60
    // pixels.
    run({"ShowSubtitle", "true", "svar(who", "color: white;", "../asset/master.dds", "width: 60px;"});
    Rocket::Core::Element* text = basicElement("subtitle_text");
    Rocket::Core::Element* picture = basicElement("subtitle_picture");
    EXPECT_EQ(text->GetInnerRML(), "Harbour master");
    EXPECT_EQ(text->GetProperty("color"), "white");
    EXPECT_TRUE(text->IsVisible());
    EXPECT_EQ(picture->GetAttribute("src"), "../asset/master.dds");
    EXPECT_FLOAT_EQ(picture->GetClientWidth(), 60.0f);
    EXPECT_TRUE(picture->IsVisible());
    // The subtitle does not show the document; nothing a player sees yet.
    EXPECT_FALSE(script::gScenarioBasicGui->isVisible());
    EXPECT_TRUE(shownLines().empty());

    // A subtitle without a picture hides the picture left by the one before, while the text stays
    // visible.
    run({"ShowSubtitle", "true", "Next"});
    EXPECT_FALSE(picture->IsVisible());
    EXPECT_TRUE(text->IsVisible());
    run({"ShowSubtitle", "false"});
    EXPECT_FALSE(text->IsVisible());
}

TEST_F(GuiTextEffectsTest, TheChoiceDialogueActivatesTheChosenTrigger)
{
    handler->SetStringVariable("place", "the quay");
    // The tokens are a header, a text (here from the variable place), then two pairs of button
    // label and trigger name. The dialogue records the running handler as its owner.
    run({"ShowChoiceDialogue", "Alarm", "svar(place", "West", "Left", "East", "Right"});
    EXPECT_EQ(script::gScenarioBasicGui->owner, handler);
    EXPECT_EQ(basicElement("headertext")->GetInnerRML(), "Alarm");
    EXPECT_EQ(basicElement("choice_text")->GetInnerRML(), "the quay");
    EXPECT_EQ(basicElement("id1")->GetInnerRML(), "West");
    for (const char* id : {"bg35", "header", "headertext", "choice_text", "id1", "id2"})
    {
        EXPECT_TRUE(basicElement(id)->IsVisible()) << id;
    }
    // The shown line for the second button carries its label, East.
    EXPECT_NE(std::find(shownLines().begin(), shownLines().end(),
                        "[GUI] basic_mapscript_gui.rml#id2: shown \"East\""),
              shownLines().end());

    log().clear();
    // Clicking the second button activates the trigger paired with it. The dialogue's elements are
    // then all hidden again.
    basicElement("id2")->Click();
    EXPECT_TRUE(isTriggerActive("Right"));
    EXPECT_FALSE(isTriggerActive("Left"));
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"click event2", "Button2 was pressed"}));
    for (const char* id : {"bg35", "header", "headertext", "choice_text", "id1", "id2"})
    {
        EXPECT_FALSE(basicElement(id)->IsVisible()) << id;
    }
}

TEST_F(GuiTextEffectsTest, TheLatestDialogueNamesTheTriggersOfItsOwnScript)
{
    // A second running script gets its own trigger named Left, and its handler shows the later
    // dialogue.
    script::Script& other = addScript({makeTrigger("Left", "Other/Script.txt", false)}, true);
    script::ScenarioHandler* otherHandler = manager->mapScripts.back()->handler;
    run({"ShowChoiceDialogue", "A", "a", "1", "Left", "2", "Right"});
    runAs(otherHandler, {"ShowChoiceDialogue", "B", "b", "1", "Left", "2", "Right"});

    // The later dialogue owns the clicks, so Left is looked up in the other script and the
    // fixture's Left stays inactive.
    basicElement("id1")->Click();
    EXPECT_TRUE(other.triggers[0].active);
    EXPECT_FALSE(isTriggerActive("Left"));
    // Right is no trigger of the other script.
    log().clear();
    // Right exists only in the fixture's script, so the other script's lookup fails and logs once.
    basicElement("id2")->Click();
    EXPECT_EQ(countLogLines("Activate Trigger Effect was not able to find the triggerRight"), 1u);
}

TEST_F(GuiTextEffectsTest, AClickAfterTheDialoguesScriptStoppedReachesNothing)
{
    script::Script& other = addScript({makeTrigger("Left", "Other/Script.txt", false)}, true);
    script::MapScript* record = manager->mapScripts.back();
    runAs(record->handler, {"ShowChoiceDialogue", "B", "b", "1", "Left", "2", "Right"});
    // Deleting the owning handler clears the dialogue's owner. The click afterwards activates
    // nothing, yet it still hides the buttons.
    delete record->handler;
    record->handler = nullptr;
    EXPECT_EQ(script::gScenarioBasicGui->owner, nullptr);

    log().clear();
    basicElement("id1")->Click();
    EXPECT_FALSE(other.triggers[0].active);
    EXPECT_FALSE(basicElement("id1")->IsVisible());
}

TEST_F(GuiTextEffectsTest, TheTextEffectsDoNothingWithoutTheBasicGui)
{
    // With the basic GUI gone, all four effects run without logging, and even the choice dialogue
    // with no arguments does nothing.
    delete script::gScenarioBasicGui;
    script::gScenarioBasicGui = nullptr;
    run({"ShowText", "big_text", "x", "1", "0", "3"});
    run({"ShowSubtitle", "true", "x"});
    run({"ShowChoiceDialogue"});
    run({"ShowLetterBoxes", "true"});
    // The letterboxes still take the HUD away.
    EXPECT_FALSE(em5::ZavudavorEda::getInstance()->getIngameHud()->isGuiShown());
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(GuiTextEffectsTest, DisablePlayerControlBlocksAndReleasesAllButTheZoom)
{
    // A sixth token of 1 is set first, so the test can check that this flag survives the release.
    run({"SetPlayerControl", "-1", "-1", "-1", "-1", "-1", "1"});
    run({"DisablePlayerControl", "true"});
    EXPECT_TRUE(settings().getInputBlocked());
    EXPECT_TRUE(settings().getInputCameraMoveBlocked());
    EXPECT_TRUE(settings().getInputCameraRotateBlocked());
    EXPECT_FALSE(em5::ZavudavorEda::getInstance()->getIngameHud()->isGuiShown());
    EXPECT_FALSE(em5::ZavudavorEda::getInstance()->isMouseCursorShown());

    // Releasing clears the input and rotate blocks and shows the HUD and cursor again, but the
    // block set by the earlier call stays.
    run({"DisablePlayerControl", "false"});
    EXPECT_FALSE(settings().getInputBlocked());
    EXPECT_FALSE(settings().getInputCameraRotateBlocked());
    EXPECT_TRUE(settings().getInputCameraZoomBlocked());
    EXPECT_TRUE(em5::ZavudavorEda::getInstance()->getIngameHud()->isGuiShown());
    EXPECT_TRUE(em5::ZavudavorEda::getInstance()->isMouseCursorShown());
}

TEST_F(GuiTextEffectsTest, SetPlayerControlAppliesOnlyZeroAndOne)
{
    struct Case
    {
        std::vector<std::string> tokens;
        std::vector<std::string> lines;
    };
    // Only 0 and 1 change a setting. A -1 or a 2 leaves it alone and records no line, and a single
    // token touches only the HUD.
    const Case cases[] = {
        {{"SetPlayerControl", "1"}, {"[GUI] in-game HUD: shown"}},
        {{"SetPlayerControl", "0"}, {"[GUI] in-game HUD: hidden"}},
        {{"SetPlayerControl", "-1", "2"}, {}},
        {{"SetPlayerControl", "-1", "1", "0", "-1", "0", "1"},
         {"[SETTINGS] input blocked: on", "[SETTINGS] camera move blocked: off",
          "[SETTINGS] camera zoom blocked: on", "[GUI] mouse cursor: hidden"}},
    };
    for (const Case& c : cases)
    {
        host().getShownEvents().clear();
        run(c.tokens);
        EXPECT_EQ(shownLines(), c.lines) << c.tokens.size();
    }
}

TEST_F(GuiTextEffectsTest, PlayerControlOutsideAGameChangesNothing)
{
    // In editor mode both control effects leave input unblocked.
    host().setMode(qsf::HostMode::EDITOR);
    run({"DisablePlayerControl", "true"});
    run({"SetPlayerControl", "1", "1"});
    EXPECT_FALSE(settings().getInputBlocked());
}

TEST_F(GuiTextEffectsTest, TranslateStringStoresTheHostsTranslation)
{
    host().getLocalizationSystem().addTranslation("infotexts", "HELLO", "Hallo");
    handler->SetStringVariable("word", "HELLO");
    // A variable name ending in the section sign is stored among the manager's global string
    // variables, not in the handler.
    run({"TranslateString", "svar(word", "infotexts", "out" + effects_testing::SECTION_SIGN});
    EXPECT_EQ(*manager->globalStringVariables.find("out" + effects_testing::SECTION_SIGN), "Hallo");
    // A key without a translation stores the key itself.
    run({"TranslateString", "UNKNOWN", "infotexts", "out"});
    EXPECT_EQ(*handler->FindStringVariable("out"), "UNKNOWN");
    // The default names a string variable not set yet: its empty text translates to itself.
    run({"TranslateString"});
    EXPECT_EQ(*handler->FindStringVariable("stringvar_out"), "");
}

} // namespace
