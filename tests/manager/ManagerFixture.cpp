/*
 * Helpers for mod tests. They write mod files under the fixture's temporary folder, mount that
 * folder the way the host program does, and own the MapScriptManager under test. The fixture
 * records the map assets a test adds, because a mount replaces the asset registry and those maps
 * must be added again after it. Two free functions build MapScript.json text from entry texts.
 */
#include "manager/ManagerFixture.h"

#include "em5/mod/ModFolders.h"
#include "qsf/asset/AssetProxy.h"

#include <fstream>

namespace manager_testing
{

// A derived destructor runs before the base's, so the manager is reset while the host of the base
// fixture still exists.
ManagerFixture::~ManagerFixture()
{
    destroyManager();
}

std::filesystem::path ManagerFixture::modsFolder()
{
    return temporaryFolder() / "mods";
}

std::filesystem::path ManagerFixture::modFolder(const std::string& modName)
{
    return modsFolder() / modName;
}

void ManagerFixture::writeModFile(const std::string& modName, const std::string& relativePath,
                                  const std::string& content)
{
    const std::filesystem::path file = modFolder(modName) / relativePath;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes the content without newline translation, so the file matches the string
    // byte for byte.
    std::ofstream(file, std::ios::binary) << content;
}

void ManagerFixture::writeMapScriptJson(const std::string& modName, const std::string& content)
{
    writeModFile(modName, "x64/vellumrun/MapScript.json", content);
}

void ManagerFixture::writeScript(const std::string& modName, const std::string& relativePath,
                                 const std::string& content)
{
    writeModFile(modName, "x64/vellumrun/" + relativePath, content);
}

void ManagerFixture::mount()
{
    std::filesystem::create_directories(modsFolder());
    std::string error;
    // If mounting fails, the assertion returns from mount at once, and the recorded maps are not
    // added again.
    ASSERT_TRUE(em5::mountModsFolder(modsFolder(), error)) << error;
    // Mounting replaced the registry.
    const std::vector<std::string> maps = std::move(mMaps);
    for (const std::string& map : maps)
    {
        addMap(map);
    }
}

void ManagerFixture::addMap(const std::string& localAssetName)
{
    mMaps.push_back(localAssetName);
    // The id comes from the count after the push, so the first map added gets 101 and the second
    // gets 102.
    host().getAssetManager().addAsset(
        qsf::Asset(100 + mMaps.size(), localAssetName, "", qsf::AssetType::MAP));
}

void ManagerFixture::openMap(const std::string& localAssetName)
{
    const qsf::Asset* asset = qsf::AssetProxy(localAssetName).getAsset();
    ASSERT_NE(asset, nullptr) << localAssetName;
    // Only the main map's global asset id changes; no entities are loaded.
    host().getMainMap().setGlobalAssetId(asset->getGlobalAssetId());
}

script::MapScriptManager& ManagerFixture::buildManager()
{
    // The log is cleared before the manager is constructed, so logLines returns only lines logged
    // from construction on.
    log().clear();
    mManager = std::make_unique<script::MapScriptManager>(false);
    return *mManager;
}

void ManagerFixture::destroyManager()
{
    mManager.reset();
}

std::vector<std::pair<int, std::string>> ManagerFixture::logLines()
{
    std::vector<std::pair<int, std::string>> lines;
    // With no log system this returns an empty list.
    if (const qsf::LogSystem* logSystem = host().getLogSystem())
    {
        for (const auto& line : logSystem->getLines())
        {
            lines.emplace_back(line.severity, line.text);
        }
    }
    return lines;
}

std::string mapScriptJson(const std::vector<std::string>& entries)
{
    std::string text = "{\n    \"MapScripts\": {\n";
    for (std::size_t index = 0; index < entries.size(); ++index)
    {
        // Every entry but the last gets a comma. The entries {"a", "b"} give an a line ending in a
        // comma and a b line without one.
        text += "        " + entries[index] + (index + 1 < entries.size() ? ",\n" : "\n");
    }
    return text + "    }\n}\n";
}

std::string entry(const std::string& key, const std::string& path, const std::string& mode,
                  const std::string& mapsJson)
{
    // The arguments are inserted without escaping. entry("k", "s.lua", "Once") gives "k": {"Path":
    // "s.lua", "Mode": "Once", "Maps": ["All"]}.
    return "\"" + key + "\": {\"Path\": \"" + path + "\", \"Mode\": \"" + mode + "\", \"Maps\": " + mapsJson +
           "}";
}

} // namespace manager_testing
