/*
 * Drives the GUI effects through GuiFixture and checks the global gGuiInstanceRegistry, the
 * shown-event lines and the log. The effects covered load RML documents, act on every document
 * under an id, bind buttons to triggers, run the audio tracker, build strings and queue keys.
 * Tests that fill the process-wide UpdateBudget release what they kept before they end. Tests that
 * delete the registry set the global to nullptr right after, so later code finds no dangling
 * pointer.
 */
#include "GuiFixture.h"

#include "gui/AudioTrackerGUI.h"
#include "gui/DocumentWeight.h"
#include "gui/GuiInstanceRegistry.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "file/ContentFile.h"
#include "qsf/Qsf.h"
#include "qsf/audio/AudioComponent.h"
#include "qsf/input/InputSystem.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using effects_testing::GuiFixture;
using effects_testing::SECTION_SIGN;
using GuiEffectsTest = GuiFixture;

// Returns the text of every log line whose severity equals the given one, in log order, or an
// empty vector when none match.
std::vector<std::string> linesAt(const qsf::LogSystem& log, std::uint8_t severity)
{
    std::vector<std::string> lines;
    for (const auto& line : log.getLines())
    {
        if (line.severity == severity)
        {
            lines.push_back(line.text);
        }
    }
    return lines;
}

// A successful load registers one document paired with its id, makes it visible and findable by
// element id, and shows the document before each element with its text.
TEST_F(GuiEffectsTest, LoadRmlFileShowsTheDocumentUnderItsId)
{
    run({"LoadRmlFile", "menu.rml", "menu"});
    ASSERT_EQ(script::gGuiInstanceRegistry->documents.size(), 1u);
    EXPECT_EQ(script::gGuiInstanceRegistry->documents[0].second, "menu");
    EXPECT_EQ(document(0).uniqueId, "menu");
    EXPECT_TRUE(document(0).IsVisible());
    EXPECT_NE(document(0).FindElement("start"), nullptr);
    // "Loaded RML" is logged at error severity even when the load succeeds, and the other tests
    // expect it there too.
    EXPECT_EQ(linesAt(log(), qsf::LOG_ERROR), std::vector<std::string>{"Loaded RML"});
    EXPECT_EQ(shownLines(),
              (std::vector<std::string>{"[GUI] menu.rml: shown", "[GUI] menu.rml#title: shown \"Harbour\"",
                                        "[GUI] menu.rml#start: shown \"Start\"",
                                        "[GUI] menu.rml#close: shown \"Close\""}));
}

TEST_F(GuiEffectsTest, DocumentsThatCannotBeLoadedAreStillRegistered)
{
    struct Case
    {
        std::vector<std::string> tokens;
        std::vector<std::string> errors;
        std::vector<std::string> infos;
        std::size_t documents;
    };
    // Cases run in order on one registry, so the document count accumulates. A load with no file
    // name registers nothing, while a missing file and a path leading out of the gui folder each
    // still register a document under "m".
    const Case cases[] = {
        {{"LoadRmlFile"}, {"Loaded RML", "LoadRmlFileEffect::RML-File was not found"}, {}, 0},
        {{"LoadRmlFile", "missing.rml", "m"},
         {"Loaded RML"},
         {"rml-file missing.rml could not be loaded"},
         1},
        {{"LoadRmlFile", "../gui/menu.rml", "m"},
         {"Loaded RML"},
         {"rml-file ../gui/menu.rml could not be loaded"},
         2},
    };
    for (const Case& c : cases)
    {
        log().clear();
        run(c.tokens);
        EXPECT_EQ(linesAt(log(), qsf::LOG_ERROR), c.errors);
        EXPECT_EQ(infoLines(), c.infos);
        EXPECT_EQ(script::gGuiInstanceRegistry->documents.size(), c.documents);
    }
    // Neither load of "m" found a file, yet the registry reports "m" visible.
    EXPECT_TRUE(script::gGuiInstanceRegistry->IsDocumentVisible("m"));
}

// Each LoadRmlFile adds a document and an effect on a document walks them all, so the walk weighs each
// document walked on top of the effect's own run.
TEST_F(GuiEffectsTest, AWalkOfTheDocumentsWeighsEachDocument)
{
    // Three documents are loaded, two under "menu" and one under "hud", so every walk below covers
    // three documents.
    run({"LoadRmlFile", "menu.rml", "menu"});
    run({"LoadRmlFile", "menu.rml", "menu"});
    run({"LoadRmlFile", "menu.rml", "hud"});
    struct Walk
    {
        std::vector<std::string> tokens;
        // Work of its own beyond the walk: markup parsed into each of the two documents of the id.
        std::uint64_t ownWork;
    };
    // Only SetInnerRML does work beyond the walk: it parses the four bytes "Pier" into each of the
    // two "menu" documents. An unknown id such as "nothing" still walks all three.
    const std::vector<Walk> walks{
        {{"ShowElement", "start", "false", "menu"}, 0},
        {{"ShowGuiDocument", "hud", "false"}, 0},
        {{"AddOrRemoveClass", "menu", "start", "lit"}, 0},
        {{"SetInnerRML", "menu", "title", "Pier"}, 2 * script::workRuns(script::Work::MARKUP_BYTES, 4)},
        {{"SetAttribute", "nothing", "title", "class", "big"}, 0},
    };
    script::UpdateBudget& budget = script::UpdateBudget::get();
    for (const Walk& walk : walks)
    {
        // startUpdate refills the runs. Each successful takeEffectRun takes one more, so the loop
        // counts the runs left, and MAX_EFFECT_RUNS minus that count is what the effect used. For
        // ShowElement this is its weight plus workRuns(AUTHOR_DOCUMENTS, 3).
        budget.startUpdate();
        run(walk.tokens);
        std::uint32_t left = 0;
        while (budget.takeEffectRun("Mark"))
        {
            ++left;
        }
        EXPECT_EQ(script::UpdateBudget::MAX_EFFECT_RUNS - left,
                  script::effectWeight(walk.tokens[0]) + script::workRuns(script::Work::AUTHOR_DOCUMENTS, 3) +
                      walk.ownWork)
            << walk.tokens[0];
    }
}

// Documents loaded under one id are all kept, and what each holds counts as text the scripts keep:
// past the most, a load is refused before anything shows, and everything comes back when the
// registry goes with the game.
TEST_F(GuiEffectsTest, DocumentsCountAsKeptTextUntilTheRegistryGoes)
{
    std::string markup;
    std::string error;
    // The menu weight is computed from the fixture's own markup. The missing weight is what a load
    // with empty markup under id "m" asks for.
    ASSERT_TRUE(vellumrun::file::readContentFile(VELLUMRUN_FIXTURES_DIR "/gui/menu.rml", markup, error));
    const std::size_t menu = script::GuiInstanceRegistry::KeptBytes(markup, "menu");
    const std::size_t missing = script::GuiInstanceRegistry::KeptBytes("", "m");
    // A node for each element: well beyond the markup.
    EXPECT_GT(menu, markup.size() + 10 * 100);
    script::UpdateBudget& budget = script::UpdateBudget::get();
    script::FillLimit& fill = budget.fill();
    // Starting from 1000 already-kept bytes checks that the count adds to what is there rather
    // than replacing it; the same bytes are released at the end.
    const std::size_t before = 1000;
    fill.keepText(script::FillShare::ONE_PEER, before);
    struct Load
    {
        std::vector<std::string> tokens;
        // What the load asks for, at least what the document then holds.
        std::size_t asked;
    };
    // The second menu load under the same id adds a separate document rather than replacing the
    // first. The missing file is still registered and holds exactly its empty-markup weight.
    const std::vector<Load> loads{
        {{"LoadRmlFile", "menu.rml", "menu"}, menu},
        {{"LoadRmlFile", "menu.rml", "menu"}, menu},
        {{"LoadRmlFile", "missing.rml", "m"}, missing},
    };
    // Each document counts what a walk of it finds, and a menu holds a node for each of its elements.
    std::size_t documents = 0;
    for (const Load& load : loads)
    {
        budget.startUpdate();
        run(load.tokens);
        // The registry must grow by one per load, including the load of the missing file.
        ASSERT_EQ(script::gGuiInstanceRegistry->documents.size(), ++documents) << load.tokens[1];
        const std::size_t holds = document(documents - 1).HeldBytes();
        // A document never holds more than its load asked for. The kept count is always the 1000
        // starting bytes plus everything the registry holds.
        EXPECT_LE(holds, load.asked) << load.tokens[1];
        EXPECT_EQ(fill.keptTextBytes(), before + script::GuiInstanceRegistry::HeldBytes()) << load.tokens[1];
    }
    EXPECT_GT(document(0).HeldBytes(), 5 * script::DocumentWeight::BYTES_PER_ELEMENT);
    EXPECT_EQ(document(2).HeldBytes(), missing);

    // Room for all but one byte of another menu.
    const std::size_t filler = script::FillLimit::MAX_KEPT_TEXT_BYTES - fill.keptTextBytes() - menu + 1;
    // After this, kept equals MAX_KEPT_TEXT_BYTES - menu + 1, so one more menu would exceed the
    // most by exactly one byte.
    fill.keepText(script::FillShare::ONE_PEER, filler);
    log().clear();
    host().getShownEvents().clear();
    budget.startUpdate();
    // The refused load adds no document and shows nothing. Its error line gives the bytes asked
    // (menu) and the current kept total.
    run({"LoadRmlFile", "menu.rml", "menu"});
    EXPECT_EQ(script::gGuiInstanceRegistry->documents.size(), 3u);
    EXPECT_TRUE(shownLines().empty());
    EXPECT_EQ(linesAt(log(), qsf::LOG_ERROR),
              (std::vector<std::string>{
                  "Loaded RML",
                  "LoadRmlFile: " + std::to_string(menu) +
                      " bytes of text not written: the scripts of this "
                      "game keep " +
                      std::to_string(script::FillLimit::MAX_KEPT_TEXT_BYTES - menu + 1) +
                      " bytes of text in effects one peer runs alone, and 402653184 is the most they keep"}));

    // Deleting the registry must give back exactly what its documents held, leaving the 1000
    // starting bytes and the filler.
    const std::size_t beforeTheEnd = fill.keptTextBytes();
    const std::size_t held = script::GuiInstanceRegistry::HeldBytes();
    delete script::gGuiInstanceRegistry;
    script::gGuiInstanceRegistry = nullptr;
    EXPECT_EQ(fill.keptTextBytes(), beforeTheEnd - held);
    // The budget is the process's: later tests find it as they would.
    fill.releaseText(script::FillShare::ONE_PEER, before + filler);
}

TEST_F(GuiEffectsTest, WithoutTheGameGuiNothingIsLoaded)
{
    // In editor mode there is no game GUI, so the load logs a skip and registers no document. A
    // failed file load, by contrast, still registers one.
    host().setMode(qsf::HostMode::EDITOR);
    run({"LoadRmlFile", "menu.rml", "menu"});
    EXPECT_EQ(infoLines(), std::vector<std::string>{"EM5_GUI-Instance is a nullptr.. skipping LoadRMLFile"});
    EXPECT_TRUE(script::gGuiInstanceRegistry->documents.empty());
}

TEST_F(GuiEffectsTest, AClickFiresEveryMatchingBindingOfItsDocument)
{
    // Bindings name a trigger the script lacks, so each firing leaves one log line.
    const std::string fired = "Activate Trigger Effect was not able to find the triggerGhost";
    struct Case
    {
        std::vector<std::vector<std::string>> connections;
        std::size_t clickedDocument;
        std::string button;
        std::size_t firings;
    };
    // Each binding names a button, a trigger and a document id; the documents are menu (index 0)
    // and hud (index 1). A click fires every binding whose button and document id both match, so a
    // duplicate binding fires twice. A click on the wrong document, on another button, or under an
    // unknown id fires none.
    const Case cases[] = {
        {{{"start", "Ghost", "menu"}}, 0, "start", 1},
        {{{"start", "Ghost", "menu"}, {"start", "Ghost", "menu"}}, 0, "start", 2},
        {{{"start", "Ghost", "hud"}}, 0, "start", 0},
        {{{"start", "Ghost", "hud"}}, 1, "start", 1},
        {{{"start", "Ghost", "menu"}}, 0, "title", 0},
        {{{"start", "Ghost", "nothing"}}, 0, "start", 0},
    };
    for (const Case& c : cases)
    {
        // A fresh registry per case keeps bindings from earlier cases from firing.
        delete script::gGuiInstanceRegistry;
        script::gGuiInstanceRegistry = new script::GuiInstanceRegistry();
        run({"LoadRmlFile", "menu.rml", "menu"});
        run({"LoadRmlFile", "menu.rml", "hud"});
        for (const auto& connection : c.connections)
        {
            run({"ConnectButtonToTrigger", connection[0], connection[1], connection[2]});
        }
        log().clear();
        document(c.clickedDocument).FindElement(c.button)->Click();
        EXPECT_EQ(countLogLines(fired), c.firings) << c.clickedDocument << " " << c.button;
        // Every click first logs the clicked button's id, whether or not it is bound. A click that
        // fires nothing logs exactly one "not connected" line.
        EXPECT_EQ(infoLines().front(), "Button wurde gedrueckt: " + c.button);
        EXPECT_EQ(countLogLines("Button is not connected to trigger"), c.firings == 0 ? 1u : 0u);
    }
    // "Left" exists in the fixture's script, so this binding actually activates a trigger instead
    // of logging the missing-trigger line.
    run({"ConnectButtonToTrigger", "start", "Left", "menu"});
    document(0).FindElement("start")->Click();
    EXPECT_TRUE(isTriggerActive("Left"));
}

TEST_F(GuiEffectsTest, ABindingOfAStoppedScriptFiresNothing)
{
    // Adds a second script with its own trigger "Left". The binding is made under that script's
    // handler, which is then deleted and its record pointer cleared.
    script::Script& other = addScript({makeTrigger("Left", "Other/Script.txt", false)}, true);
    script::MapScript* record = manager->mapScripts.back();
    run({"LoadRmlFile", "menu.rml", "menu"});
    runAs(record->handler, {"ConnectButtonToTrigger", "start", "Left", "menu"});
    delete record->handler;
    record->handler = nullptr;
    // After its handler is gone, the binding activates neither the stopped script's trigger nor
    // the fixture's trigger of the same name.
    document(0).FindElement("start")->Click();
    EXPECT_FALSE(other.triggers[0].active);
    EXPECT_FALSE(isTriggerActive("Left"));
}

TEST_F(GuiEffectsTest, ConnectButtonToTriggerRefusesMissingNames)
{
    run({"ConnectButtonToTrigger"});
    run({"ConnectButtonToTrigger", "start"});
    run({"ConnectButtonToTrigger", "start", "Left"});
    // With no names the effect reports the missing button, and with only a button it reports the
    // missing trigger. Neither of these two runs binds anything.
    EXPECT_EQ(linesAt(log(), qsf::LOG_ERROR),
              (std::vector<std::string>{"ConnectButtonToTriggerEffect::ButtonId was not found",
                                        "ConnectButtonToTriggerEffect::TriggerId was not found"}));
    // A button and a trigger without a document id are enough: one binding is kept, owned by the
    // running handler.
    EXPECT_EQ(infoLines(), std::vector<std::string>{"Connected Button to trigger start Left -1"});
    ASSERT_EQ(script::gGuiInstanceRegistry->bindings.size(), 1u);
    EXPECT_EQ(script::gGuiInstanceRegistry->bindings[0]->owner, handler);
}

TEST_F(GuiEffectsTest, OnCloseHidesTheDocumentAndFiresNoBinding)
{
    run({"LoadRmlFile", "menu.rml", "menu"});
    run({"LoadRmlFile", "menu.rml", "menu"});
    run({"ConnectButtonToTrigger", "close", "Left", "menu"});
    // Clicking close hides only the clicked document and fires nothing, even though a binding
    // names the close button. Document 1 stays visible.
    document(0).FindElement("close")->Click();
    EXPECT_FALSE(isTriggerActive("Left"));
    // The registry reports "menu" not visible while document 1 under that id is still visible, and
    // reports an unknown id as not visible.
    EXPECT_FALSE(script::gGuiInstanceRegistry->IsDocumentVisible("menu"));
    EXPECT_TRUE(document(1).IsVisible());
    EXPECT_FALSE(script::gGuiInstanceRegistry->IsDocumentVisible("nothing"));
}

TEST_F(GuiEffectsTest, ElementEffectsActOnEveryDocumentOfTheId)
{
    run({"LoadRmlFile", "menu.rml", "menu"});
    run({"LoadRmlFile", "menu.rml", "menu"});
    run({"LoadRmlFile", "menu.rml", "other"});
    // "svar(name" arguments are replaced by the handler's string variables, as the colour and
    // inner text below show.
    handler->SetStringVariable("colour", "color: blue;");
    handler->SetStringVariable("name", "Harbour tour");
    run({"SetAttribute", "menu", "title", "style", "svar(colour"});
    run({"SetInnerRML", "menu", "title", "svar(name"});
    run({"AddOrRemoveClass", "menu", "start", "glowing"});
    run({"ShowElement", "logo", "false", "menu"});
    // Only the two "menu" documents are checked for every change; the "other" document keeps its
    // original title and logo.
    for (std::size_t index = 0; index < 2; ++index)
    {
        EXPECT_EQ(document(index).FindElement("title")->GetProperty("color"), "blue");
        EXPECT_EQ(document(index).FindElement("title")->GetInnerRML(), "Harbour tour");
        EXPECT_TRUE(document(index).FindElement("start")->IsClassSet("glowing"));
        EXPECT_FALSE(document(index).FindElement("logo")->IsVisible());
    }
    EXPECT_EQ(document(2).FindElement("title")->GetInnerRML(), "Harbour");
    EXPECT_TRUE(document(2).FindElement("logo")->IsVisible());

    run({"ShowElement", "logo", "true", "menu"});
    EXPECT_TRUE(document(0).FindElement("logo")->IsVisible());
    // ShowGuiDocument hides every document under the id and leaves the "other" document shown.
    // None of these effects logs an info line.
    run({"ShowGuiDocument", "menu", "false"});
    EXPECT_FALSE(document(0).IsVisible());
    EXPECT_FALSE(document(1).IsVisible());
    EXPECT_TRUE(document(2).IsVisible());
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(GuiEffectsTest, MissingElementsAreReportedPerDocument)
{
    run({"LoadRmlFile", "menu.rml", "menu"});
    run({"LoadRmlFile", "menu.rml", "menu"});
    log().clear();
    // Four effects miss the element "nothing" in two "menu" documents, and one names an unknown
    // id. Together they log six identical lines, all in SetInnerRML's wording.
    run({"SetInnerRML", "menu", "nothing", "x"});
    run({"SetAttribute", "menu", "nothing", "src", "x"});
    run({"AddOrRemoveClass", "menu", "nothing", "x"});
    run({"ShowElement", "nothing", "true", "menu"});
    run({"SetInnerRML", "unknown", "title", "x"});
    EXPECT_EQ(infoLines(), std::vector<std::string>(6, "SetInnerRMLEffect: cant find the Element: nothing"));
    // With no element id, ShowElement logs an error instead of an info line.
    run({"ShowElement"});
    EXPECT_EQ(linesAt(log(), qsf::LOG_ERROR),
              std::vector<std::string>{"ShowElementEffect::ElementId was not found"});
}

TEST_F(GuiEffectsTest, CreateAudioTrackerReadsWordsNumbersAndVariables)
{
    struct Case
    {
        std::string argument;
        bool exists;
        std::string line;
    };
    handler->SetNumericVariable("zero", 0.0f);
    handler->SetNumericVariable("one", 1.0f);
    // Each case pairs an argument with whether a tracker should exist after the run and the last
    // info line. True in any letter case, a non-zero number such as "2", and a numeric variable
    // holding 1 count as true; "0", "False" and a variable holding 0 count as false.
    const Case cases[] = {{"TRUE", true, "do sth 1"},  {"true", true, "do sth 1"},
                          {"0", false, "do sth 0"},    {"one", true, "do sth 1"},
                          {"zero", false, "do sth 0"}, {"False", false, "do sth 0"},
                          {"2", true, "do sth 1"}};
    for (const Case& c : cases)
    {
        log().clear();
        run({"CreateAudioTracker", c.argument});
        // A false argument leaves no tracker, whether or not an earlier case had created one.
        EXPECT_EQ(script::gGuiInstanceRegistry->audioTracker != nullptr, c.exists) << c.argument;
        EXPECT_EQ(infoLines().back(), c.line);
    }
}

// The counters are the audio manager's: sounds playing (right), loops playing (up) and sounds
// started (left).
TEST_F(GuiEffectsTest, TheAudioTrackerShowsTheCountersAndAudioComponents)
{
    qsf::AudioManager& audio = host().getAudioSystem().getAudioManager();
    std::vector<std::uint32_t> started;
    // Plays three one-shot bells and then three siren loops; stopping the first bell and the last
    // siren leaves 6 started, 4 playing and 2 loops.
    for (const bool loop : {false, false, false, true, true, true})
    {
        qsf::AudioPlayback playback;
        playback.file = loop ? "audio/siren.ogg" : "audio/bell.ogg";
        playback.loop = loop;
        started.push_back(audio.play(playback));
    }
    audio.stop(started.front());
    audio.stop(started.back());
    run({"CreateAudioTracker"});
    script::AudioTrackerGUI* tracker = script::gGuiInstanceRegistry->audioTracker;
    ASSERT_NE(tracker, nullptr);
    // A tick is needed before the tracker's texts show the counters.
    tickSimulation(0.05f);
    EXPECT_EQ(tracker->FindElement("text_left")->GetInnerRML(), "6");
    EXPECT_EQ(tracker->FindElement("text_right")->GetInnerRML(), "4");
    EXPECT_EQ(tracker->FindElement("text_up")->GetInnerRML(), "2");
    EXPECT_EQ(tracker->FindElement("text_down")->GetInnerRML(), "0");
    // The one-shots end after two seconds.
    tickSimulation(2.0f);
    // Once the two remaining bells end, only the two sirens are still playing.
    EXPECT_EQ(tracker->FindElement("text_right")->GetInnerRML(), "2");

    qsf::Entity& buoy = host().getMainMap().createEntity();
    buoy.createComponent<qsf::AudioComponent>();
    // Closing hides the tracker, but the next tick still refreshes it: text_down counts the buoy's
    // new audio component.
    tracker->FindElement("close")->Click();
    EXPECT_FALSE(tracker->IsVisible());
    // Refreshed while hidden; a second creation keeps the hidden one.
    tickSimulation(0.05f);
    EXPECT_EQ(tracker->FindElement("text_down")->GetInnerRML(), "1");

    // A loop at an entity plays until the entity is destroyed; the map's others until it is left.
    const std::string buoyId = std::to_string(buoy.getId());
    // Plays a looping sound at the buoy. It counts one tick later, raising playing and loops to 3
    // each.
    run({"PlayLocalSound", buoyId, "audio/waves.ogg", "true", "false"});
    // The sound action starts after the tracker's refresh of the same tick.
    tickSimulation(0.1f);
    EXPECT_EQ(tracker->FindElement("text_right")->GetInnerRML(), "3");
    EXPECT_EQ(tracker->FindElement("text_up")->GetInnerRML(), "3");
    // Destroying the buoy stops its loop and removes its audio component, so playing, loops and
    // components drop back.
    run({"DestroyObject", buoyId});
    tickSimulation(0.05f);
    EXPECT_EQ(tracker->FindElement("text_right")->GetInnerRML(), "2");
    EXPECT_EQ(tracker->FindElement("text_up")->GetInnerRML(), "2");
    EXPECT_EQ(tracker->FindElement("text_down")->GetInnerRML(), "0");
    // Clearing the map stops the sirens as well. Started keeps counting everything ever started:
    // the six plays plus the buoy's sound make 7.
    host().getMainMap().clear();
    tickSimulation(0.05f);
    EXPECT_EQ(tracker->FindElement("text_left")->GetInnerRML(), "7");
    EXPECT_EQ(tracker->FindElement("text_right")->GetInnerRML(), "0");
    EXPECT_EQ(tracker->FindElement("text_up")->GetInnerRML(), "0");
    // Creating again reuses the existing hidden tracker instead of making a new one. A false
    // argument then destroys it, logging "destroy tracker" before "do sth 0".
    run({"CreateAudioTracker", "true"});
    EXPECT_EQ(script::gGuiInstanceRegistry->audioTracker, tracker);
    EXPECT_FALSE(tracker->IsVisible());
    log().clear();
    run({"CreateAudioTracker", "false"});
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"destroy tracker", "do sth 0"}));
}

TEST_F(GuiEffectsTest, TheRegistryDestroysItsDocumentsInLoadOrder)
{
    run({"LoadRmlFile", "menu.rml", "menu"});
    run({"LoadRmlFile", "menu.rml", "hud"});
    run({"CreateAudioTracker"});
    log().clear();
    // Deleting the registry destroys the documents in load order and then the tracker, each
    // logging a line.
    delete script::gGuiInstanceRegistry;
    script::gGuiInstanceRegistry = nullptr;
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"Destroymenu", "Destroyhud", "destroy tracker"}));
    const qsf::GuiContext& context = em5::ZavudavorEda::getInstance()->getGuiContext();
    EXPECT_EQ(context.findDocument("menu.rml"), nullptr);
    EXPECT_EQ(context.findDocument("audiotracker.rml"), nullptr);
    // Afterwards the GUI context finds neither the menu nor the tracker document, while
    // basic_mapscript_gui.rml stays loaded.
    EXPECT_NE(context.findDocument("basic_mapscript_gui.rml"), nullptr);
}

TEST_F(GuiEffectsTest, BuildStringJoinsVariablesAndTexts)
{
    handler->SetNumericVariable("half", 2.5f);
    handler->SetNumericVariable("three", 3.0f);
    handler->SetNumericVariable("both", 1.0f);
    handler->SetStringVariable("both", "text");
    handler->SetStringVariable("name", "Quay");
    handler->SetBoolVariable("flag", true);
    handler->AddEntityToList("crates", 5);
    handler->AddEntityToList("crates", 7);
    handler->entityLists.set("none", {});
    // Names ending in SECTION_SIGN refer to the manager's global variables rather than the
    // handler's.
    manager->globalNumericVariables.set("g" + SECTION_SIGN, 4.0f);
    manager->globalStringVariables.set("t" + SECTION_SIGN, "shared");
    struct Case
    {
        std::vector<std::string> parts;
        std::string result;
    };
    // Numbers print without trailing zeros (2.5, 3), a bool prints 1, and an entity list joins its
    // ids with "/" while an empty list adds nothing. "both" has a numeric and a string value, and
    // the numeric 1 is used. A name that is not a variable, like "plain", is copied as text. The
    // case with "empty" yields only "a", and no parts yield an empty string.
    const Case cases[] = {
        {{"half", " ", "three"}, "2.5 3"},
        {{"both"}, "1"},
        {{"name", ":", "flag", ":", "crates", ":", "none"}, "Quay:1:5/7:"},
        {{"g" + SECTION_SIGN, "t" + SECTION_SIGN, "plain"}, "4sharedplain"},
        {{"a", "empty", "b"}, "a"},
        {{}, ""},
    };
    for (const Case& c : cases)
    {
        std::vector<std::string> tokens = {"BuildString", "out"};
        tokens.insert(tokens.end(), c.parts.begin(), c.parts.end());
        log().clear();
        run(tokens);
        EXPECT_EQ(*handler->FindStringVariable("out"), c.result);
        // Each build also logs its result as a single info line.
        EXPECT_EQ(infoLines(), std::vector<std::string>{"Build string: " + c.result});
    }
    // A target name ending in SECTION_SIGN writes the global string variable instead of the
    // handler's.
    run({"BuildString", "shared" + SECTION_SIGN, "x"});
    EXPECT_EQ(*manager->globalStringVariables.find("shared" + SECTION_SIGN), "x");
    log().clear();
    // With no target name, the effect logs an error, and "out" is the only string variable
    // created.
    run({"BuildString"});
    EXPECT_EQ(linesAt(log(), qsf::LOG_ERROR),
              std::vector<std::string>{"BuildStringEffect::VariableName was not found"});
    EXPECT_EQ(handler->FindStringVariable("no_var"), nullptr);
}

TEST_F(GuiEffectsTest, KeysGoIntoTheInputQueue)
{
    qsf::InputSystem& input = host().getInputSystem();
    // "true" queues a press and "false" a release. "Letter F" and "F" name the same key, no
    // argument presses B, and AbortVideo queues a full Escape press and release.
    run({"SimulateHotKeyPress", "Letter F", "true"});
    run({"SimulateHotKeyPress"});
    run({"SimulateHotKeyPress", "F", "false"});
    run({"AbortVideo"});
    // The effects only queue events; processing the queue applies them in order to the keyboard
    // state checked below.
    input.processInputQueue();
    EXPECT_EQ(input.getProcessedKeyEvents(),
              (std::vector<std::string>{"F down", "B down", "F up", "Escape down", "Escape up"}));
    // A press without its release leaves the key down.
    EXPECT_TRUE(input.getKeyboard().findButtonByName("B")->isPressed());
    EXPECT_FALSE(input.getKeyboard().findButtonByName("F")->isPressed());

    // Key names are matched as written: lowercase "b" and an unknown name create no effect.
    EXPECT_EQ(create({"SimulateHotKeyPress", "b"}), nullptr);
    EXPECT_EQ(create({"SimulateHotKeyPress", "NoSuchKey"}), nullptr);
}

TEST_F(GuiEffectsTest, MenuAndCursorDefaultToHiding)
{
    // With no argument, ShowMouseCursor hides the cursor and ShowMainMenuGui hides the menu.
    // "true" loads and shows the menu, listing its elements before it is hidden again.
    run({"ShowMouseCursor"});
    run({"ShowMainMenuGui", "true"});
    run({"ShowMainMenuGui"});
    EXPECT_FALSE(em5::ZavudavorEda::getInstance()->isMouseCursorShown());
    EXPECT_EQ(shownLines(),
              (std::vector<std::string>{"[GUI] mouse cursor: hidden", "[GUI] main menu: loaded",
                                        "[GUI] main_menu.rml: shown",
                                        "[GUI] main_menu.rml#caption: shown \"Main menu\"",
                                        "[GUI] main_menu.rml#button_ok: shown \"OK\"",
                                        "[GUI] main_menu.rml: hidden", "[GUI] main menu: hidden"}));
}

} // namespace
