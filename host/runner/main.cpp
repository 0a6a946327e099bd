// vellumrun-host: loads the plug-ins like the game does and plays the mods'
// scripts headless, printing the host log with severities.
#include "runner/InputScript.h"
#include "runner/MapState.h"
#include "runner/MapSwitch.h"
#include "runner/PluginLibrary.h"
#include "runner/RunnerOptions.h"
#include "runner/TwoPeerSession.h"

#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"
#include "em5/mod/ModFolders.h"
#include "qsf/Qsf.h"
#include "qsf/game/command/CommandSystem.h"
#include "qsf/map/MapFile.h"
#include "shown/FrameReport.h"
#include "shown/KeptRecords.h"
#include "shown/PrintableName.h"
#include "shown/ShownEvents.h"

#include "file/ContentFile.h"

#include <csignal>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <sstream>
#include <vector>

namespace
{

namespace fs = std::filesystem;

constexpr int EXIT_BAD_INPUT = 2;

bool parseSeverity(const std::string& name, std::uint8_t& severity)
{
    for (std::uint8_t candidate = qsf::LOG_TRACE; candidate < qsf::LOG_NONE; ++candidate)
    {
        if (name == qsf::getLogSeverityName(candidate))
        {
            severity = candidate;
            return true;
        }
    }
    return false;
}

// A refusal may quote content (a key, a name, a line), which must not start a line of its own.
int refuse(const std::string& message)
{
    std::cerr << "vellumrun-host: " << host::printableLine(message) << '\n';
    return EXIT_BAD_INPUT;
}

// Said when a map is missing: a mods folder that looks like one mod's own folder was given
// in place of the folder that holds the mods.
std::string oneModsFolderHint(const fs::path& modsFolder)
{
    std::error_code ignored;
    for (const char* modPart : {"maps", "prefabs", "x64"})
    {
        if (fs::is_directory(modsFolder / modPart, ignored))
        {
            return "; " + modsFolder.string() + " holds " + modPart +
                   "/ as one mod does, but the mods folder holds the mods, each in a sub-folder of its own";
        }
    }
    return {};
}

using Libraries = std::vector<std::unique_ptr<host::runner::PluginLibrary>>;

// The game loads the image-library installer first, when it is there.
bool loadLibraries(const fs::path& pluginFolder, Libraries& libraries, std::string& error)
{
    using host::runner::PluginLibrary;
    const fs::path brasslift = pluginFolder / "libbrasslift.so";
    if (fs::exists(brasslift))
    {
        auto library = PluginLibrary::load(brasslift.string(), "CreatePluginInstance_brasslift", error);
        if (library == nullptr)
        {
            return false;
        }
        libraries.push_back(std::move(library));
    }
    auto vellumrun = PluginLibrary::load((pluginFolder / "libvellumrun.so").string(),
                                         "CreatePluginInstance_vellumrun", error);
    if (vellumrun == nullptr)
    {
        return false;
    }
    libraries.push_back(std::move(vellumrun));
    return true;
}

// Each plug-in starts, whatever another did, so each is shut down after its start as the game
// does; the message of the first that fails to start, or empty.
std::string startPlugins(Libraries& libraries)
{
    std::string failure;
    for (auto& library : libraries)
    {
        if (!library->getPlugin().startup() && failure.empty())
        {
            failure = std::string("plug-in ") + library->getPlugin().getName() + " failed to start";
        }
    }
    return failure;
}

// Whether `read` read the content, with its message in `error` when not; a library's exception
// while the content is read is such a message, after `what`.
template <typename Read> bool readContent(const std::string& what, std::string& error, Read&& read)
{
    try
    {
        return read();
    }
    catch (const std::exception& exception)
    {
        error = what + ": " + exception.what();
        return false;
    }
}

// Every frame plays the input due by its start, then ticks the game's jobs in a fixed
// order with the same frame time.
void play(qsf::Qsf& host, const host::runner::RunnerOptions& options, host::runner::InputPlayer& input,
          const std::function<void(std::uint32_t frame)>& afterFrame)
{
    const qsf::Time frameTime = qsf::Time::fromSeconds(1.0 / options.framesPerSecond);
    const auto frames = static_cast<long long>(options.frameCount());
    // Made once a game has started, so that where things stand before its first frame is no news
    // and only its changes show.
    std::optional<host::FrameReport> frameReport;
    const auto reportNewGame = [&]
    {
        frameReport.emplace();
        frameReport->show(qsf::Time::ZERO);
    };
    reportNewGame();
    for (long long frame = 0; frame < frames; ++frame)
    {
        input.playUntil(host, static_cast<double>(frame) / options.framesPerSecond);
        host.getInputSystem().processInputQueue();
        for (const std::uint32_t jobId : {em5::Jobs::REALTIME_GUI_DEBUG, em5::Jobs::SIMULATION_LOGIC,
                                          em5::Jobs::ANIMATION_VEHICLE, em5::Jobs::SIMULATION_FIRE})
        {
            host.getJobManager().tick(jobId, frameTime);
        }
        frameReport->show(frameTime);
        afterFrame(static_cast<std::uint32_t>(frame));
        // Once the frame is done, its exchange with the other peer included, so that the new game's
        // first frame is as a direct start's.
        if (host::runner::switchMapWhenAsked(host))
        {
            reportNewGame();
        }
    }
}

int playHost(int argc, char** argv)
{
    using namespace host::runner;

    // Under a file-size limit a write past it should fail like any other, which the
    // plug-ins handle, rather than end the host.
    std::signal(SIGXFSZ, SIG_IGN);

    std::string error;
    auto options = parseRunnerOptions(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options)
    {
        std::cerr << "vellumrun-host: " << error << "\n\n";
        printUsage(std::cerr);
        return EXIT_BAD_INPUT;
    }
    if (options->help)
    {
        printUsage(std::cout);
        return 0;
    }
    std::uint8_t minimumSeverity = qsf::LOG_TRACE;
    if (!parseSeverity(options->minimumSeverity, minimumSeverity))
    {
        return refuse("unknown log level " + options->minimumSeverity);
    }
    if (!options->modsFolder.empty() && !fs::is_directory(options->modsFolder))
    {
        return refuse("mods folder " + options->modsFolder +
                      (fs::exists(options->modsFolder) ? " is not a folder" : " does not exist"));
    }
    if (!options->workFolder.empty() && !fs::is_directory(options->workFolder))
    {
        return refuse("working folder " + options->workFolder + " does not exist");
    }
    if (!options->mapName.empty() && options->modsFolder.empty())
    {
        return refuse("--map needs --mods, the folder of the mod that holds the map");
    }
    std::vector<InputEvent> inputEvents;
    if (!options->inputFile.empty())
    {
        std::string text;
        if (!vellumrun::file::readContentFile(options->inputFile, text, error))
        {
            return refuse("input file " + options->inputFile + " cannot be read: " + error);
        }
        std::istringstream inputFile(text);
        auto events = readInputScript(inputFile, error);
        if (!events)
        {
            return refuse("input file " + options->inputFile + ", " + error);
        }
        inputEvents = std::move(*events);
    }
    InputPlayer input(std::move(inputEvents));
    // Folders given relative to where the host was started, before it changes there.
    const fs::path pluginFolder = fs::absolute(options->pluginFolder);

    std::unique_ptr<TwoPeerSession> peers;
    if (options->peers == 2 &&
        (peers = TwoPeerSession::fork(PeerLink::Seconds(options->peerTimeout), error)) == nullptr)
    {
        return refuse(error);
    }
    std::ostream& out = peers != nullptr ? peers->output() : std::cout;
    if (peers != nullptr && !peers->isHost())
    {
        options->workFolder = peers->workFolderOf(options->workFolder);
        std::error_code ignored;
        fs::create_directories(options->workFolder, ignored);
    }

    // Closed only after the host is gone, which runs none of their code then: see the
    // shut-down at the end.
    Libraries libraries;
    qsf::Qsf host;
    // Printed as they happen and read by nothing after: kept, they would grow all game long.
    host::setRecordsKept(false);
    host.getLogSystem()->setMinimumSeverity(minimumSeverity);
    host.getLogSystem()->setEcho(&out);
    host.getShownEvents().setEcho(&out);
    input.attachDevices(host);

    if (!options->modsFolder.empty() &&
        !readContent("mods folder " + options->modsFolder, error,
                     [&] { return em5::mountModsFolder(options->modsFolder, error); }))
    {
        return refuse(error);
    }
    if (!options->mapName.empty() && qsf::mapfile::findMapAsset(options->mapName) == nullptr)
    {
        return refuse("map " + options->mapName + " is in no mounted mod" +
                      oneModsFolderHint(options->modsFolder));
    }
    if (std::error_code failure; !options->workFolder.empty())
    {
        fs::current_path(options->workFolder, failure);
        if (failure)
        {
            return refuse("cannot work in " + options->workFolder + ": " + failure.message());
        }
    }

    if (!loadLibraries(pluginFolder, libraries, error))
    {
        return refuse(error);
    }
    for (auto& library : libraries)
    {
        if (!library->getPlugin().install())
        {
            std::cerr << "vellumrun-host: plug-in " << library->getPlugin().getName()
                      << " failed to install\n";
        }
    }
    // The map's entities and the prefabs use the components the plug-ins declared at install, the
    // map's order infos the game.
    host.setMode(options->game ? qsf::HostMode::GAME : qsf::HostMode::EDITOR);
    if (em5::Game* game = em5::Game::getInstance(); game != nullptr)
    {
        game->getGameSessionConfiguration().setGameModeType(options->gameMode);
    }
    // Read and checked whole before anything starts, so that a map that cannot be played is
    // refused before play.
    std::optional<qsf::mapfile::MapAssetDescription> map;
    if (!em5::checkPrefabComponentClasses(host.getPrefabManager(), error) ||
        (!options->mapName.empty() &&
         !readContent("map " + options->mapName, error,
                      [&]
                      { return (map = qsf::mapfile::readMapAsset(options->mapName, error)).has_value(); })))
    {
        for (auto& library : libraries)
        {
            library->getPlugin().uninstall();
        }
        return refuse(error);
    }

    // Content that throws while the game starts or plays (a library's exception) stops play;
    // the game still shuts down in order before the host reports it.
    std::string playError;
    try
    {
        if (peers != nullptr)
        {
            peers->prepare(host);
        }
        // The game's command system starts once every plug-in is installed, so it finds the
        // command classes they declared.
        host.getCommandSystem().startup();
        playError = startPlugins(libraries);
        if (playError.empty())
        {
            // A session's players, log folder and network are there before the map is built, as
            // they are when a script switches maps: what the map gives goes to this peer's player.
            if (peers != nullptr)
            {
                peers->join(host);
            }
            startGameOnMap(host, map ? &*map : nullptr,
                           [&]
                           {
                               if (map)
                               {
                                   host::show("MAP", options->mapName +
                                                         (options->game ? ": loaded, the game starts"
                                                                        : ": loaded, open in the editor"));
                               }
                           });

            play(host, *options, input,
                 [&](std::uint32_t frame)
                 {
                     if (peers != nullptr)
                     {
                         peers->exchange(host, frame);
                     }
                 });
        }
    }
    catch (const InputLineError& exception)
    {
        playError = "input file " + options->inputFile + ", " + exception.what();
    }
    catch (const std::exception& exception)
    {
        playError = "play stopped: " + std::string(exception.what());
    }
    if (playError.empty() && options->printMapState)
    {
        host::runner::printMapState(host.getMainMap(), out);
    }

    if (options->game)
    {
        host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    }
    if (peers != nullptr)
    {
        peers->leave(host);
    }
    // What the host holds of the plug-ins' code (entities' components and actions,
    // commands, events, session handlers) goes before the plug-ins shut down, and what
    // they registered goes as they shut down and uninstall; then the plug-in objects.
    host.releasePluginObjects();
    for (auto library = libraries.rbegin(); library != libraries.rend(); ++library)
    {
        (*library)->getPlugin().shutdown();
        (*library)->getPlugin().uninstall();
    }
    for (auto library = libraries.rbegin(); library != libraries.rend(); ++library)
    {
        (*library)->destroyPlugin();
    }
    const int exitCode = playError.empty() ? 0 : refuse(playError);
    return peers != nullptr ? peers->finish(exitCode) : exitCode;
}

} // namespace

int main(int argc, char** argv)
{
    // A library's exception that nothing nearer caught ends the host as bad input, never as
    // an abort that loses the log.
    try
    {
        return playHost(argc, argv);
    }
    catch (const std::exception& exception)
    {
        return refuse(exception.what());
    }
}
