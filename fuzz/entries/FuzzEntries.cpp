#include "FuzzEntries.h"

#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptFileParser.h"

#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"
#include "em5/mod/ModFolders.h"
#include "qsf/Qsf.h"
#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetManager.h"
#include "qsf/map/MapFile.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/plugin/Plugin.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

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

} // namespace

void scriptFile(const std::uint8_t* data, std::size_t size)
{
    qsf::Qsf host;
    const fs::path file = scratch() / "script.txt";
    writeFile(file, text(data, size));
    script::ScriptFileParser parser;
    delete parser.LoadScript(file.string(), "fuzz");
}

void commandLine(const std::uint8_t* data, std::size_t size)
{
    qsf::Qsf host;
    script::ScriptFileParser parser;
    parser.ParseCommand(text(data, size));
}

void mapScriptJson(const std::uint8_t* data, std::size_t size)
{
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

void game(const std::uint8_t* data, std::size_t size)
{
    // camp's registry cannot forget a class, so the plug-in is installed once per process.
    static qsf::Plugin* const plugin = []
    {
        qsf::Qsf installer;
        qsf::Plugin* created = CreatePluginInstance_vellumrun();
        created->install();
        return created;
    }();

    writeFile(scriptFolder() / "MapScript.json",
              R"({"MapScripts": {"Fuzzed": {"Path": "game.txt", "Mode": "GAME_STARTUP", "Maps": ["All"]}}})");
    writeFile(scriptFolder() / "game.txt", text(data, size));
    qsf::Qsf host;
    std::string error;
    if (!em5::mountModsFolder(modsFolder(), error) ||
        !qsf::mapfile::loadAsset("m/map/yard", host.getMainMap(), error))
    {
        return;
    }
    // The documentation export writes into the working folder.
    const fs::path workFolder = fs::current_path();
    fs::current_path(scratch());
    host.setMode(qsf::HostMode::GAME);
    plugin->startup();
    host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
    tickFrames(host, 20);
    host.getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    plugin->shutdown();
    fs::current_path(workFolder);
}

} // namespace fuzz
