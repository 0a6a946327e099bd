/*
 * Registers its callback as a scenario-handler destruction listener on construction, and removes
 * it by the stored id on destruction.
 */
#include "gui/HandlerWatch.h"

#include "scenario/runtime/ScenarioHandler.h"

namespace script
{

HandlerWatch::HandlerWatch(std::function<void(ScenarioHandler*)> onHandlerGone)
    : mListenerId(ScenarioHandler::AddDestructionListener(std::move(onHandlerGone)))
{
}

HandlerWatch::~HandlerWatch()
{
    ScenarioHandler::RemoveDestructionListener(mListenerId);
}

} // namespace script
