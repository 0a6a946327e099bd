#include "qsf/Qsf.h"

#include "editor/application/Application.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/multiplayer/DataCacheItemFactory.h"
#include "em5/network/NetworkManager.h"
#include "em5/plugin/Plugin.h"
#include "qsf/game/command/CommandSystem.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/reflection/HostCampClasses.h"

#include <stdexcept>

namespace qsf
{

namespace
{
Qsf* gInstance = nullptr;
}

Qsf* Qsf::instance()
{
    return gInstance;
}

Qsf::Qsf()
    : mLogSystem(std::make_unique<LogSystem>()),
      mDataCacheItemFactory(std::make_unique<em5::multiplayer::DataCacheItemFactory>())
{
    if (gInstance != nullptr)
    {
        throw std::logic_error("only one host may exist at a time");
    }
    declareHostCampClasses();
    mGameModule = std::make_unique<em5::Plugin>();
    mGameLogicModule = std::make_unique<game::Plugin>();
    mApplication = std::make_unique<editor::Application>();
    // The game's own project; mounting a mods folder gives it that folder.
    mAssetSystem.getProjectManager().addRegisteredProject(std::make_unique<Project>("em5", ""));
    gInstance = this;
}

Qsf::~Qsf()
{
    releasePluginObjects();
    setMode(HostMode::EDITOR);
    gInstance = nullptr;
}

void Qsf::releasePluginObjects()
{
    // Session handlers belong to the plug-ins; they go before anything they might reach.
    mNetworkManager.reset();
    // Events may be the plug-ins' and reach the host as they shut down.
    mGameModule->getFreeplaySystem().destroyEventsAndFactories();
    // Entities go first, while the components they hold can still reach the host.
    mMainMap.clear();
    getCommandSystem().shutdown();
}

void Qsf::startNewGame()
{
    // Events first, as they may reach the entities of the map they ran on. Then the entities, while
    // what their components may reach as they shut down (the game's players, pools and order infos,
    // the GUI) is still the old game's; the map is built into this fresh one.
    mGameModule->getFreeplaySystem().startNewGame();
    mMainMap.reset();
    getAudioManager().startNewGame();
    if (mGame != nullptr)
    {
        mGame->startNewGame();
    }
    if (mGameGui != nullptr)
    {
        mGameGui->startNewGame();
    }
}

void Qsf::giveGameTheModsSpawnPools()
{
    mGame->getSimulation().getSpawnPoolManager() = mGameModule->getModSystem().getSpawnPools();
}

game::CommandManager& Qsf::getCommandManager()
{
    return mGameLogicModule->getCommandSystem().getCommandManager();
}

game::CommandSystem& Qsf::getCommandSystem()
{
    return mGameLogicModule->getCommandSystem();
}

void Qsf::setLogSystemPresent(bool present)
{
    if (!present)
    {
        mLogSystem.reset();
    }
    else if (mLogSystem == nullptr)
    {
        mLogSystem = std::make_unique<LogSystem>();
    }
}

void Qsf::setNetworkManagerPresent(bool present)
{
    if (!present)
    {
        mNetworkManager.reset();
    }
    else if (mNetworkManager == nullptr)
    {
        mNetworkManager = std::make_unique<em5::NetworkManager>();
    }
}

void Qsf::onComponentDestroyed(const Component& component)
{
    if (mGameGui != nullptr)
    {
        mGameGui->getRenderWindow().forgetComponent(component);
    }
}

void Qsf::onEntityDestroyed(const Map& map, std::uint64_t entityId)
{
    // Sounds play and links are indexed on the main map only.
    if (&map == &mMainMap)
    {
        getAudioManager().stopAtEntity(entityId);
        LinkComponent::unlinkChildrenOf(entityId);
    }
}

void Qsf::onMapCleared(const Map& map)
{
    if (&map == &mMainMap)
    {
        getAudioManager().stopAll();
    }
}

void Qsf::setMode(HostMode mode)
{
    mMode = mode;
    // Freeplay events live as long as the game.
    mGameModule->getFreeplaySystem().stopChecks();
    mGameModule->getFreeplaySystem().getEventManager().destroyAllEvents();
    mGame.reset();
    mGameGui.reset();
    mApplication =
        mode == HostMode::EDITOR ? std::make_unique<editor::Application>() : std::make_unique<Application>();
    if (mode != HostMode::EDITOR)
    {
        mGameGui = std::make_unique<em5::ZavudavorEda>();
    }
    if (mode == HostMode::GAME)
    {
        mGame = std::make_unique<em5::Game>();
        giveGameTheModsSpawnPools();
        mGameModule->getFreeplaySystem().startChecks();
    }
}

} // namespace qsf
