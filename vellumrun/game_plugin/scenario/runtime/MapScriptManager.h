#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace script
{

struct MapScript;

// The global singleton that loads every mod's scripts and starts them by mode and
// map. It owns the script records and the stores of global variables, which all
// running scripts share and which live exactly as long as the manager.
class MapScriptManager
{
public:
    // Variables and entity lists whose names hold the section sign.
    std::vector<std::pair<std::string, float>> globalNumericVariables;
    std::vector<std::pair<std::string, std::string>> globalStringVariables;
    std::vector<std::pair<std::string, std::vector<std::uint64_t>>> globalEntityLists;
    // In load order; TEMPORARY records are appended at run time. Owned.
    std::vector<MapScript*> mapScripts;

    // Built by the plug-in's start-up: writes the documentation export first.
    MapScriptManager();
    // Built by a reload: `exportDocumentation` false skips the export.
    explicit MapScriptManager(bool exportDocumentation);
    virtual ~MapScriptManager();
    MapScriptManager(const MapScriptManager&) = delete;
    MapScriptManager& operator=(const MapScriptManager&) = delete;

    // A MapScriptMode for a mode text of MapScript.json; INVALID_MAP_SCRIPT_MODE for any other text.
    static std::uint32_t GetMapScriptMode(std::string modeText);

    void LoadMapScripts(bool exportDocumentation);
    // Stops everything a game started; safe to run more than once.
    void DoShutdown();
};

// The current manager; null while none exists. Whoever destroys the manager clears it.
extern MapScriptManager* gMapScriptManager;

} // namespace script
