#include "scenario/runtime/MapScriptManager.h"

#include "plugin/Log.h"

namespace script
{

MapScriptManager* gMapScriptManager = nullptr;

MapScriptManager::MapScriptManager() : MapScriptManager(true) {}

MapScriptManager::MapScriptManager(bool exportDocumentation)
{
    gMapScriptManager = this;
    LoadMapScripts(exportDocumentation);
}

MapScriptManager::~MapScriptManager()
{
    DoShutdown();
    if (gMapScriptManager == this)
    {
        gMapScriptManager = nullptr;
    }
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
