/*
 * Declares the plug-in object and the members whose lives span startup to shutdown.
 */
#pragma once

#include "multiplayer/DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent.h"
#include "qsf/message/MessageProxy.h"
#include "qsf/plugin/Plugin.h"
#include "scenario/runtime/UpdateStart.h"

namespace script
{

class GameListener;

// The plug-in object the host creates through the library's export.
class Plugin : public qsf::Plugin
{
public:
    // Its string hash identifies the message that calls OnForceHotReload.
    static constexpr const char* HOT_RELOAD_MESSAGE = "script::ForceHotReload_EditorOnly";

    Plugin();

    const char* getName() const override;
    const char* getVendor() const override;
    const char* getDescription() const override;

    // Rebuilds the manager, but only in the editor.
    void OnForceHotReload(const qsf::MessageParameters& parameters);

protected:
    bool onInstall() override;
    bool onStartup() override;
    void onShutdown() override;
    void onUninstall() override;

public:
    ~Plugin() override;

private:
    // Registered for the hot-reload message in onStartup and unregistered in onShutdown.
    qsf::MessageProxy hotReloadProxy;
    multiplayer::DataCacheItemFactoryListenerMultiplayerSchronizationHelperComponent dataCacheListener;
    // Owned: created in onStartup, then deleted and nulled in onShutdown.
    GameListener* gameListener = nullptr;
    // Started first in onStartup and stopped near the end of onShutdown.
    UpdateStart updateStart;
};

} // namespace script
