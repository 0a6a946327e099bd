#pragma once

#include "testing/HostFixture.h"

#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace manager_testing
{

// A host with a mods folder of its own: tests write mods into it, mount them like the
// host program does and build the manager over them.
class ManagerFixture : public host::testing::HostFixture
{
protected:
    ~ManagerFixture() override;

    std::filesystem::path modsFolder();
    std::filesystem::path modFolder(const std::string& modName);
    // The mod's MapScript.json, byte for byte.
    void writeMapScriptJson(const std::string& modName, const std::string& content);
    // A file in the mod's script folder (beside MapScript.json).
    void writeScript(const std::string& modName, const std::string& relativePath, const std::string& content);
    void writeModFile(const std::string& modName, const std::string& relativePath,
                      const std::string& content);
    // Mounts the mods folder; the test fails when it cannot.
    void mount();
    // A map asset the host knows, with its own global asset id; it stays across mounts.
    void addMap(const std::string& localAssetName);
    // Makes the map of that name the one the host has open.
    void openMap(const std::string& localAssetName);

    // Mounts and builds the manager without the documentation export; the log starts empty before.
    script::MapScriptManager& buildManager();
    void destroyManager();
    script::MapScriptManager& manager() { return *mManager; }
    std::vector<script::MapScript*>& records() { return mManager->mapScripts; }

    // (severity, text) of every logged line.
    std::vector<std::pair<int, std::string>> logLines();

private:
    std::unique_ptr<script::MapScriptManager> mManager;
    std::vector<std::string> mMaps;
};

// A MapScript.json with the entries given as JSON member texts.
std::string mapScriptJson(const std::vector<std::string>& entries);
// One entry's member text.
std::string entry(const std::string& key, const std::string& path, const std::string& mode,
                  const std::string& mapsJson = R"(["All"])");

} // namespace manager_testing
