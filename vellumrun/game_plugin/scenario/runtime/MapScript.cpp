#include "scenario/runtime/MapScript.h"

#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

namespace script
{

MapScript::~MapScript()
{
    // The handler points to the script, so it goes first.
    delete handler;
    delete script;
}

} // namespace script
