#include "runner/MapSwitch.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "em5/network/NetworkManager.h"
#include "qsf/Qsf.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/log/HostWarning.h"
#include "qsf/map/MapFile.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/renderer/component/CameraComponent.h"
#include "shown/ShownEvents.h"

#include <string>

namespace host::runner
{

namespace
{

// No message between peers starts a game, so a client moves only when a trigger of its own
// asks it to; the host cannot know whether one will, and the peers may part here.
void warnThatTheClientIsNotMoved(qsf::Qsf& host, const std::string& map)
{
    if (em5::NetworkManager* network = host.getNetworkManager();
        network != nullptr && network->getMultiplayerHost() != nullptr)
    {
        qsf::logHostWarning(
            "The host moves to map \"" + map +
            "\"; the client is not moved and stays on its map unless its own trigger loads one");
    }
}

} // namespace

void switchMapWhenAsked(qsf::Qsf& host)
{
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    em5::Game* game = em5::Game::getInstance();
    if (application == nullptr || game == nullptr || !application->takeStartGameRequest())
    {
        return;
    }
    const std::string map = game->getGameSessionConfiguration().getMap().getLocalAssetName();
    if (qsf::AssetProxy(map).getAsset() == nullptr)
    {
        show("MAP", map + ": no mounted mod holds this map, the game goes on");
        return;
    }
    warnThatTheClientIsNotMoved(host, map);
    host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    std::string error;
    const bool loaded = qsf::mapfile::loadAsset(map, host.getMainMap(), error);
    showMainMapThroughItsFirstCamera(host);
    if (loaded)
    {
        show("MAP", map + ": loaded, the new game starts");
    }
    else
    {
        show("MAP", map + ": " + error);
    }
    host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
}

void showMainMapThroughItsFirstCamera(qsf::Qsf& host)
{
    if (em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance(); application != nullptr)
    {
        application->getRenderWindow().setCameraComponent(qsf::CameraComponent::findFirst(host.getMainMap()));
    }
}

} // namespace host::runner
