#include "em5/application/Application.h"

#include "em5/game/Game.h"
#include "shown/ShownEvents.h"

namespace em5
{

void Application::triggerStartGame()
{
    mStartGameRequested = true;
    Game* game = Game::getInstance();
    const std::string map =
        game != nullptr ? game->getGameSessionConfiguration().getMap().getLocalAssetName() : "";
    host::show("MAP", "start game: freeplay on " + (map.empty() ? std::string("no map") : map));
}

} // namespace em5
