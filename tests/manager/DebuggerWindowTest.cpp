/*
 * Runs the map script debugger window inside the real plug-in. The fixture writes one script and
 * its map script list, mounts them, switches to game mode, starts the plug-in and emits
 * GAME_STARTUP_FINISHED. That creates script::gDebuggerWindow and a map script manager whose first
 * record runs the trigger "Watch". Helpers reach window elements, in-game menu buttons and the
 * first script record, set marker variables, and rebuild the trigger texts on demand. Tests cover
 * the window's life with the game, the markup for triggers and variables, clicks that select
 * entities, fly the camera, fold triggers and switch tabs, the job interval, and reloads,
 * including one set off inside a running effect.
 */
#include "manager/ManagerFixture.h"

#include "gui/DebuggerWindow.h"
#include "gui/HandlerWatch.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/game/selection/SelectableComponent.h"
#include "qsf/message/MessageProxy.h"
#include "qsf/renderer/component/CameraComponent.h"
#include "qsf/renderer/mesh/MeshComponent.h"

#include "Rocket/Core/Element.h"

#include <boost/bind/bind.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

// Factory exported by the plug-in with C linkage; the fixture passes its address to
// installAndStartPlugin.
extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace
{

// The trigger's Timer(0) condition holds at once, and its effects select unit 5 and then 6. A full
// pass therefore leaves 6 selected, and a pass cut short after the first effect leaves 5; the
// reload tests rely on both outcomes.
const char* const WATCH_SCRIPT = "InitNewTrigger(\"Watch\", true, true);\n"
                                 "{\n"
                                 "\tInitConditions();\n"
                                 "\t\tTimer(0);\n"
                                 "\tInitEffects();\n"
                                 "\t\tSelectUnits(\"5\", true);\n"
                                 "\t\tSelectUnits(\"6\", true);\n"
                                 "}\n";

// The plug-in runs a game whose MAP_STARTUP script "Watch" selects units on every tick.
class DebuggerWindowTest : public manager_testing::ManagerFixture
{
protected:
    DebuggerWindowTest()
    {
        // The script and its list are written and mounted before the plug-in starts and the
        // startup message is sent, so the manager built at that point finds the "Watch" entry.
        writeScript("demo", "watch.txt", WATCH_SCRIPT);
        writeMapScriptJson("demo", manager_testing::mapScriptJson(
                                       {manager_testing::entry("Watch", "watch.txt", "MAP_STARTUP")}));
        mount();
        host().setMode(qsf::HostMode::GAME);
        installAndStartPlugin(&CreatePluginInstance_vellumrun);
        emit(em5::Messages::GAME_STARTUP_FINISHED);
    }

    static void emit(std::uint32_t message)
    {
        qsf::Qsf::instance()->getMessageSystem().emitMessage(qsf::MessageConfiguration(message));
    }

    static script::DebuggerWindow& window() { return *script::gDebuggerWindow; }
    static Rocket::Core::Element& element(const std::string& id) { return *window().findElementById(id); }
    static Rocket::Core::Element& menuButton(const std::string& id)
    {
        return *em5::ZavudavorEda::getInstance()->getIngameHud()->getIngameMainMenuWindow()->findElementById(
            id);
    }
    // The first map script of the current manager; at() throws if the manager holds none.
    static script::MapScript& record() { return *script::gMapScriptManager->mapScripts.at(0); }

    // Marks the manager (a global variable) and the script's handler (a local one); each
    // mark lives exactly as long as what holds it, so a reload must leave neither.
    static void markManagerAndHandler()
    {
        // Both marks are set through the handler and differ only in name. managerMarked looks the
        // first up among the manager's global variables, and handlerMarked looks the second up in
        // the handler's own variables.
        record().handler->SetNumericVariable(MANAGER_MARK, 1.0f);
        record().handler->SetNumericVariable(HANDLER_MARK, 1.0f);
    }
    static bool managerMarked()
    {
        return script::gMapScriptManager->globalNumericVariables.find(MANAGER_MARK) != nullptr;
    }
    static bool handlerMarked() { return record().handler->numericVariables.find(HANDLER_MARK) != nullptr; }

    static constexpr const char* MANAGER_MARK = "\xA7"
                                                "mark";
    static constexpr const char* HANDLER_MARK = "mark";

    // Shows the window with the script selected and rebuilds its texts.
    void refresh(const std::string& unfolded = "-1")
    {
        // Sets the window's selection fields directly and calls UpdateTriggerInfo with a zero
        // time, so the texts are rebuilt at once without waiting for the job interval. The default
        // "-1" leaves every trigger folded.
        window().show();
        window().selectedScript = 0;
        window().selectedTrigger = unfolded;
        window().UpdateTriggerInfo(qsf::JobArguments(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time()));
    }
};

TEST_F(DebuggerWindowTest, TheGameStartMakesTheHiddenWindowWithItsScriptList)
{
    ASSERT_NE(script::gDebuggerWindow, nullptr);
    EXPECT_FALSE(window().isVisible());
    // The update job fires every half second, which the interval test below steps through in two
    // quarter-second ticks.
    EXPECT_EQ(window().updateJobProxy.getTimeBetweenCalls(), qsf::Time::fromSeconds(0.5f));
    const std::string path = std::filesystem::absolute(record().fullPath).string();
    // Each record appears in the script list as a clickable span showing its absolute path, with
    // the record's index (here 0) as the span id.
    EXPECT_EQ(element("debug_text").GetInnerRML(), "Active Mapscripts<br/><br/><span class=\"script\" "
                                                   "onclick=\"script\" id=\"0\">" +
                                                       path + "</span><br/>");
    // A second start reuses the window and listens to each menu button once.
    script::DebuggerWindow* first = script::gDebuggerWindow;
    emit(em5::Messages::GAME_STARTUP_FINISHED);
    EXPECT_EQ(script::gDebuggerWindow, first);
    EXPECT_EQ(menuButton("reload_scripts").GetNumEventListeners(), 1u);
    EXPECT_EQ(menuButton("show_ms_debug").GetNumEventListeners(), 1u);

    // show_ms_debug2 opens the window, and the window's own close_button hides it again.
    menuButton("show_ms_debug2").Click();
    EXPECT_TRUE(window().isVisible());
    element("close_button").Click();
    EXPECT_FALSE(window().isVisible());

    // Shutdown deletes the window, clears the global and removes the listener from the reload menu
    // button.
    emit(em5::Messages::GAME_SHUTDOWN_STARTING);
    EXPECT_EQ(script::gDebuggerWindow, nullptr);
    EXPECT_EQ(menuButton("reload_scripts").GetNumEventListeners(), 0u);
}

TEST_F(DebuggerWindowTest, TriggersShowTheirStateAndUnfoldTheirConditions)
{
    // The first trigger is edited in place. Its single condition is copied three times, and the
    // unfolded markup below gives the copies the classes active, fail and inactive in turn, so the
    // classes follow position, not name.
    script::Trigger& trigger = record().script->triggers.at(0);
    trigger.name = "trigger1";
    trigger.looped = true;
    trigger.lastFiredTime = qsf::Time::fromSeconds(12.5f);
    trigger.trueConditionCount = 1;
    trigger.requiredConditionCount = 3;
    trigger.conditions = {trigger.conditions.at(0), trigger.conditions.at(0), trigger.conditions.at(0)};
    refresh();
    // GetInnerRML gives the markup; GetText gives the same content with tags dropped and the line
    // break turned into a trailing space.
    const std::string line =
        "<span id=\"trigger1\" onclick=\"triggerinfo\" class=\"active script\">trigger1 Last "
        "Time Active: 12.5 True Conditions/Required Conditions (1/3)  Looped: true</span><br/>";
    EXPECT_EQ(element("debug_text2").GetInnerRML(), line);
    EXPECT_EQ(element("debug_text2").GetText(),
              "trigger1 Last Time Active: 12.5 True Conditions/Required Conditions (1/3)  Looped: true ");

    // Naming the trigger in selectedTrigger unfolds it: its conditions and then its effects follow
    // in an indented div, one per line.
    refresh("trigger1");
    EXPECT_EQ(element("debug_text2").GetInnerRML(),
              line + "<div style=\"padding-left: 15px;\"><span>Conditions:<br/>"
                     "<span style=\"padding-left: 15px;\" class=\"active\">Timer</span><br/>"
                     "<span style=\"padding-left: 15px;\" class=\"fail\">Timer</span><br/>"
                     "<span style=\"padding-left: 15px;\" class=\"inactive\">Timer</span><br/>"
                     "Effects:<br/><span style=\"padding-left: 15px;\">SelectUnits</span><br/>"
                     "<span style=\"padding-left: 15px;\">SelectUnits</span><br/></span></div>");
    // Restores the single condition the trigger started with.
    trigger.conditions.resize(1);
}

TEST_F(DebuggerWindowTest, VariablesAreShownAsTextAndEntitiesCanBeSelected)
{
    script::ScenarioHandler& handler = *record().handler;
    // Entity 5 is put on the list without existing. The list still prints it, and the click
    // further down shows it cannot be selected.
    handler.SetNumericVariable("count", 2.5f);
    handler.SetStringVariable("a", "x");
    handler.SetStringVariable("b", "<b>y</b>");
    qsf::Entity& crate = host().getMainMap().createEntity();
    crate.createComponent<qsf::game::SelectableComponent>();
    handler.AddEntityToList("crates", 5);
    handler.AddEntityToList("crates", crate.getId());
    refresh();
    const std::string id = std::to_string(crate.getId());
    // String values are escaped, so the bold tags appear as entities in the markup but as raw tags
    // in the plain text. Each list entity is a clickable span whose id is the entity id, and
    // entries are separated by " | ".
    EXPECT_EQ(
        element("debug_text3").GetInnerRML(),
        "Varibales: <br/><br/>count: 2.5<br/><br/><br/> StringVaribales: <br/><br/>a: xb: "
        "&lt;b&gt;y&lt;/b&gt;<br/><br/> EntityLists: <br/><br/>crates: <span onclick=\"entityselected\" "
        "id=\"5\" class=\"script\">5</span> | <span onclick=\"entityselected\" id=\"" +
            id + "\" class=\"script\">" + id + "</span><br/><br/>");
    EXPECT_NE(element("debug_text3").GetText().find("a: xb: <b>y</b>"), std::string::npos);

    // The crate has a SelectableComponent, so clicking its span makes it the selected entity.
    element(id).Click();
    EXPECT_EQ(em5::Game::getInstance()->getSelectionManager()->getSelectedId(), crate.getId());
    // Entity 5 does not exist: the selection stays.
    element("5").Click();
    EXPECT_EQ(em5::Game::getInstance()->getSelectionManager()->getSelectedId(), crate.getId());
}

// Clicking an entity of a list flies the local player's camera to it when it has a mesh; the
// camera keeps its rotation (turned a quarter about the up axis, it looks along -x) and stands
// 20 units before the entity.
TEST_F(DebuggerWindowTest, ClickingAnEntityWithAMeshFliesTheCameraToIt)
{
    // The camera entity stands at (0,50,0), turned 90 degrees about +y, and is made the render
    // window's camera.
    qsf::Entity& cameraEntity = host().getMainMap().createEntity();
    auto* camera = cameraEntity.createComponent<qsf::TransformComponent>();
    camera->setPosition(glm::vec3(0.0f, 50.0f, 0.0f));
    camera->setRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 1.0f, 0.0f)));
    em5::ZavudavorEda::getInstance()->getRenderWindow().setCameraComponent(
        cameraEntity.createComponent<qsf::CameraComponent>());
    // Each placed entity sits at (10,0,-30) and joins the list "seen"; the two flags choose
    // whether it is selectable and whether it has a mesh.
    const auto place = [this](bool selectable, bool mesh)
    {
        qsf::Entity& entity = host().getMainMap().createEntity();
        entity.createComponent<qsf::TransformComponent>()->setPosition(glm::vec3(10.0f, 0.0f, -30.0f));
        if (selectable)
        {
            entity.createComponent<qsf::game::SelectableComponent>();
        }
        if (mesh)
        {
            entity.createComponent<qsf::MeshComponent>();
        }
        record().handler->AddEntityToList("seen", entity.getId());
        return entity.getId();
    };
    const std::uint64_t crate = place(true, true);
    const std::uint64_t bollard = place(true, false);
    const std::uint64_t buoy = place(false, true);
    refresh();
    em5::SelectionManager& selection = *em5::Game::getInstance()->getSelectionManager();
    const auto click = [this](std::uint64_t id) { element(std::to_string(id)).Click(); };
    // Keeps only shown-event lines that start with "[CAMERA]"; rfind from position 0 tests the
    // prefix.
    const auto cameraLines = [this]
    {
        std::vector<std::string> lines;
        for (const std::string& line : host().getShownEvents().getLines())
        {
            if (line.rfind("[CAMERA]", 0) == 0)
            {
                lines.push_back(line);
            }
        }
        return lines;
    };
    const std::string cameraId = std::to_string(cameraEntity.getId());

    // The bollard is selectable but has no mesh, so it is selected while the camera stays put.
    click(bollard);
    EXPECT_EQ(selection.getSelectedId(), bollard);
    EXPECT_EQ(camera->getPosition(), glm::vec3(0.0f, 50.0f, 0.0f));
    click(crate);
    EXPECT_EQ(selection.getSelectedId(), crate);
    // The camera looks along -x, and standing 20 units before the target means target minus 20
    // times the view direction: (10,0,-30) - 20*(-1,0,0) = (30,0,-30).
    EXPECT_NEAR(glm::distance(camera->getPosition(), glm::vec3(30.0f, 0.0f, -30.0f)), 0.0f, 1e-4f);
    // The buoy has a mesh but no SelectableComponent. The selection stays on the crate, yet the
    // camera still flies, which gives the second [CAMERA] line.
    click(buoy);
    EXPECT_EQ(selection.getSelectedId(), crate);
    EXPECT_EQ(cameraLines(),
              (std::vector<std::string>{"[CAMERA] flown to entity " + std::to_string(crate) +
                                            ": camera entity " + cameraId + " at 30 0 -30, turned 90 0 0",
                                        "[CAMERA] flown to entity " + std::to_string(buoy) +
                                            ": camera entity " + cameraId + " at 30 0 -30, turned 90 0 0"}));

    // Without a local player the entity is still selected; the camera stays.
    camera->setPosition(glm::vec3(0.0f, 50.0f, 0.0f));
    // Two cases follow: a player manager with no local player, then no player manager at all. In
    // both, selection still changes, the camera stays at its reset place and no [CAMERA] line is
    // added.
    em5::Game::getInstance()->getPlayerManager()->removeLocalPlayer();
    click(bollard);
    click(crate);
    EXPECT_EQ(selection.getSelectedId(), crate);
    em5::Game::getInstance()->setPlayerManagerPresent(false);
    click(bollard);
    click(buoy);
    EXPECT_EQ(selection.getSelectedId(), bollard);
    EXPECT_EQ(camera->getPosition(), glm::vec3(0.0f, 50.0f, 0.0f));
    EXPECT_EQ(cameraLines().size(), 2u);
}

TEST_F(DebuggerWindowTest, ClicksSelectAScriptAndFoldTriggers)
{
    window().show();
    // Span id 0 in the script list selects script 0. A rebuild then makes the trigger span "Watch"
    // exist so it can be clicked.
    element("0").Click();
    EXPECT_EQ(window().selectedScript, 0);
    window().UpdateTriggerInfo(qsf::JobArguments(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time()));
    element("Watch").Click();
    EXPECT_EQ(window().selectedTrigger, "Watch");
    // A second click on the unfolded trigger folds it again, putting selectedTrigger back to "-1".
    element("Watch").Click();
    EXPECT_EQ(window().selectedTrigger, "-1");

    // An index the manager does not have shows nothing new.
    window().selectedScript = 7;
    // A marker is written by hand so an untouched element can be told apart from a rebuilt one.
    element("debug_text2").SetInnerRML("kept");
    window().UpdateTriggerInfo(qsf::JobArguments(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time()));
    EXPECT_EQ(element("debug_text2").GetInnerRML(), "kept");
}

TEST_F(DebuggerWindowTest, TheLogTabLaysOutOneColumnPerPlayer)
{
    struct Case
    {
        std::uint32_t players;
        std::string width;
        std::vector<std::string> lefts;
    };
    // Each case gives the column width and left offsets for a player count. For example, with 2
    // players the columns are 32% wide, log_player2 starts at 34% and log_player_all at 67%.
    const Case cases[] = {
        {1, "49%", {"51%"}},
        {2, "32%", {"34%", "67%"}},
        {4, "19%", {"21%", "41%", "61%", "81%"}},
    };
    em5::PlayerManager& players = *em5::Game::getInstance()->getPlayerManager();
    // Players are added cumulatively across cases with ids from 1 up. The first case adds none, so
    // its single player is the one the game already has.
    std::uint32_t added = 1;
    for (const Case& c : cases)
    {
        for (; added < c.players; ++added)
        {
            players.addPlayer(added);
        }
        window().ShowPlayerLogTab();
        EXPECT_TRUE(window().showPlayerLogs);
        EXPECT_FALSE(element("debug_text").IsVisible());
        const char* columns[] = {"log_player2", "log_player3", "log_player4", "log_player_all"};
        std::vector<std::string> lefts;
        // Only columns from player 2 on and log_player_all have their left offset read;
        // log_player1 is checked for width alone.
        for (std::size_t index = 0; index < c.players - 1; ++index)
        {
            lefts.push_back(element(columns[index]).GetProperty("left"));
        }
        lefts.push_back(element("log_player_all").GetProperty("left"));
        EXPECT_EQ(lefts, c.lefts) << c.players;
        EXPECT_EQ(element("log_player1").GetProperty("width"), c.width);
        EXPECT_EQ(element("log_player_all").GetProperty("width"), c.width);
        EXPECT_TRUE(element("log_player_all").IsVisible());
    }
    // Switching to the debug tab turns showPlayerLogs off, shows debug_text again and hides the
    // player columns.
    element("tab_debug").Click();
    EXPECT_FALSE(window().showPlayerLogs);
    EXPECT_TRUE(element("debug_text").IsVisible());
    EXPECT_FALSE(element("log_player1").IsVisible());
}

TEST_F(DebuggerWindowTest, TheJobRefreshesOnlyAVisibleWindowAtItsInterval)
{
    window().selectedScript = 0;
    // The window is still hidden, so a full second of ticks renders nothing even though a script
    // is selected.
    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromSeconds(1.0f));
    EXPECT_EQ(element("debug_text2").GetInnerRML(), "");
    window().show();
    // Two quarter-second ticks add up to the 0.5 s interval: the first leaves the text empty and
    // the second brings the refresh.
    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromSeconds(0.25f));
    EXPECT_EQ(element("debug_text2").GetInnerRML(), "");
    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromSeconds(0.25f));
    EXPECT_NE(element("debug_text2").GetInnerRML(), "");
}

TEST_F(DebuggerWindowTest, ReloadingReplacesTheManagerAndStartsTheScriptsAgain)
{
    markManagerAndHandler();
    std::size_t handlersGone = 0;
    // HandlerWatch calls the lambda for each handler destroyed while it lives, counting how many
    // went away.
    const script::HandlerWatch watch([&handlersGone](script::ScenarioHandler*) { ++handlersGone; });
    // The reload replaces the manager global with a new manager built from the same mounted files.
    menuButton("reload_scripts2").Click();
    ASSERT_NE(script::gMapScriptManager, nullptr);
    // The old script's handler went with the old manager; the new ones hold no marks.
    EXPECT_EQ(handlersGone, 1u);
    EXPECT_FALSE(managerMarked());
    ASSERT_NE(record().handler, nullptr);
    EXPECT_FALSE(handlerMarked());
    // Two start lines: one from the game start in the fixture and one from the reload.
    EXPECT_EQ(countLogLines("***** MapscriptManager started succesfully *****"), 2u);
    // The new handler runs the script.
    em5::Game::getInstance()->getSelectionManager()->clearSelection();
    // The selection was cleared just before, so the 6 below can only come from the new handler
    // running Watch's two SelectUnits effects.
    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(20));
    EXPECT_EQ(em5::Game::getInstance()->getSelectionManager()->getSelectedId(), 6u);

    // Without a manager the reload builds one.
    delete script::gMapScriptManager;
    // With the manager deleted by hand and the global nulled, the window refresh runs with no
    // manager, and the reload must then build one from nothing.
    script::gMapScriptManager = nullptr;
    window().show();
    window().selectedScript = 0;
    window().UpdateTriggerInfo(qsf::JobArguments(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time()));
    menuButton("reload_scripts").Click();
    EXPECT_NE(script::gMapScriptManager, nullptr);
}

TEST_F(DebuggerWindowTest, ReloadingFromInsideARunningEffectStopsTheScriptAndWaitsForTheUpdate)
{
    // Something the script's own effect sets off clicks the reload button.
    qsf::MessageProxy onSelection;
    std::size_t clicks = 0;
    // The proxy reacts to every selection change. The first SelectUnits effect raises one, so the
    // reload click happens in the middle of Watch's effects.
    onSelection.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION),
                           [&clicks](const qsf::MessageParameters&)
                           {
                               ++clicks;
                               menuButton("reload_scripts").Click();
                           });
    markManagerAndHandler();
    std::size_t handlersGone = 0;
    const script::HandlerWatch watch([&handlersGone](script::ScenarioHandler*) { ++handlersGone; });
    // One 20 ms update runs Watch, whose first effect selects 5 and thereby clicks reload.
    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(20));
    // The old script ran nothing after the effect that set off the reload, which followed the update.
    EXPECT_EQ(clicks, 1u);
    EXPECT_EQ(countLogLines("***** MapscriptManager started succesfully *****"), 2u);
    EXPECT_EQ(handlersGone, 1u);
    EXPECT_FALSE(managerMarked());
    EXPECT_FALSE(handlerMarked());
    EXPECT_EQ(em5::Game::getInstance()->getSelectionManager()->getSelectedId(), 5u);
    // The proxy is unregistered before the last tick, so the new handler's run of Watch cannot set
    // off another reload.
    onSelection.unregister();
    tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(20));
}

} // namespace
