#pragma once

#include "qsf/application/Application.h"
#include "qsf/asset/AssetManager.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/asset/ProjectManager.h"
#include "qsf/audio/AudioSystem.h"
#include "qsf/game/Command.h"
#include "qsf/input/InputSystem.h"
#include "qsf/job/JobManager.h"
#include "qsf/localization/LocalizationSystem.h"
#include "qsf/log/LogSystem.h"
#include "qsf/logic/ActionRegistry.h"
#include "qsf/map/Map.h"
#include "qsf/math/RandomGenerator.h"
#include "qsf/message/MessageSystem.h"
#include "qsf/platform/PlatformSystem.h"
#include "qsf/plugin/PluginSystem.h"
#include "qsf/renderer/material/MaterialVariationManager.h"
#include "qsf/settings/SettingsGroupManager.h"
#include "shown/ShownEvents.h"

#include <memory>

namespace em5
{
class Game;
class NetworkManager;
class Plugin;
class ZavudavorEda;
namespace multiplayer
{
class DataCacheItemFactory;
}
} // namespace em5

namespace qsf
{
class Component;
namespace game
{
class CommandSystem;
class Plugin;
} // namespace game

// Which of the host's game objects exist: neither in the editor, the game's GUI
// application alone, or both in a game.
enum class HostMode
{
    EDITOR,
    GAME_GUI_ONLY,
    GAME
};

// The one object that owns the stand-in host's state: log, jobs, messages, the main
// map, the random generator, the assets, the game module's plug-in (with its mods), the game
// objects of the current mode and the multiplayer data cache. At most one exists;
// plug-ins reach it through instance().
class Qsf
{
public:
    // Null while no host exists.
    static Qsf* instance();

    Qsf();
    ~Qsf();
    Qsf(const Qsf&) = delete;
    Qsf& operator=(const Qsf&) = delete;

    // Null when the host runs without a log system.
    LogSystem* getLogSystem() { return mLogSystem.get(); }
    void setLogSystemPresent(bool present);

    JobManager& getJobManager() { return mJobManager; }
    MessageSystem& getMessageSystem() { return mMessageSystem; }
    Map& getMainMap() { return mMainMap; }
    // The assets of the mounted mods (their maps).
    AssetManager& getAssetManager() { return mAssetManager; }
    PrefabManager& getPrefabManager() { return mPrefabManager; }
    // The registered projects: the game's own "em5" and those of the mounted mods.
    AssetSystem& getAssetSystem() { return mAssetSystem; }
    InputSystem& getInputSystem() { return mInputSystem; }
    RendererSystem& getRendererSystem() { return mRendererSystem; }
    PlatformSystem& getPlatformSystem() { return mPlatformSystem; }
    AudioSystem& getAudioSystem() { return mAudioSystem; }
    LocalizationSystem& getLocalizationSystem() { return mLocalizationSystem; }
    SettingsGroupManager& getSettingsGroupManager() { return mSettingsGroupManager; }
    PluginSystem& getPluginSystem() { return mPluginSystem; }
    // The editor (a qsf::editor::Application) in the editor mode, else the game's program.
    Application* getApplication() { return mApplication.get(); }
    RandomGenerator& getRandomGenerator() { return mRandomGenerator; }
    // What a player would see or hear, as tagged lines.
    host::ShownEvents& getShownEvents() { return mShownEvents; }
    // The action ids plans can create, and what is played.
    ActionRegistry& getActionRegistry() { return mActionRegistry; }
    AudioManager& getAudioManager() { return mAudioSystem.getAudioManager(); }
    // The game's commands: those of the game-logic module's command system.
    game::CommandManager& getCommandManager();
    game::CommandSystem& getCommandSystem();
    em5::multiplayer::DataCacheItemFactory& getDataCacheItemFactory() { return *mDataCacheItemFactory; }

    // Null unless the host plays multiplayer; present before the plug-ins start, so
    // that they see its session signal.
    em5::NetworkManager* getNetworkManager() { return mNetworkManager.get(); }
    void setNetworkManagerPresent(bool present);

    void setMode(HostMode mode);
    HostMode getMode() const { return mMode; }

    // Lets go of what the host holds that may be a plug-in's code: the session with its
    // handlers, the freeplay events and their factories, the main map's entities (their
    // components and actions) and the game's commands. The game does this as it shuts
    // down, before its plug-ins shut down and are unloaded.
    void releasePluginObjects();

    // The running game has shut down and another starts on this host: what the host keeps for
    // a game goes back to how a game starts (the main map fresh, no freeplay events or added
    // pools, the game's and its GUI's state as made, nothing playing). What outlives a game
    // stays: mods and projects, settings, input, the session, the plug-ins and what they
    // registered, the random generator.
    void startNewGame();

    // A component is going: what of the host keeps a plain pointer to one (the game
    // window's camera) lets it go.
    void onComponentDestroyed(const Component& component);
    // An entity of `map` is being destroyed, or all of them as the map is cleared: the sounds
    // played at it stop, or every sound when the main map is left, and its children are unlinked.
    void onEntityDestroyed(const Map& map, std::uint64_t entityId);
    void onMapCleared(const Map& map);

private:
    void giveGameTheModsSpawnPools();

    std::unique_ptr<LogSystem> mLogSystem;
    JobManager mJobManager;
    MessageSystem mMessageSystem;
    RandomGenerator mRandomGenerator;
    host::ShownEvents mShownEvents;
    AssetManager mAssetManager;
    PrefabManager mPrefabManager{mAssetManager};
    AssetSystem mAssetSystem;
    InputSystem mInputSystem;
    RendererSystem mRendererSystem;
    PlatformSystem mPlatformSystem;
    AudioSystem mAudioSystem;
    LocalizationSystem mLocalizationSystem;
    SettingsGroupManager mSettingsGroupManager;
    PluginSystem mPluginSystem;
    ActionRegistry mActionRegistry;
    std::unique_ptr<em5::multiplayer::DataCacheItemFactory> mDataCacheItemFactory;
    std::unique_ptr<em5::NetworkManager> mNetworkManager;
    std::unique_ptr<em5::Plugin> mGameModule;
    // The game-logic module with its command system.
    std::unique_ptr<game::Plugin> mGameLogicModule;
    HostMode mMode = HostMode::EDITOR;
    std::unique_ptr<Application> mApplication;
    std::unique_ptr<em5::Game> mGame;
    std::unique_ptr<em5::ZavudavorEda> mGameGui;
    Map mMainMap;
};

} // namespace qsf
