#pragma once

#include "em5/game/Game.h"

#include <string>

namespace em5
{

class UnitPoolHelper
{
public:
    // Names the local player's pool; nothing without a game or a local player.
    static void setUnitPoolForLocalPlayer(const std::string& unitPoolName)
    {
        Game* game = Game::getInstance();
        PlayerManager* players = game != nullptr ? game->getPlayerManager() : nullptr;
        if (Player* local = players != nullptr ? players->getLocalPlayer() : nullptr; local != nullptr)
        {
            local->getUnitPool().setName(unitPoolName);
        }
    }
};

} // namespace em5
