#include "runner/MapSwitch.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/map/MapFile.h"
#include "qsf/message/MessageConfiguration.h"
#include "shown/ShownEvents.h"

#include <string>

namespace host::runner
{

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
    host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    std::string error;
    if (qsf::mapfile::loadAsset(map, host.getMainMap(), error))
    {
        show("MAP", map + ": loaded, the new game starts");
    }
    else
    {
        show("MAP", map + ": " + error);
    }
    host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
}

} // namespace host::runner
