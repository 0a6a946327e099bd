/*
 * Builds and runs four general effects: setting the main map's clock, writing a scripted line into
 * the log, loading a map for a freeplay session, and storing the ground point under the mouse
 * cursor in a string variable. Each create function reads its record's fields from the script's
 * tokens at parse time. The matching ScenarioEffects_Ondine handler runs later with that record
 * and replaces string variables only then. Each handler checks its inputs and the host objects it
 * needs before doing anything, and returns early when one of them is absent.
 */
#include "scenario/effect/ondine/MapAndTimeEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/ondine/OndineHelpers.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/map/MapIdentifier.h"
#include "qsf/Qsf.h"
#include "qsf/game/TimeOfDayComponent.h"
#include "qsf/map/query/RayMapQuery.h"
#include "qsf/time/Time.h"

#include <cstdint>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>

namespace script
{

namespace ondine
{

// Hour, minute and second come from token positions 1 to 3 as plain numbers fixed at parse time,
// with defaults of 12, 0 and 0.
Effect* createSetDayTime(const Tokens& tokens)
{
    auto* record = newRecord<SetDayTimeEffect>("General", "Change the current time");
    record->hour = readFloat(tokens, 1, 12.0f, "Hour", "hour of day");
    record->minute = readFloat(tokens, 2, 0.0f, "Minute", "minute");
    record->second = readFloat(tokens, 3, 0.0f, "Second", "second");
    return record;
}

Effect* createDoLogEntry(const Tokens& tokens)
{
    auto* record = newRecord<DoLogEntryEffect>("General", "Write a message into the log-file");
    // Both texts are kept as Parameters and resolved only when the effect runs, so a script can
    // change the level or the message between runs.
    record->severityLevel =
        readText(tokens, 1, "INFO", "SeverityLevel",
                 "TRACE, DEBUG, INFO, WARNING, ERROR or NONE (string variables replaced)");
    record->message =
        readText(tokens, 2, "No Message inside", "Message", "the line to log (string variables replaced)");
    return record;
}

Effect* createLoadMap(const Tokens& tokens)
{
    auto* record = newRecord<LoadMapEffect>("General", "Load a new map");
    // The no_asset default is the sentinel LoadMap tests for to refuse a missing map name.
    record->localAssetNameOfMap = readText(tokens, 1, "no_asset", "LocalAssetName of Map",
                                           "local asset name of the map (string variables replaced)");
    return record;
}

Effect* createGetPositionUnderMouse(const Tokens& tokens)
{
    auto* record = newRecord<GetPositionUnderMouseEffect>(
        "General", "Get the current mousePosition and save it into a variable");
    // Unlike the other texts in this file, the handler uses this variable name as written and does
    // not replace string variables in it.
    record->positionVariable = readText(tokens, 1, "no_var", "PositionVariable",
                                        "string variable that receives the position as \"x y z\"");
    return record;
}

} // namespace ondine

namespace
{

// The log's severities by their exact names; false for any other text.
bool severityNamed(std::string_view name, std::uint8_t& severity)
{
    // The position in this table is the severity handed back, so TRACE gives 0 and NONE gives 5,
    // and the order of the names decides which severity each one logs at.
    static constexpr std::string_view NAMES[] = {"TRACE", "DEBUG", "INFO", "WARNING", "ERROR", "NONE"};
    for (std::uint8_t candidate = 0; candidate < std::size(NAMES); ++candidate)
    {
        // Matching is exact and case-sensitive: "info" or " INFO" gives false.
        if (name == NAMES[candidate])
        {
            severity = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

void ScenarioEffects_Ondine::SetDayTime(ondine::SetDayTimeEffect& record, const EffectContext&)
{
    // A break anywhere in the chain from the framework instance to the main map's core entity to
    // its time-of-day component ends in the single error below.
    qsf::Qsf* host = qsf::Qsf::instance();
    qsf::Entity* core = host != nullptr ? host->getMainMap().getCoreEntity() : nullptr;
    auto* clock = core != nullptr ? core->getComponent<qsf::game::TimeOfDayComponent>() : nullptr;
    if (clock == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "SetDayTimeEffect::TimeOfDayComponent was not found");
        return;
    }
    // A local Time is filled from the record's three numbers and handed over in one call, so the
    // clock is set once with the complete time.
    qsf::Time time;
    time.setHours(record.hour);
    time.setMinutes(record.minute);
    time.setSeconds(record.second);
    clock->setTime(time);
}

void ScenarioEffects_Ondine::DoLogEntry(ondine::DoLogEntryEffect& record, const EffectContext&)
{
    // Both texts are resolved on every run, before the level name is looked up.
    const std::string severityName = record.severityLevel.resolvedText(*handler);
    const std::string message = record.message.resolvedText(*handler);
    // Only a placeholder: severityNamed overwrites it on success, and on failure nothing is
    // logged, so an unknown level name writes no line at all.
    std::uint8_t severity = qsf::LOG_INFO;
    // The log keeps what it is given: a line is text the update writes.
    if (severityNamed(severityName, severity) &&
        UpdateBudget::get().takeText(record.name.str(), message.size()))
    {
        // Reached only when the level name is accepted and the budget then takes the message's
        // length in bytes under the record's name; because && stops at the first false, a rejected
        // level never charges the budget.
        VELLUMRUN_LOG(severity, message);
    }
}

void ScenarioEffects_Ondine::LoadMap(ondine::LoadMapEffect& record, const EffectContext&)
{
    // The raw parameter is compared with no_asset before resolution, so a variable that resolves
    // to no_asset is not caught here.
    if (ondine::missing(record.localAssetNameOfMap, "no_asset",
                        "LoadMapEffect::LocalAssetName of the map was not found"))
    {
        return;
    }
    em5::Game* game = em5::Game::getInstance();
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    if (game == nullptr || application == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "LoadMapEffect: there is no game to load the map "
                                          << record.localAssetNameOfMap << " in");
        return;
    }
    // The name is resolved only after both singletons are known to exist.
    const em5::MapIdentifier map =
        em5::MapIdentifier::fromLocalAssetName(record.localAssetNameOfMap.resolvedText(*handler));
    // The map goes into the session configuration first, with an empty second argument, and the
    // game start is triggered only after that.
    game->getGameSessionConfiguration().setupForFreeplay(map, "");
    application->triggerStartGame();
}

void ScenarioEffects_Ondine::GetPositionUnderMouse(ondine::GetPositionUnderMouseEffect& record,
                                                   const EffectContext&)
{
    // Tested before any host lookup, so a missing variable name costs no ray query.
    if (ondine::missing(record.positionVariable, "no_var", "GetPositionUnderMouseEffect::Variable not found"))
    {
        return;
    }
    qsf::Qsf* host = qsf::Qsf::instance();
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    if (host == nullptr || application == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "GetPositionUnderMouseEffect: there is no game window to point into");
        return;
    }
    // The ray runs from the render window through the cursor's normalized position into the main
    // map, and the response is built with RAY_HIT_POSITION.
    qsf::RayMapQueryResponse response(RAY_HIT_POSITION);
    qsf::RayMapQuery(host->getMainMap())
        .getFirstHitByRenderWindowNormalizedPosition(
            application->getRenderWindow(), application->getGuiContext().getNormalizedMouseCursorPosition(),
            response, nullptr);
    // The hit is moved onto the main map's ground, and finiteOrRefused must accept the result
    // before anything is written.
    const glm::vec3 point = onGroundOfMainMap(response.position);
    if (!finiteOrRefused(record, point))
    {
        return;
    }
    std::ostringstream text;
    // Default stream formatting gives six significant digits, so a point (1234.5678, 10, -0.25) is
    // stored as "1234.57 10 -0.25".
    text << point.x << ' ' << point.y << ' ' << point.z;
    // The record's name goes along with the variable name, and the variable name is used
    // unresolved.
    handler->WriteStringVariable(record.name.str(), record.positionVariable.text(), text.str());
}

} // namespace script
