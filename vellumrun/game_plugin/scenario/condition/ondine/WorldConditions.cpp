// Conditions on the map's clock and the loaded scripts: IsDayTime and IsScenarioActive.
#include "scenario/condition/ondine/ScenarioConditions_Ondine.h"

#include "qsf/Qsf.h"
#include "qsf/game/TimeOfDayComponent.h"
#include "scenario/condition/ondine/NotFound.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"

namespace script
{

using namespace ondine;

// Finds the clock in three steps (host, main map core entity, its TimeOfDayComponent); a missing
// step at any point leaves the clock null, which is logged and answers false.
bool ScenarioConditions_Ondine::IsDayTime(IsDayTimeCondition& record, const ConditionContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    const qsf::Entity* core = host != nullptr ? host->getMainMap().getCoreEntity() : nullptr;
    const auto* clock = core != nullptr ? core->getComponent<qsf::game::TimeOfDayComponent>() : nullptr;
    if (clock == nullptr)
    {
        logNotFound("IsDayTimeCondition", "TimeOfDayComponent");
        return false;
    }
    // Hours and minutes are bounded each on their own, as scripts expect.
    const auto hour = static_cast<std::int32_t>(clock->getHour());
    const auto minute = static_cast<std::int32_t>(clock->getMinute());
    // With minHour 6, maxHour 20, minMinute 30 and maxMinute 45, the time 12:35 passes but 12:10
    // fails, even though 12:10 lies between 6:30 and 20:45.
    return record.minHour <= hour && hour <= record.maxHour && record.minMinute <= minute &&
           minute <= record.maxMinute;
}

// True only when one of the manager's loaded map scripts has a full path equal, character for
// character, to the resolved scenario file.
bool ScenarioConditions_Ondine::IsScenarioActive(IsScenarioActiveCondition& record, const ConditionContext&)
{
    const std::string file = record.scenarioFile.resolvedText(*handler);
    // The text "no_file" counts as no file given, so it is logged as not found and never searched
    // for.
    if (file == "no_file")
    {
        logNotFound("IsScenarioActiveCondition", "ScenarioFile");
        return false;
    }
    if (gMapScriptManager == nullptr)
    {
        return false;
    }
    for (const MapScript* script : gMapScriptManager->mapScripts)
    {
        if (script->fullPath == file)
        {
            return true;
        }
    }
    return false;
}

} // namespace script
