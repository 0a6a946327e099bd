#pragma once

#include "scenario/runtime/ScriptFileStamp.h"

#include <cstdint>
#include <optional>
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
    // The file as it stood when `script` was parsed; nothing when the file system could not tell.
    std::optional<ScriptFileStamp> parsedFile;
    // Null while the script does not run.
    ScenarioHandler* handler = nullptr;
    // Started by a script's StartScenario rather than listed in MapScript.json.
    bool startedByScript = false;

    MapScript() = default;
    MapScript(const MapScript&) = delete;
    MapScript& operator=(const MapScript&) = delete;
    ~MapScript();

    // Whether StartScenario and StopScenario find this record under `path`. A record a script
    // started is found under any spelling of its file ("x.txt", "./x.txt", through a link), as
    // a script may spell it otherwise than the one that started it; a listed record only under
    // its full path as written.
    bool IsNamedBy(const std::string& path) const;
};

// Stops the record's script at once and deletes the record once no script runs: the
// script's own effect may be what stops it. The record must be off the manager's list.
void StopAndDelete(MapScript* record);

} // namespace script
