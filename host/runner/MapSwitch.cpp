#include "runner/MapSwitch.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "em5/network/NetworkManager.h"
#include "qsf/Qsf.h"
#include "qsf/log/HostWarning.h"
#include "qsf/map/MapBuilding.h"
#include "qsf/map/MapFile.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/renderer/component/CameraComponent.h"
#include "shown/ShownEvents.h"

#include <stdexcept>
#include <string>

namespace host::runner
{

namespace
{

// No message between peers starts a game, so each peer moves only when a trigger of its own
// asks it to; neither knows whether the other's will, and the peers may part here.
void warnThatTheOtherPeerIsNotMoved(qsf::Qsf& host, const std::string& map)
{
    em5::NetworkManager* network = host.getNetworkManager();
    if (network == nullptr)
    {
        return;
    }
    const bool isHost = network->getMultiplayerHost() != nullptr;
    if (!isHost && network->getMultiplayerClient() == nullptr)
    {
        return;
    }
    const std::string mover = isHost ? "host" : "client";
    const std::string other = isHost ? "client" : "host";
    qsf::logHostWarning("The " + mover + " moves to map \"" + map + "\"; the " + other +
                        " is not moved and stays on its map unless its own trigger loads one");
}

} // namespace

void startGameOnMap(qsf::Qsf& host, const qsf::mapfile::MapAssetDescription* map,
                    const std::function<void()>& onBuilt)
{
    if (map != nullptr)
    {
        qsf::mapfile::buildMap(map->map, map->globalAssetId, host.getMainMap());
    }
    showMainMapThroughItsFirstCamera(host);
    if (onBuilt)
    {
        onBuilt();
    }
    if (host.getMode() == qsf::HostMode::GAME)
    {
        host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
    }
}

bool switchMapWhenAsked(qsf::Qsf& host)
{
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    em5::Game* game = em5::Game::getInstance();
    if (application == nullptr || game == nullptr || !application->takeStartGameRequest())
    {
        return false;
    }
    // The configuration holds the frame's last request, the one carried out.
    const std::string map = game->getGameSessionConfiguration().getMap().getLocalAssetName();
    show("MAP", "start game: freeplay on " + (map.empty() ? std::string("no map") : map));
    if (map.empty())
    {
        show("MAP", "a map of no name: no mounted mod holds one, the game goes on");
        return false;
    }
    if (qsf::mapfile::findMapAsset(map) == nullptr)
    {
        show("MAP", map + ": no mounted mod holds this map, the game goes on");
        return false;
    }
    std::string error;
    const std::optional<qsf::mapfile::MapAssetDescription> description =
        qsf::mapfile::readMapAsset(map, error);
    if (!description)
    {
        // A map that fails its check has touched nothing of the running game; play stops and the
        // game shuts down in order, as for any content that cannot be read.
        show("MAP", map + ": cannot be loaded, play stops");
        throw std::runtime_error("map " + map + " cannot be loaded: " + error);
    }
    warnThatTheOtherPeerIsNotMoved(host, map);
    host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    host.startNewGame();
    startGameOnMap(host, &*description, [&] { show("MAP", map + ": loaded, the new game starts"); });
    return true;
}

void showMainMapThroughItsFirstCamera(qsf::Qsf& host)
{
    if (em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance(); application != nullptr)
    {
        application->getRenderWindow().setCameraComponent(qsf::CameraComponent::findFirst(host.getMainMap()));
    }
}

} // namespace host::runner
