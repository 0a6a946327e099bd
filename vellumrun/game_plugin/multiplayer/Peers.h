#pragma once

namespace em5
{
class NetworkManager;
class Player;
} // namespace em5

namespace multiplayer
{

// The local player of a running game: null in the editor, without a game, a player
// manager or a local player. Index 0 is the host and single play.
em5::Player* localPlayerOfGame();
// This peer hosts the session's game: its local player has index 0.
bool localPlayerIsHost();
// The network manager while a multiplayer session is active, else null.
em5::NetworkManager* activeNetwork();

} // namespace multiplayer
