#pragma once

#include "em5/game/GameSessionConfiguration.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace host::runner
{

struct RunnerOptions
{
    // The most frames a run plays: each frame hands its number on as 32 bits.
    static constexpr std::uint32_t MAX_FRAMES = std::numeric_limits<std::uint32_t>::max();
    // A frame lasts whole microseconds: past a million frames a second its time would be rounded
    // to one microsecond or to none, and the simulated time would run wrong.
    static constexpr unsigned MAX_FRAMES_PER_SECOND = 1000000;

    std::string pluginFolder = ".";
    std::string modsFolder;
    // Local asset name of the map to load; empty for none.
    std::string mapName;
    // A game (the game, its GUI and the game-start and shut-down messages) or the editor.
    bool game = true;
    double seconds = 1.0;
    unsigned framesPerSecond = 30;
    std::string minimumSeverity = "TRACE";
    // The host's working directory, where the plug-ins write their files; empty keeps the current one.
    std::string workFolder;
    // Prints the main map's entities once play ends, before the shut-down.
    bool printMapState = true;
    // Timed clicks, keys and mouse moves to play (see InputScript.h); empty for none.
    std::string inputFile;
    // 2 plays a multiplayer session: this process hosts it and a second one joins as a client.
    unsigned peers = 1;
    // The mode the game session runs in: a campaign for one player, a cooperative game for two
    // unless asked otherwise.
    std::uint32_t gameMode = em5::GameSessionConfiguration::GAME_MODE_CAMPAIGN;
    // Seconds a peer of such a session may neither send nor read before it counts as gone.
    double peerTimeout = 30.0;
    bool help = false;

    // The simulated time in frames, rounded; at most MAX_FRAMES once the arguments were read.
    std::uint32_t frameCount() const;
};

void printUsage(std::ostream& out);

// Null with a message in `error` when the arguments cannot be read.
std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& arguments,
                                                std::string& error);

} // namespace host::runner
