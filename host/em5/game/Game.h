#pragma once

#include "em5/game/GameSessionConfiguration.h"
#include "em5/game/GameSimulation.h"
#include "em5/game/TowCarService.h"
#include "em5/game/selection/SelectionManager.h"
#include "em5/game/units/OrderInfoManager.h"
#include "em5/game/units/UnitPool.h"
#include "em5/map/MiniMapIconRegistrationLogic.h"
#include "qsf/base/UniqueInstance.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace em5
{

class Player
{
public:
    explicit Player(std::uint32_t playerIndex) : mPlayerIndex(playerIndex), mUnitPool(playerIndex) {}
    // 0 is the host and single play; any other index is a client.
    std::uint32_t getPlayerIndex() const { return mPlayerIndex; }

    UnitPool& getUnitPool() { return mUnitPool; }
    void resetUnitPool() { mUnitPool = UnitPool(mPlayerIndex); }

private:
    std::uint32_t mPlayerIndex;
    UnitPool mUnitPool;
};

class PlayerManager
{
public:
    // Null when the session has no local player.
    Player* getLocalPlayer() { return mLocalPlayer.get(); }
    void setLocalPlayer(std::uint32_t playerIndex) { mLocalPlayer = std::make_unique<Player>(playerIndex); }
    void removeLocalPlayer() { mLocalPlayer.reset(); }

    // The local player or an added one with that index; null when there is none.
    Player* getPlayerByIndex(std::uint32_t playerIndex)
    {
        if (mLocalPlayer != nullptr && mLocalPlayer->getPlayerIndex() == playerIndex)
            return mLocalPlayer.get();
        for (const auto& player : mOtherPlayers)
            if (player->getPlayerIndex() == playerIndex)
                return player.get();
        return nullptr;
    }
    // The local player first, then the others in the order they were added.
    std::vector<Player*> getAllPlayers() const
    {
        std::vector<Player*> players;
        if (mLocalPlayer != nullptr)
            players.push_back(mLocalPlayer.get());
        for (const auto& player : mOtherPlayers)
            players.push_back(player.get());
        return players;
    }
    Player& addPlayer(std::uint32_t playerIndex)
    {
        return *mOtherPlayers.emplace_back(std::make_unique<Player>(playerIndex));
    }
    void resetUnitPools()
    {
        for (Player* player : getAllPlayers())
        {
            player->resetUnitPool();
        }
    }

private:
    std::unique_ptr<Player> mLocalPlayer = std::make_unique<Player>(0);
    std::vector<std::unique_ptr<Player>> mOtherPlayers;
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
    OrderInfoManager& getOrderInfoManager() { return mOrderInfoManager; }
    MiniMapIconRegistrationLogic& getMiniMapIconRegistrationLogic() { return mMiniMapIconRegistrationLogic; }
    GameSimulation& getSimulation() { return mSimulation; }

    // Another game starts in this session, set up by the configuration: the players stay, with
    // fresh unit pools; nothing is selected, and order infos and mini-map icons start empty. The
    // simulation keeps the mounted mods' spawn pools, which no game changes, and forgets the name
    // drawn from them last, so that nothing the new game makes shows as spawned by the old one.
    void startNewGame();

private:
    std::unique_ptr<PlayerManager> mPlayerManager = std::make_unique<PlayerManager>();
    std::unique_ptr<SelectionManager> mSelectionManager = std::make_unique<SelectionManager>();
    GameSessionConfiguration mGameSessionConfiguration;
    OrderInfoManager mOrderInfoManager;
    MiniMapIconRegistrationLogic mMiniMapIconRegistrationLogic;
    TowCarService mTowCarService;
    GameSimulation mSimulation;
};

} // namespace em5
