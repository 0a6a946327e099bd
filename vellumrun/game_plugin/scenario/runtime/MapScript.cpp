/*
 * Destroys a script record's handler and script, matches records to the paths scripts name, and
 * stops a record before deferring its deletion until no script runs.
 */
#include "scenario/runtime/MapScript.h"

#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptRun.h"

#include <filesystem>
#include <system_error>

namespace script
{

MapScript::~MapScript()
{
    // The handler points to the script, so it goes first.
    delete handler;
    delete script;
}

bool MapScript::IsNamedBy(const std::string& path) const
{
    if (fullPath == path)
    {
        return true;
    }
    std::error_code error;
    // The error_code overload reports failure instead of throwing, and a failure counts as no
    // match.
    return startedByScript && std::filesystem::equivalent(fullPath, path, error) && !error;
}

void StopAndDelete(MapScript* record)
{
    if (record->handler != nullptr)
    {
        record->handler->Stop();
    }
    // The lambda captures only the pointer; the record stays alive, with its handler stopped,
    // until ScriptRun calls it.
    ScriptRun::WhenNoneRuns([record] { delete record; });
}

} // namespace script
