/*
 * Turns the host's command-line words into RunnerOptions and prints the usage text.
 * parseRunnerOptions walks the arguments as option name and value pairs, checks each value as it
 * is read, and stops at the first bad one with a message in `error`. After the loop it settles the
 * game mode against the peer count and bounds the number of frames the run would play. printUsage
 * takes its input-message lines from inputMessages(), so the help text lists whatever that list
 * holds. frameCount rounds seconds times frames per second the same way the parse check does, so
 * options that passed parsing give the count that was bounded there.
 */
#include "runner/RunnerOptions.h"

#include "runner/InputMessages.h"
#include "runner/NumberWords.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <sstream>

namespace host::runner
{

void printUsage(std::ostream& out)
{
    out << "Usage: vellumrun-host [options]\n"
           "Loads the brasslift and vellumrun plug-ins like the game does, mounts the mods, loads a\n"
           "map, starts a game (or the editor), ticks the game's jobs every frame for the simulated\n"
           "time, shuts down and prints the host log with severities.\n"
           "\n"
           "  --plugins DIR      folder holding libbrasslift.so and libvellumrun.so (default: .)\n"
           "  --mods DIR         folder whose sub-folders are the mods to mount; a mod is mounted and\n"
           "                     enabled unless its mod.json says {\"Mounted\": false} or {\"Enabled\": "
           "false}\n"
           "  --map NAME         local asset name of the map to load (from a mod's maps/*.json)\n"
           "  --mode MODE        game (default) or editor\n"
           "  --seconds S        simulated time to play (default: 1)\n"
           "  --fps N            frames per simulated second, at most 1000000 (default: 30)\n"
           "  --log-level NAME   lowest severity printed: TRACE, DEBUG, INFO, WARNING, ERROR (default: "
           "TRACE)\n"
           "  --workdir DIR      working folder of the host, where the documentation export and the\n"
           "                     installed modules are written (default: the current folder)\n"
           "  --map-state on|off print the main map's entities when play ends, one [MAP] line each\n"
           "                     with id, name, position, rotation (degrees) and parent (default: on)\n"
           "  --input FILE       play a player's input at simulated times, one event a line (a word\n"
           "                     starting with # starts a comment to the end of the line, also after\n"
           "                     an event's words; a line that cannot be read stops the host):\n"
           "                     SECONDS click DOCUMENT ELEMENT_ID  click an element of a shown document\n"
           "                     SECONDS key KEY down|up            press or release a keyboard key; in a\n"
           "                                                        game Escape opens and closes the\n"
           "                                                        in-game main menu\n"
           "                     SECONDS mouse X Y                  move the mouse to window pixels\n"
           "                     SECONDS button BUTTON down|up      press or release Left, Right or Middle\n"
           "                     SECONDS wheel DELTA                turn the mouse wheel for one frame\n"
           "                                                        (positive forward)\n"
           "                     SECONDS select [ID ...]            select exactly these entities\n"
           "                     SECONDS gamepad button N down|up   press or release gamepad button N (1\n"
           "                                                        the first)\n"
           "                     SECONDS gamepad hat DIRECTION      point the hat North, Northeast, ...,\n"
           "                                                        Northwest or None\n"
           "                     SECONDS gamepad axis N VALUE       move axis N (1 is X) to -1 .. 1\n"
           "                     SECONDS message NAME VALUE...      send a message that a condition or\n"
           "                                                        handler of the plug-ins listens for,\n"
           "                                                        its filters in order, then optional\n"
           "                                                        parameters as Name=VALUE:\n";
    // Each input message gets one line: its name, then messageUsage's words. The separating space
    // is left out when the usage is empty, so a message without filters or parameters prints as
    // its bare name.
    for (const InputMessage& message : inputMessages())
    {
        const std::string usage = messageUsage(message);
        out << "                       " << message.name << (usage.empty() ? "" : " ") << usage << "\n";
    }
    out << "                     COMMAND_NAME and UNIQUE_ID are sent as the string hash of the text.\n"
           "  --peers 1|2        2 plays a multiplayer session of two processes joined by a socket\n"
           "                     pair: this one hosts as player 0, a second one joins as player 1 and\n"
           "                     works in the sub-folder client of the working folder; each prints its\n"
           "                     lines behind [P0] or [P1] (default: 1)\n"
           "  --game-mode NAME   the game's mode, which IsGameMode answers for: campaign, endless,\n"
           "                     challenge, coop or competitive; a two-player session plays coop or\n"
           "                     competitive on both peers (default: campaign, with --peers 2 coop)\n"
           "  --peer-timeout S   seconds, at least 0.1 and at most 3600, that a peer of such a session may\n"
           "                     neither send nor read before it counts as gone; the host then stops a\n"
           "                     silent client and plays on alone (default: 30)\n"
           "  --help             this text\n"
           "\n"
           "Exit codes: 0 played, 2 refused, 3 the other peer stopped answering (the complete list:\n"
           "docs/headless-host.md, \"Options and exit codes\").\n";
}

namespace
{
// An hour: far beyond any pause of a peer that still plays.
constexpr double MAX_PEER_TIMEOUT = 3600;
// Below a tenth of a second a peer that is merely busy for a moment would count as gone.
constexpr double MIN_PEER_TIMEOUT = 0.1;

// Formats like an ostream's default (six significant digits), so 0.1 prints as "0.1" and 3600 as
// "3600" in messages, not as std::to_string's fixed "0.100000".
std::string numberText(double number)
{
    std::ostringstream text;
    text << number;
    return text.str();
}

// One --game-mode word with the session configuration's mode value. The multiplayer flag is what
// the check after the parse loop tests against --peers 2.
struct GameModeName
{
    const char* name;
    std::uint32_t type;
    bool multiplayer;
};

constexpr GameModeName GAME_MODES[] = {
    {"campaign", em5::GameSessionConfiguration::GAME_MODE_CAMPAIGN, false},
    {"endless", em5::GameSessionConfiguration::GAME_MODE_ENDLESS, false},
    {"challenge", em5::GameSessionConfiguration::GAME_MODE_CHALLENGE, false},
    {"coop", em5::GameSessionConfiguration::GAME_MODE_MULTIPLAYER_COOP, true},
    {"competitive", em5::GameSessionConfiguration::GAME_MODE_MULTIPLAYER_COMPETITIVE, true},
};

} // namespace

std::optional<RunnerOptions> parseRunnerOptions(const std::vector<std::string>& arguments, std::string& error)
{
    // Starts from RunnerOptions' defaults: an option not given keeps its default, and a repeated
    // option's last value wins, since each branch only assigns.
    RunnerOptions options;
    // As given, for the message about too many frames.
    std::string secondsGiven = numberText(options.seconds);
    // Stays null until --game-mode is given. It is resolved after the loop because the check
    // depends on --peers, which may come later on the command line.
    const GameModeName* gameMode = nullptr;
    for (std::size_t index = 0; index < arguments.size(); ++index)
    {
        const std::string& name = arguments[index];
        // --help takes no value and does not end parsing, so later arguments are still checked:
        // "--help --bogus" is refused.
        if (name == "--help" || name == "-h")
        {
            options.help = true;
            continue;
        }
        static const char* const OPTIONS[] = {
            "--plugins",   "--mods",      "--map",   "--mode",  "--workdir",      "--seconds",  "--fps",
            "--map-state", "--log-level", "--input", "--peers", "--peer-timeout", "--game-mode"};
        // Only names in OPTIONS are accepted, and each takes a value. A word starting with "--" is
        // reported as an unknown option; any other word, such as a stray value, is reported as an
        // unknown argument.
        if (std::find(std::begin(OPTIONS), std::end(OPTIONS), name) == std::end(OPTIONS))
        {
            error = name.rfind("--", 0) == 0 ? "unknown option " + name : "unknown argument " + name;
            return std::nullopt;
        }
        // The next word is taken as the value whatever it looks like: "--map --mode" makes
        // "--mode" the map name.
        if (index + 1 >= arguments.size())
        {
            error = "option " + name + " needs a value";
            return std::nullopt;
        }
        // The increment consumes the value, so the loop's own increment lands on the next option
        // name.
        const std::string& value = arguments[++index];
        if (name == "--plugins")
        {
            options.pluginFolder = value;
        }
        else if (name == "--mods")
        {
            options.modsFolder = value;
        }
        else if (name == "--map")
        {
            options.mapName = value;
        }
        else if (name == "--mode")
        {
            if (value != "game" && value != "editor")
            {
                error = "--mode needs game or editor, not " + value;
                return std::nullopt;
            }
            options.game = value == "game";
        }
        else if (name == "--input")
        {
            options.inputFile = value;
        }
        else if (name == "--workdir")
        {
            options.workFolder = value;
        }
        else if (name == "--seconds")
        {
            // The word is read straight into options.seconds. A refusal fails the whole parse, so
            // no half-read value is returned. Zero seconds is accepted and plays zero frames.
            if (!readNumber(value, options.seconds) || options.seconds < 0.0)
            {
                error = "--seconds needs a number of seconds, not " + value;
                return std::nullopt;
            }
            secondsGiven = value;
        }
        else if (name == "--fps")
        {
            // Zero is refused along with anything above MAX_FRAMES_PER_SECOND. The bounded rate
            // also keeps the frame product checked after the loop within range.
            if (!readNumber(value, options.framesPerSecond) || options.framesPerSecond == 0 ||
                options.framesPerSecond > RunnerOptions::MAX_FRAMES_PER_SECOND)
            {
                error = "--fps needs a whole number above zero and at most " +
                        std::to_string(RunnerOptions::MAX_FRAMES_PER_SECOND) + ", not " + value;
                return std::nullopt;
            }
        }
        else if (name == "--map-state")
        {
            if (value != "on" && value != "off")
            {
                error = "--map-state needs on or off, not " + value;
                return std::nullopt;
            }
            options.printMapState = value == "on";
        }
        else if (name == "--peers")
        {
            if (value != "1" && value != "2")
            {
                error = "--peers needs 1 or 2, not " + value;
                return std::nullopt;
            }
            // By now the value is known to be "1" or "2".
            options.peers = value == "2" ? 2 : 1;
        }
        else if (name == "--game-mode")
        {
            // An unmatched name leaves gameMode at the end of GAME_MODES. That case is refused at
            // once, so the pointer never reaches the dereference after the loop.
            gameMode = std::find_if(std::begin(GAME_MODES), std::end(GAME_MODES),
                                    [&value](const GameModeName& mode) { return value == mode.name; });
            if (gameMode == std::end(GAME_MODES))
            {
                error = "--game-mode needs campaign, endless, challenge, coop or competitive, not " + value;
                return std::nullopt;
            }
        }
        else if (name == "--peer-timeout")
        {
            // Written as a negated range test so that a NaN, which fails both comparisons, is
            // refused too. For example, 0.05 and 3601 are refused, while 0.1 and 3600 are
            // accepted.
            if (!readNumber(value, options.peerTimeout) ||
                !(options.peerTimeout >= MIN_PEER_TIMEOUT && options.peerTimeout <= MAX_PEER_TIMEOUT))
            {
                error = "--peer-timeout needs a number of seconds at least " + numberText(MIN_PEER_TIMEOUT) +
                        " and at most " + numberText(MAX_PEER_TIMEOUT) + ", not " + value;
                return std::nullopt;
            }
        }
        else if (name == "--log-level")
        {
            // The severity name is stored as given; nothing here checks it against the listed
            // names.
            options.minimumSeverity = value;
        }
        else
        {
            // Reached only by a name in OPTIONS that has no branch above. Every name listed now
            // has one, so a name added to OPTIONS without a branch fails loudly rather than being
            // ignored.
            error = "unknown option " + name;
            return std::nullopt;
        }
    }
    // Without --game-mode the default follows the peer count: coop for two peers, campaign for
    // one.
    if (gameMode == nullptr)
    {
        options.gameMode = options.peers == 2 ? em5::GameSessionConfiguration::GAME_MODE_MULTIPLAYER_COOP
                                              : em5::GameSessionConfiguration::GAME_MODE_CAMPAIGN;
    }
    else if (options.peers == 2 && !gameMode->multiplayer)
    {
        error = "--game-mode " + std::string(gameMode->name) +
                " is a one-player mode: a two-player session plays coop or competitive";
        return std::nullopt;
    }
    else
    {
        options.gameMode = gameMode->type;
    }
    // Frames past the counter's range would wrap. The bound is on the rounded count the run plays,
    // not on the product: a decimal such as 4294.967295 comes out a hair above it in binary. Rounding
    // is defined only below 2^63, which is checked first.
    const double frames = options.seconds * options.framesPerSecond;
    // The first test also refuses an infinite or NaN product, for which std::llround would be
    // undefined. Example: --seconds 1 at --fps 30 gives frames 30.0, which rounds to 30 and
    // passes.
    if (!(frames < 0x1p63) || std::llround(frames) > RunnerOptions::MAX_FRAMES)
    {
        // Quotes the user's own seconds text, so a value such as 4294.967295 appears as typed
        // rather than in numberText's six-digit form.
        error = "--seconds " + secondsGiven + " at --fps " + std::to_string(options.framesPerSecond) +
                " makes more than " + std::to_string(RunnerOptions::MAX_FRAMES) +
                " frames, the most a run plays";
        return std::nullopt;
    }
    return options;
}

std::uint32_t RunnerOptions::frameCount() const
{
    // Uses the same rounding as the parse check, so the count cannot exceed MAX_FRAMES for
    // accepted options. For example, 1.5 s at 30 fps gives 45 frames, and 0.02 s at 30 fps gives
    // 0.6, which rounds to 1 frame.
    return static_cast<std::uint32_t>(std::llround(seconds * framesPerSecond));
}

} // namespace host::runner
