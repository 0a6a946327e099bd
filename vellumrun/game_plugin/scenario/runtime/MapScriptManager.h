#pragma once

#include "scenario/runtime/EntityIdList.h"
#include "scenario/runtime/KeptString.h"
#include "scenario/runtime/NamedStore.h"
#include "scenario/runtime/ScriptFileStamp.h"
#include "scenario/runtime/TextReading.h"

#include "qsf/job/JobProxy.h"
#include "qsf/message/MessageProxy.h"
#include "qsf/time/Time.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace script
{

struct MapScript;
struct MouseClickCommandState;

// The global singleton that loads every mod's scripts and starts them by mode and
// map. It owns the script records and the stores of global variables, which all
// running scripts share and which live exactly as long as the manager. Every listed script
// file is read and parsed once, when the manager is built; a started one when it starts,
// unless a record holds its parse.
class MapScriptManager
{
public:
    // Variables and entity lists whose names hold the section sign, in either spelling.
    NamedStore<float> globalNumericVariables{sharedNameSpelling};
    NamedStore<KeptString> globalStringVariables{sharedNameSpelling};
    NamedStore<EntityIdList> globalEntityLists{sharedNameSpelling};
    // In load order; TEMPORARY records are appended at run time. Owned.
    std::vector<MapScript*> mapScripts;

    // The script folder and project name of the mod the loader reads.
    std::string currentModFolder;
    std::string currentProjectName;
    // Owned; entries live as long as the manager.
    std::vector<MouseClickCommandState*> mouseClickCommandStates;
    qsf::MessageProxy gameStartupFinishedProxy;
    qsf::MessageProxy gameShutdownStartingProxy;
    qsf::JobProxy selectionJobProxy;
    qsf::JobProxy suitLockJobProxy;
    std::vector<std::uint64_t> protectedEntityIds;
    std::uint64_t lastSelectedEntityId = ~std::uint64_t(0);
    qsf::MessageProxy preCommandExecuteProxy;
    // Time since the editor start job began.
    qsf::Time editorStartTimer;
    qsf::JobProxy editorStartJobProxy;

    // Built by the plug-in's start-up: writes the documentation export first.
    MapScriptManager();
    // Built by a reload: `exportDocumentation` false skips the export.
    explicit MapScriptManager(bool exportDocumentation);
    virtual ~MapScriptManager();
    MapScriptManager(const MapScriptManager&) = delete;
    MapScriptManager& operator=(const MapScriptManager&) = delete;

    // A MapScriptMode for a mode text of MapScript.json; INVALID_MAP_SCRIPT_MODE for any other text.
    static std::uint32_t GetMapScriptMode(std::string modeText);
    static bool IsFileReadable(std::string path);

    // Reads the MapScript.json of every mounted and enabled mod into records, parses
    // every record's script and starts what is due at once.
    void LoadMapScripts(bool exportDocumentation);
    // Outside a game: the receiver of host messages and the one-shot job that starts
    // the EDITOR_STARTUP scripts.
    void RegisterEditorStartJob();
    void UpdateEditorStartJob(const qsf::JobArguments& arguments);
    void ParseMapScripts();
    // With the game's GUI: starts the first GAME_STARTUP script, and only that one.
    void StartGameStartupScript();

    // The most TEMPORARY records that run at once. Far more than a scenario's helper scripts; a
    // script that starts copies of itself under new names would otherwise double its runs every
    // update.
    static constexpr std::size_t MAX_TEMPORARY_SCENARIOS = 64;

    // Starts a script file as a TEMPORARY record, kept until the next game shut-down.
    // Starts nothing when a running record is named by the path (MapScript::IsNamedBy), or
    // when MAX_TEMPORARY_SCENARIOS run. A file that a record holds parsed as the file stands
    // is not parsed again: the new record shares that record's triggers' records. False when
    // the file is to be parsed and this update has parsed what it may
    // (UpdateBudget::takeParsedBytes): nothing is done, and the caller asks again in the next
    // update.
    static bool StartTemporaryScenario(std::string path);

    void OnGameStartupFinishedMessage(const qsf::MessageParameters& parameters);
    // The game-start work: the receiver, the MAP_STARTUP and MAP_STARTUP_SIMULATION
    // scripts of the current map, the selection job, the pre-command hook and, with the
    // in-game HUD, the camera track. Also run by a reload of the debugger window.
    void OnGameStartupFinished();
    void OnGameShutdownStarting(const qsf::MessageParameters& parameters);
    void UpdateSelectionInfoJob(const qsf::JobArguments& arguments);
    // Vetoes extinguishing a protected entity.
    void OnPreCommandExecute(const qsf::MessageParameters& parameters);
    // false locks the firemen's suits: their mask changes are taken back; true unlocks them.
    void EnableFirefighterChangeSuit(bool enable);
    void UpdateChangeSuitLockJob(const qsf::JobArguments& arguments);
    // A new name is only listed (priority 0, not armed); later calls set its priority and
    // arming.
    void SetMouseClickCommandState(std::string commandName, float priority, std::string mouseIcon,
                                   bool armed);
    // Stops everything a game started; safe to run more than once.
    void DoShutdown();

private:
    // Whether a map name of a record is "All" or names the map the host has open.
    static bool MatchesCurrentMap(const std::string& mapName);
    static void StartMapScript(MapScript& record);
    // A record holding a parse of the file as it stood then, or null.
    MapScript* FindParsed(const std::optional<ScriptFileStamp>& file) const;
    // Scripts started before the receiver existed (the GAME_STARTUP script starts with the
    // plug-in, before the game has finished starting) would otherwise never hear a message.
    void RegisterRunningScriptsWithReciever();
    void LoadModMapScripts(const std::string& projectFolder, const std::string& projectName);
    // Everything the manager made and registered goes, and the global pointer when it is this one.
    void Release();
};

// The current manager; null while none exists. Whoever destroys the manager clears it.
extern MapScriptManager* gMapScriptManager;

} // namespace script
