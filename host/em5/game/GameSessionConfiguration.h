#pragma once

#include <cstdint>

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

private:
    std::uint32_t mGameModeType = GAME_MODE_CAMPAIGN;
};

} // namespace em5
