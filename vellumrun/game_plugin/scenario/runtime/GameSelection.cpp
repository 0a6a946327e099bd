/*
 * Hands scripts the running game's selection manager, or null when no game instance exists.
 */
#include "scenario/runtime/GameSelection.h"

#include "em5/game/Game.h"

namespace script
{

em5::SelectionManager* gameSelectionManager()
{
    em5::Game* game = em5::Game::getInstance();
    return game != nullptr ? game->getSelectionManager() : nullptr;
}

} // namespace script
