/*
 * Reads each enabled mod's MapScript.json into script records, parses their files once per
 * distinct file, and starts them at game start, map start, editor start or on request from a
 * running script. The manager is published through gMapScriptManager as soon as construction
 * begins and cleared in Release, which the destructor and a failed constructor share. Game
 * messages drive its life: GAME_STARTUP_FINISHED creates the GUI and message helpers and starts
 * map scripts, and GAME_SHUTDOWN_STARTING tears them down and drops temporary records. While a
 * game runs, jobs update the command line from the selection and can strip the fireman mask-change
 * action, and a pre-command hook vetoes extinguishing of protected entities.
 */
#include "scenario/runtime/MapScriptManager.h"

#include "component/ScenarioCommandableComponent.h"
#include "gui/CommandLine.h"
#include "gui/GUIEventListener.h"
#include "gui/GuiInstanceRegistry.h"
#include "gui/ScenarioBasicGui.h"
#include "plugin/Log.h"
#include "plugin/RepeatedLines.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/effect/camera/ScenarioCameraMovement.h"
#include "scenario/runtime/EntityTexts.h"
#include "scenario/runtime/GameSelection.h"
#include "scenario/runtime/KeptTextWalk.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MouseClickCommandState.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptFileParser.h"
#include "scenario/runtime/TextTableLookup.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/command/CommandContext.h"
#include "em5/component/CommandableComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/logic/FiremanLogic.h"
#include "em5/message/Messages.h"
#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"
#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/game/command/CommandSystem.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/map/ComponentMapQuery.h"
#include "qsf/message/MessageConfiguration.h"
#include "scenario/runtime/MainMapEntity.h"

#include "file/ContentFile.h"
#include "json/CheckedJson.h"
#include <boost/bind/bind.hpp>

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace script
{

// Set by the constructor and cleared only by the same manager's Release, so static entry points
// such as StartTemporaryScenario find the live manager or null.
MapScriptManager* gMapScriptManager = nullptr;

namespace
{

// Mode texts from MapScript.json are looked up here; GetMapScriptMode passes
// INVALID_MAP_SCRIPT_MODE as the value for any text not listed.
constexpr detail::TextValue MAP_SCRIPT_MODES[] = {
    {"GAME_STARTUP", GAME_STARTUP},
    {"MAP_STARTUP", MAP_STARTUP},
    {"TEMPORARY", TEMPORARY},
    {"EDITOR_STARTUP", EDITOR_STARTUP},
    {"MAP_STARTUP_SIMULATION", MAP_STARTUP_SIMULATION},
};

// The editor-start job waits until this much time has added up before starting EDITOR_STARTUP
// scripts.
const qsf::Time EDITOR_START_DELAY = qsf::Time::fromMilliseconds(100);

bool isInGame()
{
    // Both the game and its GUI instance must exist; RegisterEditorStartJob and
    // OnGameStartupFinishedMessage treat anything else as not being in a game.
    return em5::Game::getInstance() != nullptr && em5::ZavudavorEda::getInstance() != nullptr;
}

// A member of an entry in MapScript.json; its value is read as text whatever its JSON
// type. The entry's own subtree is searched, so an entry never reads another entry's
// values (elements of an array, whose keys are all empty, or two entries of one name).
// A key holding a "." finds nothing, as a dotted path cannot name it.
const boost::property_tree::ptree*
findEntryMember(const std::string& key, const boost::property_tree::ptree& entry, const char* member)
{
    // The check is on the entry's key, not on the member, so the caller logs the member as missing
    // and skips the whole entry.
    if (key.find('.') != std::string::npos)
    {
        return nullptr;
    }
    // find looks only at the entry's direct children, not down a dotted path.
    const auto found = entry.find(member);
    return found != entry.not_found() ? &found->second : nullptr;
}

// Gives the record its script: the records of `parsed`, a parse of the same file as it stands,
// shared when there is one, else the file parsed anew.
void takeScript(MapScript& record, const std::optional<ScriptFileStamp>& file, Script* parsed)
{
    record.parsedFile = file;
    // The released pointer is owned by the record from here on, and its destructor deletes it;
    // with no earlier parse the parser loads the file under this record's global name base.
    record.script = parsed != nullptr ? parsed->ShareRecords(record.globalNameBase).release()
                                      : gScriptFileParser->LoadScript(record.fullPath, record.globalNameBase);
}

void logMissingNode(const std::string& key, const char* member)
{
    VELLUMRUN_LOG(qsf::LOG_ERROR, "MapscriptManager: The node \"MapScripts." << key << "." << member
                                                                             << "\" cant be found. Skipping "
                                                                                "Creation Process");
}

} // namespace

// The default form exports the parser's documentation while loading.
MapScriptManager::MapScriptManager() : MapScriptManager(true) {}

MapScriptManager::MapScriptManager(bool exportDocumentation)
{
    // Everything the loader calls already sees the new manager.
    gMapScriptManager = this;
    try
    {
        // The parser must exist before LoadMapScripts, which uses gScriptFileParser both to export
        // documentation and to parse every listed file.
        ScriptFileParser::CreateInstance();
        LoadMapScripts(exportDocumentation);

        using boost::placeholders::_1;
        gameStartupFinishedProxy.registerAt(
            qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED),
            boost::bind(&MapScriptManager::OnGameStartupFinishedMessage, this, _1));
        gameShutdownStartingProxy.registerAt(
            qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING),
            boost::bind(&MapScriptManager::OnGameShutdownStarting, this, _1));
    }
    catch (...)
    {
        // No destructor runs for a manager that was never built: what the loader made so far
        // goes here, the global pointer with it.
        Release();
        throw;
    }
}

MapScriptManager::~MapScriptManager()
{
    Release();
}

void MapScriptManager::Release()
{
    // Each deleted global is set back to null, so StartTemporaryScenario and later checks see that
    // no parser remains.
    delete gScriptFileParser;
    gScriptFileParser = nullptr;
    // DoShutdown deletes every handler and all TEMPORARY records before the loop below, so the
    // record destructors there delete only scripts.
    DoShutdown();
    editorStartJobProxy.unregister();
    for (MapScript* record : mapScripts)
    {
        delete record;
    }
    mapScripts.clear();
    for (MouseClickCommandState* state : mouseClickCommandStates)
    {
        delete state;
    }
    mouseClickCommandStates.clear();
    // A newer manager may have taken the global pointer; only a pointer to this manager is
    // cleared.
    if (gMapScriptManager == this)
    {
        gMapScriptManager = nullptr;
    }
}

std::uint32_t MapScriptManager::GetMapScriptMode(std::string modeText)
{
    // "MAP_STARTUP" gives 1, and any text not in MAP_SCRIPT_MODES gives INVALID_MAP_SCRIPT_MODE
    // (5), which LoadModMapScripts skips.
    return detail::lookUpText(MAP_SCRIPT_MODES, modeText, INVALID_MAP_SCRIPT_MODE);
}

bool MapScriptManager::IsFileReadable(std::string path)
{
    // Only a regular file within the size limit: a folder, a pipe or a device holds no script.
    std::string ignored;
    // Only whether ContentFile::open yields a value is used; its second output is discarded.
    return vellumrun::file::ContentFile::open(path, ignored).has_value();
}

void MapScriptManager::LoadMapScripts(bool exportDocumentation)
{
    // The flag comes from the constructor; without a parser there is nothing to export.
    if (exportDocumentation && gScriptFileParser != nullptr)
    {
        gScriptFileParser->ExportDocumentation();
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "***** MapscriptManager started succesfully *****");
    VELLUMRUN_LOG(qsf::LOG_INFO, "");

    // A reload drops earlier records first; their destructors delete any handler still attached
    // and their scripts.
    for (MapScript* record : mapScripts)
    {
        delete record;
    }
    mapScripts.clear();

    if (em5::Plugin* gameModule = em5::Plugin::getInstance(); gameModule != nullptr)
    {
        for (const auto& [id, mod] : gameModule->getModSystem().getMods())
        {
            // Only mods both mounted and enabled are read, in the order the mod system lists them,
            // and records keep that order.
            if (mod.isMounted() && mod.isEnabled())
            {
                LoadModMapScripts(mod.getProjectFolder(), mod.getProjectName());
            }
        }
    }

    RegisterEditorStartJob();
    // ParseMapScripts must run before StartGameStartupScript, which hands a record's script to a
    // new handler.
    ParseMapScripts();
    StartGameStartupScript();
}

void MapScriptManager::LoadModMapScripts(const std::string& projectFolder, const std::string& projectName)
{
    namespace pt = boost::property_tree;

    // The folder is set even for a mod with no MapScript.json, while currentProjectName changes
    // only for a mod whose file can be opened.
    currentModFolder = projectFolder + "/x64/vellumrun/";
    const std::string file = currentModFolder + "MapScript.json";
    if (!IsFileReadable(file))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Mapscript.json was NOT found at the path : " << file);
        return;
    }
    currentProjectName = projectName;
    VELLUMRUN_LOG(qsf::LOG_INFO, "Mapscript.json was found at the path : " << currentModFolder);

    pt::ptree document;
    try
    {
        // Only a JSON parse error is caught here; any other exception propagates to the
        // constructor, which releases and rethrows.
        vellumrun::json::readJsonFile(file, document);
    }
    catch (const pt::json_parser_error& error)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, error.what());
        return;
    }
    // A document without a top-level MapScripts member adds no records.
    const auto scripts = document.find("MapScripts");
    if (scripts == document.not_found())
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Node Mapscripts was not found");
        return;
    }

    // Each child of MapScripts is one entry, whether MapScripts is an object of named entries or
    // an array whose keys are empty; a failed check skips only that entry, and the unique_ptr
    // drops the half-built record.
    for (const auto& [key, entry] : scripts->second)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "\tMapscriptManager: Try to create MapScript:\t" << key);
        VELLUMRUN_LOG(qsf::LOG_INFO, "");

        const pt::ptree* path = findEntryMember(key, entry, "Path");
        if (path == nullptr)
        {
            logMissingNode(key, "Path");
            continue;
        }
        auto record = std::make_unique<MapScript>();
        // Project "MyMod" with Path "scripts/a.txt" gives the global name base
        // "MyMod/scripts/a.txt" and the full path currentModFolder followed by "scripts/a.txt".
        record->globalNameBase = currentProjectName + "/" + path->data();
        record->fullPath = currentModFolder + path->data();
        if (!IsFileReadable(record->fullPath))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR,
                          "MapscriptManager: " << key << " cant be created because the Mapscriptfile \""
                                               << record->fullPath << "\" does not exist or can't be open");
            continue;
        }

        const pt::ptree* mode = findEntryMember(key, entry, "Mode");
        if (mode == nullptr)
        {
            logMissingNode(key, "Mode");
            continue;
        }
        // Mode is checked only after the file was found readable, so an entry with both faults
        // reports only the file.
        record->mode = GetMapScriptMode(mode->data());
        if (record->mode == INVALID_MAP_SCRIPT_MODE)
        {
            VELLUMRUN_LOG(
                qsf::LOG_ERROR,
                "MapscriptManager: "
                    << key << " cant be created because the Mode \"" << mode->data()
                    << "\" does not exist. Try to use \"GAME_STARTUP\", \"MAP_STARTUP_SIMULATION\", "
                       "\"MAP_STARTUP\" or \"EDITOR_STARTUP\" (but Editor_Startup can cause crashes! "
                       "GUI Functions and Select-Conditions+ Effects arent supported)");
            continue;
        }

        const pt::ptree* maps = findEntryMember(key, entry, "Maps");
        if (maps == nullptr)
        {
            logMissingNode(key, "Maps");
            continue;
        }
        // Each child's text is a map name, so an array or an object's values both work; a single
        // text value has no children and yields no maps.
        for (const auto& map : *maps)
        {
            const std::string& name = map.second.data();
            // "All" is taken without an asset check; any other name must resolve through its
            // string hash to an existing asset.
            if (name == "All" ||
                qsf::AssetProxy(static_cast<std::uint32_t>(qsf::StringHash(name))).getAsset())
            {
                record->maps.push_back(name);
            }
            else
            {
                VELLUMRUN_LOG(qsf::LOG_WARNING, "MapscriptManager: Map \""
                                                    << name
                                                    << "\"is no valid LocalAssetName. A valid name would be "
                                                       "\"em5/map/map03_berlin/map03_berlin\"");
            }
        }
        // A record needs at least one accepted map, since every start tests the current map
        // against this list.
        if (record->maps.empty())
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, "MapscriptManager: Array of valid maps is emptry");
            continue;
        }

        // Ownership passes from the unique_ptr to mapScripts only once every check has passed.
        mapScripts.push_back(record.release());
        VELLUMRUN_LOG(qsf::LOG_INFO, "\tMapscriptManager: Created MapScript:\t" << key << " succesfully");
    }
    // The count covers all records so far, those of earlier mods included.
    VELLUMRUN_LOG(qsf::LOG_INFO,
                  "***** MapscriptManager created " << mapScripts.size() << " mapscripts *****");
}

void MapScriptManager::RegisterEditorStartJob()
{
    // In a game, map scripts start from GAME_STARTUP_FINISHED instead, so no editor job is
    // registered.
    if (isInGame())
    {
        return;
    }
    ScenarioMessageReciever::CreateInstance();
    using boost::placeholders::_1;
    // The job runs on each update until UpdateEditorStartJob unregisters it once the delay has
    // passed.
    editorStartJobProxy.registerAt(em5::Jobs::ANIMATION_VEHICLE,
                                   boost::bind(&MapScriptManager::UpdateEditorStartJob, this, _1),
                                   qsf::jobs::JobConfiguration(2));
}

void MapScriptManager::UpdateEditorStartJob(const qsf::JobArguments& arguments)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "create MSG reciever");
    // Time adds up across calls; at 16 ms per update the scripts start on the seventh call, at 112
    // ms.
    editorStartTimer += arguments.getTimePassed();
    if (editorStartTimer < EDITOR_START_DELAY)
    {
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "Editor Mode started");
    VELLUMRUN_LOG(qsf::LOG_INFO, "create MSG reciever2");
    // Protected ids are cleared before any EDITOR_STARTUP script starts.
    protectedEntityIds.clear();
    for (MapScript* record : mapScripts)
    {
        if (record->mode != EDITOR_STARTUP)
        {
            continue;
        }
        // A record starts at most once per call, even when several of its maps match.
        if (std::any_of(record->maps.begin(), record->maps.end(), MatchesCurrentMap))
        {
            StartMapScript(*record);
        }
    }
    ScenarioCameraMovement::Startup();
    // Unregistering here makes the editor start run once; editorStartTimer is not reset.
    editorStartJobProxy.unregister();
}

void MapScriptManager::ParseMapScripts()
{
    // A mod may list one large file for many maps or modes: each entry parsing it anew would
    // cost its size every time.
    std::map<ScriptFileStamp, Script*> parsedFiles;
    for (MapScript* record : mapScripts)
    {
        const std::optional<ScriptFileStamp> file = stampOfPath(record->fullPath);
        const auto parsed = file ? parsedFiles.find(*file) : parsedFiles.end();
        // The first record of a file gets a fresh parse and is remembered; later records of that
        // file share its records.
        takeScript(*record, file, parsed != parsedFiles.end() ? parsed->second : nullptr);
        if (file && parsed == parsedFiles.end())
        {
            // If that parse gave null, later records of the file find null and parse the file
            // again.
            parsedFiles.emplace(*file, record->script);
        }
    }
}

void MapScriptManager::StartGameStartupScript()
{
    // Without the game GUI instance no GAME_STARTUP script starts.
    if (em5::ZavudavorEda::getInstance() == nullptr)
    {
        return;
    }
    GUIEventListener::CreateInstance();
    // Only the first GAME_STARTUP record in list order starts; any later one is never started
    // here.
    const auto first = std::find_if(mapScripts.begin(), mapScripts.end(),
                                    [](const MapScript* record) { return record->mode == GAME_STARTUP; });
    if (first == mapScripts.end())
    {
        return;
    }
    StartMapScript(**first);
    // The GUI instance registry is created here only once a GAME_STARTUP script has started.
    GuiInstanceRegistry::CreateInstance();
}

bool MapScriptManager::StartTemporaryScenario(std::string path)
{
    MapScriptManager* manager = gMapScriptManager;
    if (manager == nullptr || gScriptFileParser == nullptr)
    {
        // True, as for every refusal but a spent parse budget; only false tells the caller that
        // the budget refused the parse.
        return true;
    }
    // Two runs of one file would share their triggers' global names.
    const bool running = std::any_of(manager->mapScripts.begin(), manager->mapScripts.end(),
                                     [&path](const MapScript* record)
                                     { return record->handler != nullptr && record->IsNamedBy(path); });
    if (running)
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING, "\tMapscriptManager: Scenario " << path << " is already running");
        return true;
    }
    const auto temporary = std::count_if(manager->mapScripts.begin(), manager->mapScripts.end(),
                                         [](const MapScript* record)
                                         { return record->handler != nullptr && record->mode == TEMPORARY; });
    // Only running TEMPORARY records count toward MAX_TEMPORARY_SCENARIOS; a TEMPORARY record
    // without a handler does not.
    if (static_cast<std::size_t>(temporary) >= MAX_TEMPORARY_SCENARIOS)
    {
        VELLUMRUN_LOG(qsf::LOG_WARNING, "MapscriptManager: Scenario "
                                            << path << " is not started: " << MAX_TEMPORARY_SCENARIOS
                                            << " started scenarios run, the most at once");
        return true;
    }
    // A file whose stamp cannot be read is charged 0 parsed bytes and never shares an earlier
    // parse, as FindParsed gives null for it.
    const std::optional<ScriptFileStamp> file = stampOfPath(path);
    MapScript* parsed = manager->FindParsed(file);
    // A file already parsed costs no parse budget; a new parse is charged its file size up front,
    // and a refusal starts nothing.
    if (parsed == nullptr && !UpdateBudget::get().takeParsedBytes(
                                 "StartScenario", file ? static_cast<std::size_t>(file->size) : 0))
    {
        return false;
    }

    auto* record = new MapScript();
    record->mode = TEMPORARY;
    // fullPath keeps the spelling the script used; IsNamedBy matches other spellings because
    // startedByScript is set.
    record->fullPath = path;
    record->startedByScript = true;
    record->handler = new ScenarioHandler();
    // The record joins the list before takeScript, so the manager owns it even if parsing throws.
    manager->mapScripts.push_back(record);
    takeScript(*record, file, parsed != nullptr ? parsed->script : nullptr);
    record->handler->SetScript(record->script);
    // Starts with 0, the same value StartMapScript gives every mode but MAP_STARTUP_SIMULATION.
    record->handler->StartScript(0);
    VELLUMRUN_LOG(qsf::LOG_INFO,
                  "\tMapscriptManager: succesfully initialize new temproray Scenario " << path);
    return true;
}

MapScript* MapScriptManager::FindParsed(const std::optional<ScriptFileStamp>& file) const
{
    if (!file)
    {
        return nullptr;
    }
    const auto found = std::find_if(mapScripts.begin(), mapScripts.end(),
                                    [&file](const MapScript* record)
                                    { return record->script != nullptr && record->parsedFile == file; });
    return found != mapScripts.end() ? *found : nullptr;
}

void MapScriptManager::RegisterRunningScriptsWithReciever()
{
    for (MapScript* record : mapScripts)
    {
        // Handlers already registered are skipped, so a repeated game start does not register one
        // twice.
        if (record->handler != nullptr && !gScenarioMessageReciever->IsRegistered(record->handler))
        {
            gScenarioMessageReciever->RegisterScenarioHandler(record->handler);
        }
    }
}

void MapScriptManager::OnGameStartupFinishedMessage(const qsf::MessageParameters&)
{
    if (isInGame())
    {
        // A new game: what the scripts made in the last one is not theirs to fill. What they keep
        // is counted by its stores, and what went with the last game's entities is given back.
        UpdateBudget::get().startGame();
        EntityTexts::get().releaseAllGone();
        // checkKeptText runs after releaseAllGone, which walkKeptText repeats before its walk.
        checkKeptText();
        OnGameStartupFinished();
    }
}

void MapScriptManager::OnGameStartupFinished()
{
    if (em5::Game::getInstance() != nullptr && em5::ZavudavorEda::getInstance() != nullptr)
    {
        GuiInstanceRegistry::CreateInstance();
    }
    // The receiver must exist before running handlers are registered with it.
    ScenarioMessageReciever::CreateInstance();
    RegisterRunningScriptsWithReciever();
    // Cleared before MAP_STARTUP scripts start, so ids protected by scripts still running from an
    // earlier start go too.
    protectedEntityIds.clear();
    using boost::placeholders::_1;
    // DoShutdown unregisters this job, so each game start registers it afresh.
    selectionJobProxy.registerAt(em5::Jobs::REALTIME_GUI_DEBUG,
                                 boost::bind(&MapScriptManager::UpdateSelectionInfoJob, this, _1),
                                 qsf::jobs::JobConfiguration(2));
    for (MapScript* record : mapScripts)
    {
        // A record still running from an earlier start would lose its handler.
        if ((record->mode != MAP_STARTUP && record->mode != MAP_STARTUP_SIMULATION) ||
            record->handler != nullptr)
        {
            continue;
        }
        if (std::any_of(record->maps.begin(), record->maps.end(), MatchesCurrentMap))
        {
            StartMapScript(*record);
        }
    }
    // Also unregistered in DoShutdown, so the veto hook is active only between a game start and
    // its shutdown.
    preCommandExecuteProxy.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_PRE_COMMAND_EXECUTE),
                                      boost::bind(&MapScriptManager::OnPreCommandExecute, this, _1));

    em5::ZavudavorEda* gameGui = em5::ZavudavorEda::getInstance();
    // Without the in-game HUD the scripts still run, but the scenario GUI, command line, camera
    // movement and event listener are not created.
    if (gameGui == nullptr || gameGui->getIngameHud() == nullptr)
    {
        return;
    }
    ScenarioBasicGui::CreateInstance(gameGui->getGuiContext());
    CommandLine::CreateInstance(gameGui->getGuiContext());
    ScenarioCameraMovement::Startup();
    GUIEventListener::CreateInstance();
}

void MapScriptManager::UpdateSelectionInfoJob(const qsf::JobArguments&)
{
    em5::SelectionManager* selection = gameSelectionManager();
    if (gCommandLine == nullptr || selection == nullptr)
    {
        return;
    }
    // The command line shows only for a single selected entity; several or none hide it.
    if (selection->getSelectionSize() == 1)
    {
        const std::uint64_t selectedId = selection->getSelectedId();
        // An id with no entity on the map leaves the command line as it was.
        if (qsf::Entity* entity = findMainMapEntity(selectedId); entity != nullptr)
        {
            auto* commandable = entity->getComponent<ScenarioCommandableComponent>();
            if (commandable == nullptr)
            {
                gCommandLine->setVisible(false);
            }
            else if (!commandable->actionBarCommands.empty() && selectedId != lastSelectedEntityId)
            {
                gCommandLine->selectedCommand.clear();
                gCommandLine->setVisible(true);
                gCommandLine->UpdateButtons(*commandable);
            }
        }
    }
    else
    {
        gCommandLine->setVisible(false);
    }
    // Recorded on every update, whatever the selection size, so a change is judged against the
    // previous update alone.
    lastSelectedEntityId = selection->getSelectedId();
}

void MapScriptManager::OnPreCommandExecute(const qsf::MessageParameters& parameters)
{
    auto* gameLogic = qsf::game::Plugin::getInstance();
    if (gameLogic == nullptr)
    {
        return;
    }
    const qsf::game::CommandManager& commands = gameLogic->getCommandSystem().getCommandManager();
    // The message's first filter is read as the command id and its third as the target entity id;
    // the second, read below, is the calling unit.
    const std::uint64_t commandId = parameters.getFilter(1);
    const std::uint64_t targetId = parameters.getFilter(3);
    const auto isCommand = [&commands, commandId](const char* name)
    {
        // A command name the manager does not know matches nothing.
        const std::optional<std::uint32_t> id = commands.getCommandIdByName(name);
        return id.has_value() && *id == commandId;
    };
    const auto vetoProtectedTarget = [this, &parameters, targetId]
    {
        if (std::find(protectedEntityIds.begin(), protectedEntityIds.end(), targetId) !=
            protectedEntityIds.end())
        {
            // Sets the response only for a target in protectedEntityIds; any other target leaves
            // the response as it was.
            parameters.setResponse(true);
        }
    };

    // These three extinguishing commands are checked against protected targets whoever issued
    // them.
    if (isCommand("em5::ExtinguishWithCannonCommand") || isCommand("em5::ExtinguishWithHoseCommand") ||
        isCommand("em5::DLKExtinguishCommand"))
    {
        vetoProtectedTarget();
        return;
    }
    if (!isCommand("em5::ExtinguishWithExtinguisherCommand"))
    {
        return;
    }
    em5::CommandContext* context = nullptr;
    parameters.getParameter("context", context);
    const qsf::Entity* caller = findMainMapEntity(parameters.getFilter(2));
    const em5::OrderInfo* orderInfo = caller != nullptr ? em5::EntityHelper(*caller).getOrderInfo() : nullptr;
    // The extinguisher is checked only for a player command from a unit with order info and
    // without the IgnoreSmoke unit tag; every other case passes.
    if (orderInfo != nullptr && context != nullptr && context->mPlayerCommand &&
        !orderInfo->hasUnitTag("IgnoreSmoke"))
    {
        vetoProtectedTarget();
    }
}

void MapScriptManager::EnableFirefighterChangeSuit(bool enable)
{
    // Enabling only stops the lock job; mask actions already removed are not given back.
    if (enable)
    {
        suitLockJobProxy.unregister();
        return;
    }
    using boost::placeholders::_1;
    // While disabled, the job runs on each update and removes the action again from every fireman
    // that gained one.
    suitLockJobProxy.registerAt(em5::Jobs::ANIMATION_VEHICLE,
                                boost::bind(&MapScriptManager::UpdateChangeSuitLockJob, this, _1),
                                qsf::jobs::JobConfiguration(2));
}

void MapScriptManager::UpdateChangeSuitLockJob(const qsf::JobArguments&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    for (em5::CommandableComponent* commandable :
         qsf::ComponentMapQuery(host->getMainMap()).getAllInstancesById<em5::CommandableComponent>())
    {
        qsf::Prototype& unit = *commandable->getPrototype();
        const auto* logics = unit.getComponent<qsf::GameLogicComponent>();
        // Only units whose game logic includes FiremanLogic are touched.
        if (logics == nullptr || logics->getGameLogic<em5::FiremanLogic>() == nullptr)
        {
            continue;
        }
        // getOrCreateComponent adds an empty action component to a fireman that had none.
        auto* actions = unit.getOrCreateComponent<qsf::ActionComponent>();
        if (const auto* changeMask = actions->getAction<em5::ChangeMaskAction>(); changeMask != nullptr)
        {
            actions->removeAction(*changeMask);
        }
    }
}

void MapScriptManager::SetMouseClickCommandState(std::string commandName, float priority,
                                                 std::string mouseIcon, bool armed)
{
    // States are found by command name, and each name has at most one state.
    const auto found = std::find_if(mouseClickCommandStates.begin(), mouseClickCommandStates.end(),
                                    [&commandName](const MouseClickCommandState* state)
                                    { return state->commandName == commandName; });
    if (found == mouseClickCommandStates.end())
    {
        // A first call creates the state with its name and icon only; priority and armed are set
        // from the next call on.
        auto* state = new MouseClickCommandState();
        state->mouseIcon = std::move(mouseIcon);
        state->commandName = std::move(commandName);
        mouseClickCommandStates.push_back(state);
        return;
    }
    MouseClickCommandState& state = **found;
    // Arming sets the priority; disarming an armed state keeps it, and disarming one already
    // disarmed resets it to 0: arm at 2.5, then disarm, and it stays 2.5; disarm again and it
    // becomes 0.
    if (armed)
    {
        state.priority = priority;
    }
    else if (!state.armed)
    {
        state.priority = 0.0f;
    }
    state.armed = armed;
}

void MapScriptManager::OnGameShutdownStarting(const qsf::MessageParameters&)
{
    // The game's updates end: their last repeats are told, and the shut-down and the next game's
    // load print each line, as the first load does, until that game's first update.
    endUpdateLines();
    DoShutdown();
}

void MapScriptManager::DoShutdown()
{
    // Each global is deleted and nulled, so a second call, as from Release after a game shutdown,
    // finds nothing left to delete.
    VELLUMRUN_LOG(qsf::LOG_INFO, "DoShutdown Started");
    delete gScenarioBasicGui;
    gScenarioBasicGui = nullptr;
    delete gGuiInstanceRegistry;
    gGuiInstanceRegistry = nullptr;
    preCommandExecuteProxy.unregister();
    suitLockJobProxy.unregister();
    if (gScenarioMessageReciever != nullptr)
    {
        delete gScenarioMessageReciever;
        gScenarioMessageReciever = nullptr;
    }
    delete gCommandLine;
    gCommandLine = nullptr;
    if (ScenarioCameraMovement::instance != nullptr)
    {
        ScenarioCameraMovement::Shutdown();
    }
    if (gGUIEventListener != nullptr)
    {
        GUIEventListener::DestroyInstance();
    }
    selectionJobProxy.unregister();

    for (MapScript* record : mapScripts)
    {
        // Every handler goes, those of listed records included, so map scripts start afresh at the
        // next game start.
        delete record->handler;
        record->handler = nullptr;
    }
    const auto temporary =
        std::stable_partition(mapScripts.begin(), mapScripts.end(),
                              [](const MapScript* record) { return record->mode != TEMPORARY; });
    std::for_each(temporary, mapScripts.end(), [](MapScript* record) { delete record; });
    mapScripts.erase(temporary, mapScripts.end());
    VELLUMRUN_LOG(qsf::LOG_INFO, "DoShutdown Finished");
}

bool MapScriptManager::MatchesCurrentMap(const std::string& mapName)
{
    // "All" matches any map, even without a host.
    if (mapName == "All")
    {
        return true;
    }
    qsf::Qsf* host = qsf::Qsf::instance();
    const qsf::Asset* asset = qsf::AssetProxy(mapName).getAsset();
    // The named asset's global id is compared with the main map's; an unknown name or no host
    // never matches.
    return host != nullptr && asset != nullptr &&
           asset->getGlobalAssetId() == host->getMainMap().getGlobalAssetId();
}

void MapScriptManager::StartMapScript(MapScript& record)
{
    // The new handler belongs to the record and is deleted in DoShutdown or with the record.
    record.handler = new ScenarioHandler();
    record.handler->SetScript(record.script);
    // MAP_STARTUP_SIMULATION passes 1 and every other mode 0, so a MAP_STARTUP record starts with
    // 0.
    record.handler->StartScript(record.mode == MAP_STARTUP_SIMULATION ? 1 : 0);
}

} // namespace script
