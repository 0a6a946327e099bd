#include "FuzzEntries.h"

#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptFileParser.h"

#include "component/MultiplayerSynchronizationHelperComponent.h"
#include "component/MultiplayerSynchronizationMasterComponent.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/ScenarioHandler.h"

#include "runner/InputScript.h"
#include "runner/MapSwitch.h"

#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"
#include "em5/mod/ModFolders.h"
#include "em5/network/NetworkManager.h"
#include "qsf/Qsf.h"
#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetManager.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/input/InputSystem.h"
#include "qsf/map/MapFile.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/plugin/Plugin.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace fuzz
{

namespace
{

namespace fs = std::filesystem;

// A folder of this process's own, removed when the process ends.
class Scratch
{
public:
    Scratch() : mFolder(fs::temp_directory_path() / ("vellumrun-fuzz-" + std::to_string(::getpid())))
    {
        fs::create_directories(mFolder);
    }
    ~Scratch()
    {
        std::error_code ignored;
        fs::remove_all(mFolder, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    const fs::path& folder() const { return mFolder; }

private:
    fs::path mFolder;
};

const fs::path& scratch()
{
    static const Scratch folder;
    return folder.folder();
}

void writeFile(const fs::path& file, const std::string& content)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary | std::ios::trunc) << content;
}

// The working folder while it lives. libFuzzer reads seeds and writes what it finds by paths
// relative to the folder it started in, so a target leaves that folder only while it works.
class InFolder
{
public:
    explicit InFolder(const fs::path& folder) : mFormer(fs::current_path()) { fs::current_path(folder); }
    ~InFolder()
    {
        std::error_code ignored;
        fs::current_path(mFormer, ignored);
    }
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    fs::path mFormer;
};

std::string text(const std::uint8_t* data, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The mods folder of the targets that mount one: a mod "m" with a map and a prefab.
const fs::path& modsFolder()
{
    static const fs::path folder = []
    {
        const fs::path mods = scratch() / "mods";
        writeFile(mods / "m" / "maps" / "yard.json", R"({"LocalAssetName": "m/map/yard", "Entities": [
            {"Id": 1, "Components": {"qsf::TransformComponent": {"Position": "0 0 0"}}},
            {"Id": 2, "Components": {"qsf::TransformComponent": {"Position": "3 0 4"}}}]})");
        writeFile(mods / "m" / "prefabs" / "box.json",
                  R"({"LocalAssetName": "m/prefab/box", "Components": ["qsf::TransformComponent"]})");
        return mods;
    }();
    return folder;
}

const fs::path& scriptFolder()
{
    static const fs::path folder = modsFolder() / "m" / "x64" / "vellumrun";
    return folder;
}

void tickFrames(qsf::Qsf& host, int frames)
{
    const qsf::Time frameTime = qsf::Time::fromMilliseconds(100);
    for (int frame = 0; frame < frames; ++frame)
    {
        for (const std::uint32_t jobId : {em5::Jobs::REALTIME_GUI_DEBUG, em5::Jobs::SIMULATION_LOGIC,
                                          em5::Jobs::ANIMATION_VEHICLE, em5::Jobs::SIMULATION_FIRE})
        {
            host.getJobManager().tick(jobId, frameTime);
        }
    }
}

// camp's registry cannot forget a class, so the plug-in is installed once per process.
qsf::Plugin& installedPlugin()
{
    static qsf::Plugin* const plugin = []
    {
        qsf::Qsf installer;
        qsf::Plugin* created = CreatePluginInstance_vellumrun();
        created->install();
        return created;
    }();
    return *plugin;
}

void addSynchronizedEntities(qsf::Map& map)
{
    map.createEntityWithId(0);
    map.createEntityWithId(4)->createComponent<qsf::TransformComponent>();
    for (const std::uint64_t slave : {2u, 3u})
    {
        auto* helper = map.createEntityWithId(slave)
                           ->createComponent<script::MultiplayerSynchronizationHelperComponent>();
        helper->SetComponentName("qsf::TransformComponent");
        helper->SetPropertyName("Position");
        helper->synchronizedEntityId = 4;
    }
    map.createEntityWithId(1)
        ->createComponent<script::MultiplayerSynchronizationMasterComponent>()
        ->slaveIds = {2, 3};
}

void runOrderScript()
{
    writeFile(scratch() / "mp.txt",
              "InitNewTrigger(\"Order\", true, false, MP_GUI_Sync);\n"
              "InitConditions();\n"
              "GUISync_SetCallersAndTargetCondition(\"1 2\", \"3\");\n"
              "InitEffects();\n"
              "GUISync_ReadCallersAndTargetEffect(\"Callers\", \"Target\", \"Player\");\n");
    auto* record = new script::MapScript();
    record->mode = script::MAP_STARTUP;
    record->script = script::ScriptFileParser().LoadScript((scratch() / "mp.txt").string(), "fuzz/mp.txt");
    record->handler = new script::ScenarioHandler();
    record->handler->SetScript(record->script);
    record->handler->StartScript(0);
    script::gMapScriptManager->mapScripts.push_back(record);
}

// A host with the plug-in started, kept from input to input: starting the plug-in writes the
// documentation export, which costs many times what one input does. There is one host at a
// time, so one such game at a time too.
class LastingGame
{
public:
    LastingGame() = default;
    virtual ~LastingGame() = default;
    LastingGame(const LastingGame&) = delete;
    LastingGame& operator=(const LastingGame&) = delete;
};

// Left to the end of the process, never destroyed during static destruction, when the
// plug-in's and camp's own statics may be gone already.
LastingGame* gLastingGame = nullptr;

// The other targets make a host of their own.
void endLastingGame()
{
    delete gLastingGame;
    gLastingGame = nullptr;
}

// The lasting game of this kind, made when another kind or none is kept.
template <typename Game> Game& lastingGame()
{
    auto* game = dynamic_cast<Game*>(gLastingGame);
    if (game == nullptr)
    {
        endLastingGame();
        game = new Game();
        gLastingGame = game;
    }
    return *game;
}

// The game the peer targets play in. Each input gets a new session of the side it chooses,
// so no handler of an earlier input is left; the script, the entities and the multiplayer
// log carry on as in a long game.
class PeerGame : public LastingGame
{
public:
    PeerGame() : mPlugin(installedPlugin())
    {
        const InFolder logFolder(scratch());
        mHost.setMode(qsf::HostMode::GAME);
        mHost.setNetworkManagerPresent(true);
        addSynchronizedEntities(mHost.getMainMap());
        mPlugin.startup();
        for (const std::uint32_t player : {0u, 1u, 2u, 3u})
        {
            em5::Game::getInstance()->getPlayerManager()->addPlayer(player);
        }
        runOrderScript();
    }
    ~PeerGame() override
    {
        const InFolder logFolder(scratch());
        mPlugin.shutdown();
        mHost.setNetworkManagerPresent(false);
    }

    // A new session on the given side; what earlier inputs logged and sent is dropped.
    em5::NetworkManager& join(bool client)
    {
        mHost.getLogSystem()->clear();
        mHost.getShownEvents().clear();
        em5::Game::getInstance()->getPlayerManager()->setLocalPlayer(client ? 1 : 0);
        em5::NetworkManager& network = *mHost.getNetworkManager();
        network.startSession(!client);
        return network;
    }
    void play() { tickFrames(mHost, 2); }

private:
    qsf::Plugin& mPlugin;
    qsf::Qsf mHost;
};

// Plays the peer the first byte chooses and hands it the rest of the bytes.
template <typename Receive> void asPeer(const std::uint8_t* data, std::size_t size, Receive receive)
{
    if (size == 0)
    {
        return;
    }
    PeerGame& game = lastingGame<PeerGame>();
    // The multiplayer log writes into the working folder.
    const InFolder logFolder(scratch());
    em5::NetworkManager& network = game.join((data[0] & 1u) != 0);
    const std::vector<std::uint8_t> bytes(data + 1, data + size);
    const std::size_t padding = (data[0] >> 1) & 7u;
    const std::size_t bits = bytes.size() * 8 >= padding ? bytes.size() * 8 - padding : 0;
    receive(network, bytes, bits);
    game.play();
    network.takeOutbox();
}

// How many games one host plays before a new one is made, with the plug-in started anew.
constexpr int GAMES_PER_HOST = 1000;

// The games of the game target, one per input, played one after another in one host. Each is
// a fresh game: the scripts are read again as a reload reads them, without the export; the
// game's objects, the map and the working folder are made anew, and what the host keeps for
// its observers is dropped. What the host has no way to reset (the messages, sounds and input
// events it keeps, its next entity id, the language and settings) goes with the whole host
// after GAMES_PER_HOST games.
class SuccessiveGames : public LastingGame
{
public:
    SuccessiveGames() : mPlugin(installedPlugin())
    {
        writeFile(
            scriptFolder() / "MapScript.json",
            R"({"MapScripts": {"Fuzzed": {"Path": "game.txt", "Mode": "GAME_STARTUP", "Maps": ["All"]}}})");
        // The plug-in starts on an empty script; each game brings its own.
        writeFile(scriptFolder() / "game.txt", "");
        std::string error;
        mMounted = em5::mountModsFolder(modsFolder(), error);
        fs::create_directories(gameFolder());
        const InFolder workFolder(gameFolder());
        mHost.setMode(qsf::HostMode::GAME);
        mPlugin.startup();
    }
    ~SuccessiveGames() override
    {
        const InFolder workFolder(gameFolder());
        mPlugin.shutdown();
    }

    int played() const { return mPlayed; }

    // The script as the GAME_STARTUP script: the yard map, game start, two simulated seconds,
    // game shut-down.
    void play(const std::string& script)
    {
        ++mPlayed;
        const InFolder workFolder(gameFolder());
        // The last game's scripts and global variables go before the game they ran in.
        delete script::gMapScriptManager;
        clearLastGame();
        std::string error;
        const std::optional<qsf::mapfile::MapAssetDescription> map =
            mMounted ? qsf::mapfile::readMapAsset("m/map/yard", error) : std::nullopt;
        if (!map)
        {
            return;
        }
        startGame(*map, script);
        tickFrames(mHost, 20);
        endGame();
    }

    // The same on a map of its own, with a player's input file, as the host program plays them:
    // the map is read, built into the new game and shown through its first camera, and every frame
    // plays the input due by its start. A map or input file the host program refuses is not played.
    void play(const std::string& map, const std::string& script, const std::string& input)
    {
        ++mPlayed;
        const InFolder workFolder(gameFolder());
        delete script::gMapScriptManager;
        clearLastGame();
        std::istringstream inputFile(input);
        std::string error;
        std::optional<std::vector<host::runner::InputEvent>> events =
            host::runner::readInputScript(inputFile, error);
        if (!mMounted || !events)
        {
            return;
        }
        host::runner::InputPlayer player(std::move(*events));
        player.attachDevices(mHost);
        const fs::path mapFile = gameFolder() / "map.json";
        writeFile(mapFile, map);
        std::optional<qsf::mapfile::MapDescription> description = qsf::mapfile::readMap(mapFile, error);
        fs::remove(mapFile);
        if (!description)
        {
            return;
        }
        // A map of no asset: the main map built from it has no global asset id.
        startGame({qsf::Asset::UNINITIALIZED_GLOBAL_ASSET_ID, std::move(*description)}, script);
        for (int frame = 0; frame < FRAMES; ++frame)
        {
            player.playUntil(mHost, frame * FRAME_TIME.getSeconds());
            mHost.getInputSystem().processInputQueue();
            tickFrames(mHost, 1);
        }
        endGame();
    }

private:
    static constexpr int FRAMES = 20;
    static inline const qsf::Time FRAME_TIME = qsf::Time::fromMilliseconds(100);

    // As the host program starts a game: a new game, the plug-in's scripts, then the host program's
    // one start on the map (built into the game, which takes its order infos, shown through its
    // first camera, and the game's start told).
    void startGame(const qsf::mapfile::MapAssetDescription& map, const std::string& script)
    {
        mHost.setMode(qsf::HostMode::GAME);
        writeFile(scriptFolder() / "game.txt", script);
        new script::MapScriptManager(false); // stores itself as the global manager
        host::runner::startGameOnMap(mHost, &map, {});
    }

    void endGame()
    {
        mHost.getMessageSystem().emitMessage(
            qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    }

    // The working folder: the documentation export and the files scripts write land there,
    // apart from the mod.
    static fs::path gameFolder() { return scratch() / "game"; }

    void clearLastGame()
    {
        // Its sounds stop with it; the next map is built into a fresh map, as a new game gives.
        mHost.getMainMap().reset();
        // A player's input starts anew: the mouse in the window's corner, nothing held, no gamepad.
        qsf::InputSystem& input = mHost.getInputSystem();
        input.getMouse().setPosition(glm::vec2(0.0f));
        for (qsf::InputDevice* device : {static_cast<qsf::InputDevice*>(&input.getMouse()),
                                         static_cast<qsf::InputDevice*>(&input.getKeyboard())})
        {
            for (qsf::InputButton* button : device->getButtons())
            {
                button->setPressed(false);
            }
        }
        input.getOisManager().detachGamepad();
        mHost.getRandomGenerator() = qsf::RandomGenerator();
        mHost.getPlatformSystem() = qsf::PlatformSystem();
        mHost.getLogSystem()->clear();
        mHost.getShownEvents().clear();
        // A file one game wrote is no file of the next.
        std::vector<fs::path> written;
        std::error_code ignored;
        for (const fs::directory_entry& entry : fs::directory_iterator(gameFolder(), ignored))
        {
            written.push_back(entry.path());
        }
        for (const fs::path& path : written)
        {
            fs::remove_all(path, ignored);
        }
    }

    qsf::Plugin& mPlugin;
    qsf::Qsf mHost;
    bool mMounted = false;
    int mPlayed = 0;
};

} // namespace

void scriptMessage(const std::uint8_t* data, std::size_t size)
{
    asPeer(data, size,
           [](em5::NetworkManager& network, const std::vector<std::uint8_t>& bytes, std::size_t bits)
           { network.receiveOperationMessage(48, bytes, bits); });
}

void logMessage(const std::uint8_t* data, std::size_t size)
{
    asPeer(data, size,
           [](em5::NetworkManager& network, const std::vector<std::uint8_t>& bytes, std::size_t bits)
           { network.receiveOperationMessage(140, bytes, bits); });
}

void dataCacheUpdate(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
    {
        return;
    }
    std::vector<std::uint8_t> asClient(data, data + size);
    asClient[0] |= 1u;
    asPeer(asClient.data(), asClient.size(),
           [](em5::NetworkManager& network, const std::vector<std::uint8_t>& bytes, std::size_t bits)
           {
               network.receiveDataCacheUpdate(bytes, bits, 1);
               qsf::Clock clock;
               clock.setSignalCounter(1);
               network.applyDataCache(clock);
           });
}

void scriptFile(const std::uint8_t* data, std::size_t size)
{
    endLastingGame();
    qsf::Qsf host;
    const fs::path file = scratch() / "script.txt";
    writeFile(file, text(data, size));
    script::ScriptFileParser parser;
    delete parser.LoadScript(file.string(), "fuzz");
}

void commandLine(const std::uint8_t* data, std::size_t size)
{
    endLastingGame();
    qsf::Qsf host;
    script::ScriptFileParser parser;
    parser.ParseCommand(text(data, size));
}

void mapScriptJson(const std::uint8_t* data, std::size_t size)
{
    endLastingGame();
    qsf::Qsf host;
    writeFile(scriptFolder() / "MapScript.json", text(data, size));
    writeFile(scriptFolder() / "s.txt", "InitNewTrigger(Hello);\nInitEffects();\nSendHint(\"hello\");\n");
    std::string error;
    if (!em5::mountModsFolder(modsFolder(), error))
    {
        return;
    }
    std::string ignored;
    qsf::mapfile::loadAsset("m/map/yard", host.getMainMap(), ignored);
    script::MapScriptManager manager(false);
    tickFrames(host, 3);
}

void hostJson(const std::uint8_t* data, std::size_t size)
{
    endLastingGame();
    if (size == 0)
    {
        return;
    }
    qsf::Qsf host;
    const fs::path mods = scratch() / "host-mods";
    std::error_code ignored;
    fs::remove_all(mods, ignored);
    static const char* const FILES[] = {"mod.json", "maps/a.json", "prefabs/p.json"};
    writeFile(mods / "m" / FILES[data[0] % 3], text(data + 1, size - 1));
    std::string error;
    // The map, once mounted, is loaded too; prefabs are assets as well, but no maps.
    if (em5::mountModsFolder(mods, error) && data[0] % 3 == 1)
    {
        for (const qsf::Asset& asset : host.getAssetManager().getAssets())
        {
            qsf::mapfile::loadAsset(asset.getLocalAssetName(), host.getMainMap(), error);
        }
    }
}

namespace
{

// The game target's games, in a new host after every GAMES_PER_HOST of them.
SuccessiveGames& nextGame()
{
    if (const auto* games = dynamic_cast<const SuccessiveGames*>(gLastingGame);
        games != nullptr && games->played() >= GAMES_PER_HOST)
    {
        endLastingGame();
    }
    return lastingGame<SuccessiveGames>();
}

} // namespace

void game(const std::uint8_t* data, std::size_t size)
{
    nextGame().play(text(data, size));
}

void scene(const std::uint8_t* data, std::size_t size)
{
    // Map, script and input file, in this order, separated by zero bytes; a part left out is empty.
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::string parts[3];
    for (std::string& part : parts)
    {
        const std::size_t end = rest.find('\0');
        part = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    nextGame().play(parts[0], parts[1], parts[2]);
}

} // namespace fuzz
