#include "scenario/runtime/MapScriptManager.h"

#include "plugin/Log.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/TextTableLookup.h"

namespace script
{

MapScriptManager* gMapScriptManager = nullptr;

namespace
{

constexpr detail::TextValue MAP_SCRIPT_MODES[] = {
    {"GAME_STARTUP", GAME_STARTUP},
    {"MAP_STARTUP", MAP_STARTUP},
    {"TEMPORARY", TEMPORARY},
    {"EDITOR_STARTUP", EDITOR_STARTUP},
    {"MAP_STARTUP_SIMULATION", MAP_STARTUP_SIMULATION},
};

} // namespace

MapScriptManager::MapScriptManager() : MapScriptManager(true) {}

MapScriptManager::MapScriptManager(bool exportDocumentation)
{
    gMapScriptManager = this;
    LoadMapScripts(exportDocumentation);
}

MapScriptManager::~MapScriptManager()
{
    DoShutdown();
    for (MapScript* record : mapScripts)
    {
        delete record;
    }
    mapScripts.clear();
    if (gMapScriptManager == this)
    {
        gMapScriptManager = nullptr;
    }
}

std::uint32_t MapScriptManager::GetMapScriptMode(std::string modeText)
{
    return detail::lookUpText(MAP_SCRIPT_MODES, modeText, INVALID_MAP_SCRIPT_MODE);
}

void MapScriptManager::LoadMapScripts(bool exportDocumentation)
{
    (void)exportDocumentation; // the documentation export is not built yet
    VELLUMRUN_LOG(qsf::LOG_INFO, "***** MapscriptManager started succesfully *****");
    VELLUMRUN_LOG(qsf::LOG_INFO, "");
}

void MapScriptManager::DoShutdown()
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "DoShutdown Started");
    VELLUMRUN_LOG(qsf::LOG_INFO, "DoShutdown Finished");
}

} // namespace script
