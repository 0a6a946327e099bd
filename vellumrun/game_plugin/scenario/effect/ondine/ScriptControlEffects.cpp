/*
 * Starts and stops scripts while the game runs. Both handlers first turn the file parameter into a
 * path through readableScriptFile, which refuses the sentinel and any file that cannot be opened
 * for reading. StartScenario hands the path to MapScriptManager, and StopScenario removes every
 * matching script from the manager's list.
 */
#include "scenario/effect/ondine/ScriptControlEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/UpdateBudget.h"

#include <string>
#include <vector>

namespace script
{

namespace ondine
{

Effect* createStartScenario(const Tokens& tokens)
{
    auto* record =
        newRecord<StartScenarioEffect>("Vellumrun", "Load and start a scenario-file during runtime");
    record->scenarioFile =
        readText(tokens, 1, "no_file", "ScenarioFile",
                 "path of the script file, relative to the working folder (string variables "
                 "replaced)");
    return record;
}

Effect* createStopScenario(const Tokens& tokens)
{
    auto* record = newRecord<StopScenarioEffect>("Vellumrun", "Stop a scenario");
    record->scenarioFile = readText(tokens, 1, "no_file", "ScenrarioFile",
                                    "path of the script file: a script that StartScenario started is found "
                                    "under any path of its file, a script of MapScript.json under its full "
                                    "path exactly (string variables replaced)");
    return record;
}

} // namespace ondine

namespace
{

// The resolved path of a script file that opens for reading, or empty after the line.
std::string readableScriptFile(ScenarioHandler& handler, const Parameter& file, const char* notFoundLine)
{
    // The sentinel is checked after string variables are replaced, so a variable that resolves to
    // no_file is refused too.
    std::string path = file.resolvedText(handler);
    if (path == "no_file" || !MapScriptManager::IsFileReadable(path))
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, notFoundLine);
        return std::string();
    }
    return path;
}

} // namespace

void ScenarioEffects_Ondine::StartScenario(ondine::StartScenarioEffect& record, const EffectContext&)
{
    const std::string path =
        readableScriptFile(*handler, record.scenarioFile, "StartScenarioEffect::ScenarioFile was not found");
    // A start that would parse more than this update may waits, with the effects after it.
    if (!path.empty() && !MapScriptManager::StartTemporaryScenario(path))
    {
        // Only a start the manager refuses asks for a rerun; an unreadable path has already been
        // logged and is not retried.
        UpdateBudget::get().runAgainNextUpdate();
    }
}

void ScenarioEffects_Ondine::StopScenario(ondine::StopScenarioEffect& record, const EffectContext&)
{
    // Stopping also needs a readable file, so this effect cannot stop a script whose file can no
    // longer be read.
    const std::string path =
        readableScriptFile(*handler, record.scenarioFile, "StopScenarioEffect::ScenarioFile was not found");
    MapScriptManager* manager = gMapScriptManager;
    if (path.empty() || manager == nullptr)
    {
        return;
    }
    std::vector<MapScript*>& records = manager->mapScripts;
    // The iterator advances only on a mismatch, and erase returns the next position, so no match
    // is skipped or visited twice.
    for (auto position = records.begin(); position != records.end();)
    {
        MapScript* stopped = *position;
        if (!stopped->IsNamedBy(path))
        {
            ++position;
            continue;
        }
        // The script leaves the list before StopAndDelete runs, so the manager never holds a
        // pointer to a deleted script.
        position = records.erase(position);
        StopAndDelete(stopped);
    }
}

} // namespace script
