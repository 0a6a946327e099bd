#pragma once

#include "em5/map/MapIdentifier.h"

#include <cstdint>
#include <string>

namespace em5
{

// How the running game session was set up.
class GameSessionConfiguration
{
public:
    enum GameModeType : std::uint32_t
    {
        GAME_MODE_CAMPAIGN = 0,
        GAME_MODE_ENDLESS = 1,
        GAME_MODE_CHALLENGE = 2,
        GAME_MODE_MULTIPLAYER_COOP = 3,
        GAME_MODE_MULTIPLAYER_COMPETITIVE = 4
    };

    // A plain number: a session may run a mode that is none of the named ones.
    std::uint32_t getGameModeType() const { return mGameModeType; }
    void setGameModeType(std::uint32_t gameModeType) { mGameModeType = gameModeType; }

    // The next game started is a freeplay game on that map.
    void setupForFreeplay(const MapIdentifier& map, const std::string& freeplayVariant)
    {
        mMap = map;
        mFreeplayVariant = freeplayVariant;
    }
    const MapIdentifier& getMap() const { return mMap; }
    const std::string& getFreeplayVariant() const { return mFreeplayVariant; }

private:
    std::uint32_t mGameModeType = GAME_MODE_CAMPAIGN;
    MapIdentifier mMap;
    std::string mFreeplayVariant;
};

} // namespace em5
