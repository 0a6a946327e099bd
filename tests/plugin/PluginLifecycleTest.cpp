/*
 * Checks the long-lived objects the plug-in makes at startup and undoes at shutdown: the map
 * script manager, a data-cache listener, the debugger window's lifecycle listener and their
 * message registrations, the hot-reload message that replaces the manager only outside game modes,
 * and that after shutdown the host holds none of the library's code. The fixture's two helpers
 * count the host's message registrations per id and its data-cache listeners.
 */
#include "testing/HeldPluginCode.h"
#include "testing/HostFixture.h"

#include "action/UseEquipmentAction.h"
#include "component/ScenarioCommandableComponent.h"

#include "gui/DebuggerWindowLifecycle.h"
#include "plugin/Plugin.h"
#include "scenario/runtime/MapScriptManager.h"

#include "em5/freeplay/FreeplaySystem.h"
#include "em5/message/Messages.h"
#include "em5/multiplayer/DataCacheItemFactory.h"
#include "em5/network/NetworkManager.h"
#include "em5/plugin/Plugin.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/ActionComponent.h"

#include <algorithm>
#include <string>
#include <vector>

extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace
{

// Message id for hot reload, the hash of its name text.
const std::uint32_t HOT_RELOAD = qsf::StringHash("script::ForceHotReload_EditorOnly");
const std::string MANAGER_STARTED = "***** MapscriptManager started succesfully *****";

class PluginLifecycleTest : public host::testing::HostFixture
{
protected:
    // How many handlers the host's message system has registered for this id.
    std::size_t registrations(std::uint32_t messageId)
    {
        return host().getMessageSystem().getRegistrationCount(messageId);
    }
    std::size_t dataCacheListeners() { return host().getDataCacheItemFactory().getListeners().size(); }
};

TEST_F(PluginLifecycleTest, StartupCreatesTheLongLivedObjects)
{
    installAndStartPlugin(&CreatePluginInstance_vellumrun);

    EXPECT_NE(script::gMapScriptManager, nullptr);
    EXPECT_EQ(countLogLines(MANAGER_STARTED), 1u);
    // Startup adds exactly one data-cache listener; its channel name for id 0x2F is checked.
    ASSERT_EQ(dataCacheListeners(), 1u);
    EXPECT_EQ(host().getDataCacheItemFactory().getListeners()[0]->getChannelName(0x2F),
              "Scripts_MP_Synchronizer_Single_Channel");
    EXPECT_NE(script::gDebuggerWindowLifecycle, nullptr);
    // The manager and the debugger window's lifecycle listener.
    EXPECT_EQ(registrations(em5::Messages::GAME_STARTUP_FINISHED), 2u);
    EXPECT_EQ(registrations(em5::Messages::GAME_SHUTDOWN_STARTING), 2u);
    // Only one handler listens for hot reload.
    EXPECT_EQ(registrations(HOT_RELOAD), 1u);
}

TEST_F(PluginLifecycleTest, ShutdownDestroysThemBetweenItsTwoLines)
{
    installAndStartPlugin(&CreatePluginInstance_vellumrun);
    // Clearing the log leaves just the shutdown's own lines to compare.
    log().clear();
    shutdownPlugin();

    // The two DoShutdown lines come between the plug-in's opening and closing shutdown lines.
    EXPECT_EQ(logTexts(),
              (std::vector<std::string>{"Start Shutdown of Vellumrun Plugin", "DoShutdown Started",
                                        "DoShutdown Finished", "Vellumrun Plugin was shutdown succesfully"}));
    EXPECT_EQ(script::gMapScriptManager, nullptr);
    EXPECT_EQ(dataCacheListeners(), 0u);
    EXPECT_EQ(script::gDebuggerWindowLifecycle, nullptr);
    EXPECT_EQ(registrations(em5::Messages::GAME_STARTUP_FINISHED), 0u);
    EXPECT_EQ(registrations(HOT_RELOAD), 0u);
}

TEST_F(PluginLifecycleTest, ShutdownLogsBothLinesWithoutManager)
{
    installAndStartPlugin(&CreatePluginInstance_vellumrun);
    // With the manager already deleted and nulled, shutdown logs only its opening and closing
    // lines.
    delete script::gMapScriptManager;
    script::gMapScriptManager = nullptr;
    log().clear();
    shutdownPlugin();

    EXPECT_EQ(logTexts(), (std::vector<std::string>{"Start Shutdown of Vellumrun Plugin",
                                                    "Vellumrun Plugin was shutdown succesfully"}));
}

TEST_F(PluginLifecycleTest, HotReloadIsIgnoredWhileGameOrGameGuiExists)
{
    installAndStartPlugin(&CreatePluginInstance_vellumrun);
    const script::MapScriptManager* before = script::gMapScriptManager;
    // In both game modes the hot-reload message must neither replace the manager nor log anything.
    for (const qsf::HostMode mode : {qsf::HostMode::GAME, qsf::HostMode::GAME_GUI_ONLY})
    {
        host().setMode(mode);
        log().clear();

        host().getMessageSystem().emitMessage(qsf::MessageConfiguration(HOT_RELOAD));

        EXPECT_EQ(script::gMapScriptManager, before);
        EXPECT_TRUE(logTexts().empty());
    }
}

TEST_F(PluginLifecycleTest, HotReloadInTheEditorLeavesExactlyOneNewManager)
{
    installAndStartPlugin(&CreatePluginInstance_vellumrun);
    log().clear();

    // In the fixture's own mode the message is acted on.
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(HOT_RELOAD));

    EXPECT_NE(script::gMapScriptManager, nullptr);
    // The old manager's shutdown lines come before the new manager's start line, which is followed
    // by an empty line.
    EXPECT_EQ(logTexts(),
              (std::vector<std::string>{"DoShutdown Started", "DoShutdown Finished", MANAGER_STARTED, ""}));
    // The replacement manager is the one shutdown then destroys.
    shutdownPlugin();
    EXPECT_EQ(script::gMapScriptManager, nullptr);
}

// The host holds the plug-in's code in many places while a game runs; after the host lets go
// of its objects and the plug-in shuts down and uninstalls, none may be left, or the host
// would run code of an unloaded library (its action factories once did, at exit).
TEST_F(PluginLifecycleTest, ShutDownAndUninstallLeaveNoneOfThePluginsCodeInTheHost)
{
    // The address of the library's exported factory identifies whose code the census looks for.
    const void* library = reinterpret_cast<const void*>(&CreatePluginInstance_vellumrun);
    // Game mode, a network session, the startup-finished message, a commandable unit with a queued
    // action (priority 100) and a triggered scenario event make the host take the plug-in's code
    // in each place the census checks.
    host().setMode(qsf::HostMode::GAME);
    host().setNetworkManagerPresent(true);
    installAndStartPlugin(&CreatePluginInstance_vellumrun);
    host().getNetworkManager()->startSession(true);
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
    qsf::Entity& unit = host().getMainMap().createEntity();
    unit.createComponent<script::ScenarioCommandableComponent>();
    unit.createComponent<qsf::ActionComponent>()->pushActionById(script::UseEquipmentAction::ACTION_ID, 100,
                                                                 qsf::action::APPEND_TO_BACK);
    ASSERT_NE(em5::Plugin::getInstanceSafe().getFreeplaySystem().triggerEventByPath(
                  em5::FreeplaySystem::SCENARIO_EVENT_DEFINITION, em5::FreeplayEventTriggerInfo(true)),
              nullptr);
    // Each kind the census looks for, made by the plug-in, is seen. (Components and commands
    // whose type information this test program also holds count as the program's here.)
    const std::vector<std::string> whileRunning = host::testing::heldPluginCode(host(), library);
    // Each kind must be the prefix of at least one held entry, so a census that sees nothing fails
    // here instead of passing the final emptiness check trivially.
    for (const std::string kind :
         {"action factory", "message handler", "job", "action of entity", "freeplay factory",
          "freeplay event", "data-cache listener", "session-created slots", "session handler"})
    {
        EXPECT_TRUE(std::any_of(whileRunning.begin(), whileRunning.end(),
                                [&](const std::string& held) { return held.starts_with(kind); }))
            << kind;
    }

    shutdownPlugin();

    // After shutdown the census must find nothing of the library left in the host.
    EXPECT_EQ(host::testing::heldPluginCode(host(), library), std::vector<std::string>{});
}

} // namespace
