#include "scenario/runtime/MapScript.h"

#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptRun.h"

namespace script
{

MapScript::~MapScript()
{
    // The handler points to the script, so it goes first.
    delete handler;
    delete script;
}

void StopAndDelete(MapScript* record)
{
    if (record->handler != nullptr)
    {
        record->handler->Stop();
    }
    ScriptRun::WhenNoneRuns([record] { delete record; });
}

} // namespace script
