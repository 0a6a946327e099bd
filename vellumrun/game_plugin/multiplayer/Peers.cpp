/*
 * Resolves the local player and the active network through null-checked chains from the game and
 * network singletons, so a missing link gives null or false instead of failing.
 */
#include "multiplayer/Peers.h"

#include "em5/game/Game.h"
#include "em5/network/NetworkManager.h"

namespace multiplayer
{

em5::Player* localPlayerOfGame()
{
    em5::Game* game = em5::Game::getInstance();
    em5::PlayerManager* players = game != nullptr ? game->getPlayerManager() : nullptr;
    return players != nullptr ? players->getLocalPlayer() : nullptr;
}

bool localPlayerIsHost()
{
    const em5::Player* player = localPlayerOfGame();
    return player != nullptr && player->getPlayerIndex() == 0;
}

em5::NetworkManager* activeNetwork()
{
    em5::NetworkManager* network = em5::NetworkManager::getInstance();
    return network != nullptr && network->isMultiplayActive() ? network : nullptr;
}

} // namespace multiplayer
