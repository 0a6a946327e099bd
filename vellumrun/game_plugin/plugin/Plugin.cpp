/*
 * Ties this library into the host's plug-in lifecycle. Install declares each reflected action,
 * command, event and component class to camp, adds it to the plug-in and registers the plug-in
 * actions. Startup starts the update start, creates the map script manager, the game listener and
 * the debugger window lifecycle, and hooks the data cache listener and the hot-reload message.
 * Shutdown undoes startup, and uninstall drops the actions. The manager and the debugger window
 * lifecycle store themselves in globals, so startup discards what new returns and shutdown deletes
 * through those globals.
 */
#include "plugin/Plugin.h"

#include "action/PlayLocalSoundWithCustomVolume.h"
#include "action/PluginActions.h"
#include "action/SetCampPropertyAction.h"
#include "action/UseEquipmentAction.h"
#include "action/WaitUntilPropertyIsValue.h"
#include "command/MouseClickDummyCommand.h"
#include "command/ToggleLayerCommand.h"
#include "component/EventTargetComponent.h"
#include "component/MP_LOG_COMPONENT.h"
#include "component/MeshAnimationComponent.h"
#include "component/MultiplayerSynchronizationHelperComponent.h"
#include "component/MultiplayerSynchronizationMasterComponent.h"
#include "component/NewDoorComponent.h"
#include "component/OpenHouseComponent.h"
#include "component/ScenarioCommandableComponent.h"
#include "component/SmokeComponent.h"
#include "gui/DebuggerWindowLifecycle.h"
#include "multiplayer/GameListener.h"
#include "plugin/AssertionReport.h"
#include "plugin/BuildStamp.h"
#include "plugin/Log.h"
#include "plugin/RepeatedLines.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/event/ScenarioEventFactory.h"
#include "scenario/runtime/MapScriptManager.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/plugin/PluginVersion.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"

#include <boost/bind/bind.hpp>
#include <camp/classget.hpp>

#include <exception>
#include <string>

namespace script
{

Plugin::Plugin() : qsf::Plugin(new em5::PluginVersion()) {}

Plugin::~Plugin() = default;

const char* Plugin::getName() const
{
    return "Tallowmere Plugin";
}

const char* Plugin::getVendor() const
{
    return "VarekOndine";
}

const char* Plugin::getDescription() const
{
    return "plugin offers all needed classes and methodes, which are necessary for a scenario script";
}

// A throw from any step skips the remaining declarations and goes through the host's assertion
// handling, and false reports the failed install.
bool Plugin::onInstall()
{
    try
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "\n");
        VELLUMRUN_LOG(qsf::LOG_INFO, "----Loading plugin Vellumrun Plugin----");
        VELLUMRUN_LOG(qsf::LOG_INFO, "    Built " << getBuildStamp() << "\n ");

        // This is a template lambda called with an explicit type argument, hence the
        // operator()<T>() form below. T::declareCampClass runs first so that camp::classByType<T>
        // can find the class.
        const auto declareAndAdd = [this]<typename T>()
        {
            T::declareCampClass();
            addCampClass(camp::classByType<T>());
        };
        declareAndAdd.operator()<UseEquipmentAction>();
        declareAndAdd.operator()<SetCampPropertyAction>();
        declareAndAdd.operator()<WaitUntilPropertyIsValue>();
        declareAndAdd.operator()<PlayLocalSoundWithCustomVolume>();
        // Actions are registered only when a framework instance exists; onUninstall unregisters
        // them under the same condition.
        if (qsf::Qsf* qsf = qsf::Qsf::instance(); qsf != nullptr)
        {
            registerPluginActions(qsf->getActionRegistry());
        }
        declareAndAdd.operator()<MouseClickDummyCommand>();
        declareAndAdd.operator()<ToggleLayerCommand>();
        declareAndAdd.operator()<ScenarioEventFactory>();
        declareAndAdd.operator()<ScenarioEvent>();
        declareAndAdd.operator()<ScenarioCommandableComponent>();
        declareAndAdd.operator()<EventTargetComponent>();
        MultiplayerSynchronizationHelperComponent::declareTypesEnum();
        declareAndAdd.operator()<MultiplayerSynchronizationHelperComponent>();
        declareAndAdd.operator()<MultiplayerSynchronizationMasterComponent>();
        declareAndAdd.operator()<SmokeComponent>();
        vo::NewDoorComponent::declareDoorStateEnum();
        declareAndAdd.operator()<vo::NewDoorComponent>();
        declareAndAdd.operator()<OpenHouseComponent>();
        declareAndAdd.operator()<MP_LOG_COMPONENT>();
        declareAndAdd.operator()<scenario::MeshAnimationComponent>();
        return true;
    }
    catch (const std::exception& exception)
    {
        VELLUMRUN_REPORT_ASSERTION(std::string("Failed to install the plugin '") + getName() +
                                   "'. Exception caught: " + exception.what());
        return false;
    }
}

// What a failed start made so far goes with the shut-down the host still runs.
bool Plugin::onStartup()
{
    try
    {
        // Registered before any script's job, so that it starts the frame's update first.
        updateStart.start();
        new MapScriptManager(); // stores itself as the global manager
        // Paired with removeListener in onShutdown; the listener is a member, so it lives as long
        // as the plug-in.
        em5::multiplayer::DataCacheItemFactory::addListener(dataCacheListener);
        // Owned through this raw pointer and deleted in onShutdown.
        gameListener = new GameListener();
        new DebuggerWindowLifecycle(); // makes itself the singleton
        using boost::placeholders::_1;
        // Each message with the string hash of HOT_RELOAD_MESSAGE calls OnForceHotReload on this
        // plug-in until onShutdown unregisters the proxy.
        hotReloadProxy.registerAt(qsf::MessageConfiguration(qsf::StringHash(HOT_RELOAD_MESSAGE)),
                                  boost::bind(&Plugin::OnForceHotReload, this, _1));
    }
    catch (const std::exception& exception)
    {
        // Unlike onInstall, a failed start is only logged at error severity, and false reports it
        // to the host.
        VELLUMRUN_LOG(qsf::LOG_ERROR, "Failed to start the plugin '"
                                          << getName() << "'. Exception caught: " << exception.what());
        return false;
    }
    return true;
}

void Plugin::onShutdown()
{
    // The last update's repeated lines are told before the lines of the shut-down.
    endUpdateLines();
    VELLUMRUN_LOG(qsf::LOG_INFO, "Start Shutdown of Vellumrun Plugin");
    // Nulled after the delete, so a repeated delete through the global does nothing.
    delete gMapScriptManager;
    gMapScriptManager = nullptr;
    em5::multiplayer::DataCacheItemFactory::removeListener(dataCacheListener);
    delete gameListener;
    gameListener = nullptr;
    delete gDebuggerWindowLifecycle;
    gDebuggerWindowLifecycle = nullptr;
    hotReloadProxy.unregister();
    // Stopped after the objects made at startup are gone, reversing startup where it started
    // first.
    updateStart.stop();
    VELLUMRUN_LOG(qsf::LOG_INFO, "Vellumrun Plugin was shutdown succesfully");
}

// The host keeps the action factories that install registered; they are this library's
// code, so they go before the library can be unloaded.
void Plugin::onUninstall()
{
    if (qsf::Qsf* qsf = qsf::Qsf::instance(); qsf != nullptr)
    {
        unregisterPluginActions(qsf->getActionRegistry());
    }
}

void Plugin::OnForceHotReload(const qsf::MessageParameters&)
{
    // Does nothing while a ZavudavorEda or a game instance exists; only with neither is the
    // manager rebuilt.
    if (em5::ZavudavorEda::getInstance() != nullptr || em5::Game::getInstance() != nullptr)
    {
        return;
    }
    // The old manager is deleted before the new one is made, so the global never refers to two.
    // The new one is built with false, unlike the one made at startup.
    delete gMapScriptManager;
    gMapScriptManager = nullptr;
    new MapScriptManager(false);
}

} // namespace script
