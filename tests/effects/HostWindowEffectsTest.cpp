/*
 * Tests the effects that reach the host game's own windows through the global GUI event listener,
 * which the fixture creates and deletes only if a test has not already done so. The cases cover
 * how window keys resolve, logging for unknown windows and elements, click registrations and the
 * triggers they activate, writes of attributes and markup, the budget for kept text, reading,
 * reloading and address checks, and the listener leaving its elements when it is destroyed.
 * Several tests destroy the listener themselves, to show what survives it.
 */
#include "GuiFixture.h"

#include "gui/GUIEventListener.h"
#include "scenario/runtime/KeptTextWalk.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using effects_testing::SECTION_SIGN;

// A game whose GUI event listener exists; the host's windows are loaded.
class HostWindowEffectsTest : public effects_testing::GuiFixture
{
protected:
    HostWindowEffectsTest() { script::GUIEventListener::CreateInstance(); }
    ~HostWindowEffectsTest() override
    {
        // Tests may already have destroyed the listener, so it is destroyed here only if it still
        // exists.
        if (script::gGUIEventListener != nullptr)
        {
            script::GUIEventListener::DestroyInstance();
        }
    }

    static em5::ZavudavorEda& gui() { return *em5::ZavudavorEda::getInstance(); }
    static Rocket::Core::Element* element(qsf::GuiDocument* window, const std::string& id)
    {
        return window->findElementById(id);
    }
    static Rocket::Core::Element* menuBarButton()
    {
        return element(gui().getIngameHud()->getMenuBar(), "button_ok");
    }
};

TEST_F(HostWindowEffectsTest, EveryKeyNamesItsHostWindowExactly)
{
    em5::MainMenuManager& menu = *gui().getMainMenuManager();
    em5::IngameHud& hud = *gui().getIngameHud();
    struct Case
    {
        const char* key;
        qsf::GuiDocument* window;
    };
    // Each key must resolve to its window exactly. Two keys here name the same window.
    const Case cases[] = {
        {"GUIDOC_MainMenuWindow", menu.getMainMenuWindow()},
        {"GUIDOC_SelectionWindowCommandable", hud.getSelectionWindowCommandable()},
        {"GUIDOC_SelectionWindowVehicle", hud.getSelectionWindowVehicle()},
        {"GUIDOC_SelectionWindowMulti", hud.getSelectionWindowVehicle()},
        {"GUIDOC_Minimap", hud.getMiniMapWindow()},
        {"GUIDOC_CommandWindow", hud.getCommandWindow()},
        {"GUIDOC_MenuBar", hud.getMenuBar()},
        {"GUIDOC_ObjectiveWindow", hud.getObjectiveWindow()},
        {"GUIDOC_SupervisorWindow", hud.getSupervisorWindow()},
        {"GUIDOC_UnitOverviewWindow", hud.getUnitOverviewWindow()},
        {"GUIDOC_VehicleOrderBar", hud.getVehicleOrderBar()},
        {"GUIDOC_VehicleOrderWindow", hud.getVehicleOrderWindow()},
        {"GUIDOC_VehicleSelectionWindow", hud.getVehicleSelectionWindow()},
        {"GUIDOC_WarblerFeedWindow", hud.getWarblerFeedWindow()},
        {"GUIDOC_MainMenu_VideoPlayerWindow", menu.getVideoPlayerWindow()},
        {"GUIDOC_FullscreenVideoWindow", hud.getFullscreenVideoWindow()},
        {"GUIDOC_MainMenu_SelectCampaign", menu.getSelectCampaignWindow()},
        {"GUIDOC_MainMenu_FreeplayWindow", menu.getFreeplayWindow()},
        {"GUIDOC_MainMenu_BaseLayer", menu.getBaseLayer()},
        {"GUIDOC_MainMenu_AccountStatusTitle", menu.getAccountStatusTitleWindow()},
        {"GUIDOC_MainMenu_AccountInfo", menu.getAccountStatusWindow()},
        {"GUIDOC_LoadingScreen", gui().getLoadingScreen()},
        {"GUIDOC_STARTGAME", menu.getStartGameWindow()},
    };
    for (const Case& c : cases)
    {
        // Each window is there: a key that finds nothing would match a window that is missing.
        EXPECT_NE(c.window, nullptr) << c.key;
        EXPECT_EQ(script::GUIEventListener::FindGuiDocument(c.key), c.window) << c.key;
        // The minimap window is only checked for existing, not for being loaded.
        if (c.window != nullptr && c.window != hud.getMiniMapWindow())
        {
            EXPECT_TRUE(c.window->isLoaded()) << c.key;
        }
    }
    // A key differing only in case, an unknown key, and the empty key all give null.
    for (const char* unknown : {"guidoc_menubar", "GUIDOC_IngameMainMenu", ""})
    {
        EXPECT_EQ(script::GUIEventListener::FindGuiDocument(unknown), nullptr) << unknown;
    }
    // Without the HUD its keys name nothing; the menu's still do.
    script::GUIEventListener::DestroyInstance();
    // Removing the HUD stops its keys from resolving, while the keys of main menu windows still
    // find their windows.
    gui().setIngameHudPresent(false);
    EXPECT_EQ(script::GUIEventListener::FindGuiDocument("GUIDOC_MenuBar"), nullptr);
    EXPECT_EQ(script::GUIEventListener::FindGuiDocument("GUIDOC_MainMenuWindow"), menu.getMainMenuWindow());
}

TEST_F(HostWindowEffectsTest, ListenerEffectsLogWhatTheyCannotFind)
{
    struct Case
    {
        std::vector<std::string> tokens;
        std::string message;
    };
    // Each failure logs one info line naming whichever lookup failed, window or element. A click
    // with no element token falls back to the default MyElementName.
    const Case cases[] = {
        {{"AddEventListerToExistingGuiElements", "guidoc_menubar", "button_ok", "Left"},
         "GUIEventListener::AddButtonEvent: cant find your given \"GuiName\" guidoc_menubar"},
        {{"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "missing", "Left"},
         "GUIEventListener::AddButtonEvent: cant find your given \"ElementId\" missing"},
        {{"SetAttributeFromExistingGUI", "GUIDOC_Nothing", "content", "style", "width: 1px;"},
         "GUIEventListener::SetAttribute: cant find your given \"GuiName\" GUIDOC_Nothing"},
        {{"SetInnerRMLFromExistingGUI", "GUIDOC_MenuBar", "missing", "text"},
         "GUIEventListener::SetInnerRML: cant find your given \"ElementId\" missing"},
        {{"SimulateClickAtGUIButton", "GUIDOC_MenuBar"},
         "GUIEventListener::SimulateButtonClick: cant find your given \"ElementId\" MyElementName"},
        {{"ProcessGUIEvent", "GUIDOC_MenuBar", "missing", "click"},
         "ProcessGUIEvent::ProcessGUIEvent: cant find your given \"ElementId\" missing"},
    };
    for (const Case& c : cases)
    {
        log().clear();
        run(c.tokens);
        EXPECT_EQ(infoLines(), std::vector<std::string>{c.message}) << c.tokens[0];
    }
    // A call that failed neither counts nor registers.
    EXPECT_EQ(script::gGUIEventListener->buttonEventCount, 0);
    EXPECT_TRUE(script::gGUIEventListener->buttonEvents.empty());
}

TEST_F(HostWindowEffectsTest, AClickActivatesTheTriggerOfTheFirstRegistrationForItsId)
{
    // Three registrations for the same id are numbered 1 to 3 in order, and each remembers its own
    // window.
    run({"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "button_ok", "Left"});
    run({"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "button_ok", "Right"});
    // The same id in another window: the earlier registration answers for both.
    run({"AddEventListerToExistingGuiElements", "GUIDOC_SupervisorWindow", "button_ok", "Right"});
    ASSERT_EQ(script::gGUIEventListener->buttonEvents.size(), 3u);
    EXPECT_EQ(script::gGUIEventListener->buttonEvents[0]->number, 1);
    EXPECT_EQ(script::gGUIEventListener->buttonEvents[2]->number, 3);
    EXPECT_EQ(script::gGUIEventListener->buttonEvents[2]->document,
              gui().getIngameHud()->getSupervisorWindow());

    log().clear();
    // Clicking in the supervisor window activates Left, which the first registration for button_ok
    // set in the menu bar. Matching goes by id alone.
    element(gui().getIngameHud()->getSupervisorWindow(), "button_ok")->Click();
    EXPECT_TRUE(isTriggerActive("Left"));
    EXPECT_FALSE(isTriggerActive("Right"));
    EXPECT_EQ(infoLines().front(), "Button was pressed: button_ok");
}

TEST_F(HostWindowEffectsTest, ASimulatedClickReachesTheListenerAndAProcessedEventDoesNot)
{
    run({"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "button_ok", "Left"});
    // A processed event is recorded on the element but never reaches the listener, while a
    // simulated click does and activates Left.
    run({"ProcessGUIEvent", "GUIDOC_MenuBar", "button_ok", "click"});
    EXPECT_FALSE(isTriggerActive("Left"));
    EXPECT_EQ(menuBarButton()->GetProcessedEvents(), std::vector<std::string>{"click"});

    run({"SimulateClickAtGUIButton", "GUIDOC_MenuBar", "button_ok"});
    EXPECT_TRUE(isTriggerActive("Left"));
}

TEST_F(HostWindowEffectsTest, AttributesAndMarkupOfHostElementsChange)
{
    handler->SetStringVariable("look", "width: 60px;");
    // The attribute value is read from the variable look, so the element's width becomes 60px.
    run({"SetAttributeFromExistingGUI", "GUIDOC_MenuBar", "content", "style", "svar(look"});
    run({"SetInnerRMLFromExistingGUI", "GUIDOC_MenuBar", "content", "<b>Alarm</b> and more"});
    const Rocket::Core::Element* content = element(gui().getIngameHud()->getMenuBar(), "content");
    EXPECT_EQ(content->GetProperty("width"), "60px");
    EXPECT_EQ(content->GetInnerRML(), "<b>Alarm</b> and more");
    // The shown line holds the markup's text with its tags stripped.
    EXPECT_EQ(shownLines(), std::vector<std::string>{"[GUI] menu_bar.rml#content: text \"Alarm and more\""});

    // Outside a game there is no listener, and the listener effects do nothing.
    script::GUIEventListener::DestroyInstance();
    log().clear();
    run({"SetInnerRMLFromExistingGUI", "GUIDOC_MenuBar", "content", "gone"});
    run({"SetAttributeFromExistingGUI", "GUIDOC_Nothing", "content", "style", "x"});
    EXPECT_EQ(content->GetInnerRML(), "<b>Alarm</b> and more");
    EXPECT_TRUE(infoLines().empty());
}

// What scripts write into the game's windows and the click registrations they add count as text they
// keep: a write by what it changes, a registration by its names until the listener goes. Past the most
// each is passed over with the ERROR.
TEST_F(HostWindowEffectsTest, WritesAndRegistrationsInTheGamesWindowsCountAsKeptText)
{
    script::UpdateBudget& budget = script::UpdateBudget::get();
    script::FillLimit& fill = budget.fill();
    // Kept text is counted as the bytes of name plus value: data-x and 12345 give 6 plus 5.
    // Writing the same attribute again replaces its count, giving 6 plus 2.
    const auto kept = [&fill] { return fill.keptTextBytes(); };
    const std::size_t before = kept();
    run({"SetAttributeFromExistingGUI", "GUIDOC_MenuBar", "content", "data-x", "12345"});
    EXPECT_EQ(kept() - before, 6u + 5u);
    run({"SetAttributeFromExistingGUI", "GUIDOC_MenuBar", "content", "data-x", "12"});
    EXPECT_EQ(kept() - before, 6u + 2u);
    // A registration counts its element id (button_ok, 9 bytes), its trigger (Left, 4 bytes) and a
    // fixed amount per kept value.
    const std::size_t registration = 9 + 4 + script::FillLimit::BYTES_PER_KEPT_VALUE;
    run({"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "button_ok", "Left"});
    EXPECT_EQ(kept() - before, 6u + 2u + registration);
    // The running total must equal a fresh walk over everything kept, so no change is counted
    // twice or missed.
    EXPECT_EQ(kept(), script::walkKeptText());

    // The budget is filled to its maximum, so that any further kept text goes past it.
    const std::size_t room = script::FillLimit::MAX_KEPT_TEXT_BYTES - fill.keptTextBytes(budget.share());
    fill.keepText(budget.share(), room);
    log().clear();
    budget.startUpdate();
    // All three effects are passed over: no attribute, no markup and no new registration. Only the
    // first logs an error, counting its 6 plus 3 bytes.
    run({"SetAttributeFromExistingGUI", "GUIDOC_MenuBar", "content", "data-y", "abc"});
    run({"SetInnerRMLFromExistingGUI", "GUIDOC_MenuBar", "content", "<b>Alarm</b>"});
    run({"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "button_ok", "Left"});
    const Rocket::Core::Element* content = element(gui().getIngameHud()->getMenuBar(), "content");
    EXPECT_EQ(content->GetAttribute("data-y"), "");
    EXPECT_NE(content->GetInnerRML(), "<b>Alarm</b>");
    EXPECT_EQ(script::gGUIEventListener->buttonEvents.size(), 1u);
    EXPECT_EQ(
        logTextsAt(qsf::LOG_ERROR),
        std::vector<std::string>{"SetAttributeFromExistingGUI: 9 bytes of text not written: the scripts of "
                                 "this game keep 402653184 bytes of text in effects one peer runs alone, and "
                                 "402653184 is the most they keep"});
    // The filler is released so the totals below are measured against the earlier state.
    fill.releaseText(budget.share(), room);

    // The registration goes with the listener; what was written stays in the window, and counts.
    script::GUIEventListener::DestroyInstance();
    // Destroying the listener drops the registration's bytes, and the written attribute still
    // counts.
    EXPECT_EQ(kept() - before, 6u + 2u);
    EXPECT_EQ(kept(), script::walkKeptText());
}

TEST_F(HostWindowEffectsTest, WindowEffectsReadAndReloadWindowsWithoutTheListener)
{
    script::GUIEventListener::DestroyInstance();
    const std::string width = "width" + SECTION_SIGN;
    // A section-sign name writes the element's width into a global variable. A missing element
    // leaves its variable unset.
    run({"WriteRMLClientWidthIntoVariable", "GUIDOC_ObjectiveWindow", "content", width});
    run({"WriteRMLClientWidthIntoVariable", "GUIDOC_ObjectiveWindow", "missing", "other"});
    EXPECT_EQ(*manager->globalNumericVariables.find(width), 240.0f);
    EXPECT_EQ(handler->numericVariables.find("other"), nullptr);

    qsf::GuiDocument* window = gui().getIngameHud()->getObjectiveWindow();
    const std::string markup = window->getRocketCoreElementDocument()->GetInnerRML();
    // Writing a known window logs its markup. An unknown key logs nothing, so exactly one line
    // results.
    run({"WriteRMLDocument", "GUIDOC_ObjectiveWindow"});
    run({"WriteRMLDocument", "GUIDOC_Nothing"});
    EXPECT_EQ(infoLines(), std::vector<std::string>{markup});

    // Reloading reads the file again: what the script changed is gone, and the window shows.
    window->findElementById("caption")->SetInnerRML("Changed");
    window->hide();
    run({"ReloadGui", "GUIDOC_ObjectiveWindow"});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findElementById("caption")->GetText(), "Objectives");
}

TEST_F(HostWindowEffectsTest, CheckGUIAddressComparesNumbersAndNeverFollowsThem)
{
    qsf::GuiDocument* window = gui().getIngameHud()->getMenuBar();
    // The decimal form of the menu bar's real address is the only case that matches a window.
    const std::string address = std::to_string(reinterpret_cast<std::uintptr_t>(window));
    struct Case
    {
        std::string documentName;
        std::vector<std::string> lines;
    };
    // A name that is not a number is rejected before any comparison. Numbers of any size, up to
    // the largest 64-bit value, only compare as unknown.
    const Case cases[] = {
        {"GUIDOC_MenuBar", {"CheckGUIAddress: GUIDOC_MenuBar is no number"}},
        {"12345", {"adress is 12345", "ADDRESS IS NOT A GUI DOC"}},
        {"18446744073709551615", {"adress is 18446744073709551615", "ADDRESS IS NOT A GUI DOC"}},
        {address,
         {"adress is " + address, "ADDRESS IS  A VALID GUI DOC",
          window->getRocketCoreElementDocument()->GetInnerRML()}},
    };
    for (const Case& c : cases)
    {
        log().clear();
        run({"CheckGUIAddress", c.documentName, "unused"});
        EXPECT_EQ(infoLines(), c.lines) << c.documentName;
    }
}

TEST_F(HostWindowEffectsTest, TheListenerLeavesExactlyTheElementsItWasAttachedTo)
{
    run({"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "button_ok", "Left"});
    run({"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "button_ok", "Right"});
    run({"AddEventListerToExistingGuiElements", "GUIDOC_SupervisorWindow", "button_ok", "Left"});
    Rocket::Core::Element* button = menuBarButton();
    // The two menu bar registrations attach two listeners to the same button. The third goes to
    // the supervisor window's button.
    EXPECT_EQ(button->GetNumEventListeners(), 2u);
    // A script renames the element, and the supervisor's window is reloaded (its elements go).
    run({"SetAttributeFromExistingGUI", "GUIDOC_MenuBar", "button_ok", "id", "renamed"});
    run({"ReloadGui", "GUIDOC_SupervisorWindow"});
    // Reloading the supervisor window takes away the element of the third registration, which is
    // then null.
    EXPECT_EQ(script::gGUIEventListener->buttonEvents[2]->element, nullptr);

    script::GUIEventListener::DestroyInstance();
    // Destroying the listener removes its listeners from the button, even though that button has
    // been renamed since. A click then activates nothing.
    EXPECT_EQ(button->GetNumEventListeners(), 0u);
    button->Click();
    EXPECT_FALSE(isTriggerActive("Left"));
}

TEST_F(HostWindowEffectsTest, AClickForAStoppedScriptReachesNoHandler)
{
    addScript({makeTrigger("Left", "Other/Script.txt", false)}, true);
    script::MapScript* record = manager->mapScripts.back();
    // The stopped script registers first. Its registration is passed over, and the next
    // registration for the same id activates Right.
    runAs(record->handler, {"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "button_ok", "Left"});
    run({"AddEventListerToExistingGuiElements", "GUIDOC_MenuBar", "button_ok", "Right"});
    delete record->handler;
    record->handler = nullptr;
    menuBarButton()->Click();
    // The stopped script's registration is skipped; the next one of that id answers.
    EXPECT_FALSE(record->script->triggers[0].active);
    EXPECT_TRUE(isTriggerActive("Right"));
}

} // namespace
