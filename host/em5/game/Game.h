#pragma once

#include "em5/game/GameSessionConfiguration.h"
#include "em5/game/selection/SelectionManager.h"
#include "qsf/base/UniqueInstance.h"

#include <cstdint>
#include <memory>

namespace em5
{

class Player
{
public:
    explicit Player(std::uint32_t playerIndex) : mPlayerIndex(playerIndex) {}
    // 0 is the host and single play; any other index is a client.
    std::uint32_t getPlayerIndex() const { return mPlayerIndex; }

private:
    std::uint32_t mPlayerIndex;
};

class PlayerManager
{
public:
    // Null when the session has no local player.
    Player* getLocalPlayer() { return mLocalPlayer.get(); }
    void setLocalPlayer(std::uint32_t playerIndex) { mLocalPlayer = std::make_unique<Player>(playerIndex); }
    void removeLocalPlayer() { mLocalPlayer.reset(); }

private:
    std::unique_ptr<Player> mLocalPlayer = std::make_unique<Player>(0);
};

// Exists while a game runs (created by the host's mode). A game has a player
// manager with a local player of index 0 and a selection manager unless a test
// says otherwise.
class Game : public qsf::UniqueInstance<Game>
{
public:
    // Null when the game runs without one.
    PlayerManager* getPlayerManager() { return mPlayerManager.get(); }
    void setPlayerManagerPresent(bool present)
    {
        if (!present)
            mPlayerManager.reset();
        else if (mPlayerManager == nullptr)
            mPlayerManager = std::make_unique<PlayerManager>();
    }

    // Null when the game runs without one.
    SelectionManager* getSelectionManager() { return mSelectionManager.get(); }
    void setSelectionManagerPresent(bool present)
    {
        if (!present)
            mSelectionManager.reset();
        else if (mSelectionManager == nullptr)
            mSelectionManager = std::make_unique<SelectionManager>();
    }

    GameSessionConfiguration& getGameSessionConfiguration() { return mGameSessionConfiguration; }

private:
    std::unique_ptr<PlayerManager> mPlayerManager = std::make_unique<PlayerManager>();
    std::unique_ptr<SelectionManager> mSelectionManager = std::make_unique<SelectionManager>();
    GameSessionConfiguration mGameSessionConfiguration;
};

} // namespace em5
