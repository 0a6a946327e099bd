#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

struct Script;
class ScenarioHandler;

// When a listed script starts, from the mode text of MapScript.json.
enum MapScriptMode : std::uint32_t
{
    GAME_STARTUP = 0,
    MAP_STARTUP = 1,
    TEMPORARY = 2,
    EDITOR_STARTUP = 3,
    MAP_STARTUP_SIMULATION = 4,
    // Any other text; the loader skips such an entry.
    INVALID_MAP_SCRIPT_MODE = 5
};

// The record of one listed script. It owns its parsed script and its running
// handler and deletes both with itself, so it cannot be copied.
struct MapScript
{
    std::uint32_t mode = INVALID_MAP_SCRIPT_MODE;
    // "All" or local asset names of maps; empty for TEMPORARY records.
    std::vector<std::string> maps;
    std::string fullPath;
    // Mod project name, "/", and the path as MapScript.json writes it; empty for TEMPORARY records.
    std::string globalNameBase;
    Script* script = nullptr;
    // Null while the script does not run.
    ScenarioHandler* handler = nullptr;

    MapScript() = default;
    MapScript(const MapScript&) = delete;
    MapScript& operator=(const MapScript&) = delete;
    ~MapScript();
};

// Stops the record's script at once and deletes the record once no script runs: the
// script's own effect may be what stops it. The record must be off the manager's list.
void StopAndDelete(MapScript* record);

} // namespace script
