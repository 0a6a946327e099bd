/*
 * Builds and runs the scenario effect that moves the camera along a path of waypoint entities. The
 * factory stores six text parameters that stay unresolved. When the effect runs, the scenario
 * handler resolves them into waypoint ids, per-stretch times and turns, a height offset and two
 * starting angles. These values replace the track of the one ScenarioCameraMovement instance and
 * set its height, elapsed time and base rotation. Its UpdateJob is then registered on the vehicle
 * animation job. Nothing is read or changed while that instance does not exist.
 */
#include "scenario/effect/varek/CameraTrackEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/camera/ScenarioCameraMovement.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/ScenarioHandler.h"

#include "em5/job/Jobs.h"
#include "qsf/job/JobConfiguration.h"
#include "qsf/math/EulerAngles.h"

#include <boost/bind/bind.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace script
{

namespace varek
{

// Token positions 1 to 6 fill the parameters in order, and a missing token takes the default
// shown. Times and Rotation stay as text and are split only when the effect runs.
Effect* createMoveCameraOnCameraTrack(const Tokens& tokens)
{
    auto* record = newRecord<MoveCameraOnCameraTrackEffect>(
        "General", "Create a movementpath which the camera will follow");
    record->entityList =
        readText(tokens, 1, "no_list", "EntityList",
                 "the waypoint entities in travel order, at least two: ids or an entity list");
    record->times =
        readText(tokens, 2, "0 1", "Times", "The array need to be one object smaller then the EntityList");
    record->rotation =
        readText(tokens, 3, "0 0", "Rotation", "The array need be one object smaller then the EntityList");
    record->positionOffsetY =
        readText(tokens, 4, "20", "PositionOffsetY", "height added to every camera position (world units)");
    record->standartRotation =
        readText(tokens, 5, "0", "StandartRotation",
                 "The Rotation of the camera at the start. This is the x-value from the Editor- Transform.");
    record->roll =
        readText(tokens, 6, "-40", "Roll",
                 "the camera's tilt toward the ground in degrees: -40 works well, -90 looks straight "
                 "down");
    return record;
}

} // namespace varek

namespace
{

// The numbers of a text split at every single blank: two blanks in a row, or a blank
// at either end, give an empty part, which reads as a variable of that name. A 0 is
// appended for the last waypoint.
std::vector<float> readTrackValues(ScenarioHandler& handler, const Parameter& parameter)
{
    const std::string text = parameter.resolvedText(handler);
    std::vector<float> values;
    std::size_t start = 0;
    while (true)
    {
        const std::size_t blank = text.find(' ', start);
        // When no blank is left, blank is npos and substr takes the rest of the text. Each part
        // goes to GetNumericValue, so it may be a number or a variable name.
        values.push_back(handler.GetNumericValue(std::string_view(text).substr(start, blank - start)));
        if (blank == std::string::npos)
        {
            break;
        }
        start = blank + 1;
    }
    // Example: three waypoint entities with Times "2 3" give {2, 3, 0}, which is three values and
    // so matches the three ids.
    values.push_back(0.0f);
    return values;
}

} // namespace

void ScenarioEffects_Varek::MoveCameraOnCameraTrack(varek::MoveCameraOnCameraTrackEffect& record,
                                                    const EffectContext&)
{
    ScenarioCameraMovement* movement = ScenarioCameraMovement::instance;
    // Without a camera movement instance, the effect returns before any parameter is read.
    if (movement == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "MoveCameraOnCameraTrack: there is no camera track before the game has "
                                     "started");
        return;
    }
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(*handler);
    const std::vector<float> times = readTrackValues(*handler, record.times);
    const std::vector<float> turns = readTrackValues(*handler, record.rotation);
    const float heightOffset = handler->GetNumericValue(record.positionOffsetY.resolvedText(*handler));
    const float standartRotation = record.standartRotation.number(*handler);
    const float roll = record.roll.number(*handler);
    // The camera follows every one of these numbers; a track that is refused leaves the one
    // that plays.
    std::vector<float> numbers = times;
    numbers.insert(numbers.end(), turns.begin(), turns.end());
    numbers.insert(numbers.end(), {heightOffset, standartRotation, roll});
    if (!finiteOrRefused(record, numbers))
    {
        return;
    }
    movement->track.clear();
    // The track was emptied above, so a count mismatch leaves no track at all rather than the
    // previous one.
    if (times.size() != ids.size())
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "MoveCameraOnCameraTrack: Amout of time entrys-1 is not the same as the amount of "
                      "entities on the list: "
                          << times.size() << " != " << ids.size());
        return;
    }
    // Each entry pairs a waypoint id with its time and turn. When Rotation is one shorter than the
    // waypoints, the last entry's turn is the appended 0, just as its time is.
    for (std::size_t index = 0; index < times.size(); ++index)
    {
        // A shorter rotation list turns the remaining stretches by nothing.
        const float turn = index < turns.size() ? turns[index] : 0.0f;
        movement->track.push_back({ids[index], times[index], turn});
    }
    movement->heightOffset = heightOffset;
    movement->elapsedTime = qsf::Time::ZERO;
    // Both angles are given in degrees and converted to radians. StandartRotation goes first and
    // Roll second in the YXZr order, and the third angle is 0.
    movement->baseRotation = qsf::EulerAngles::eulerToQuaternion(
        standartRotation * DEGREES_TO_RADIANS, roll * DEGREES_TO_RADIANS, 0.0f, qsf::EulerAngles::YXZr);
    VELLUMRUN_LOG(qsf::LOG_INFO, standartRotation << " " << roll);
    // UpdateJob is bound to this movement instance, and the job's argument is passed through as
    // its single parameter.
    movement->jobProxy.registerAt(
        em5::Jobs::ANIMATION_VEHICLE,
        boost::bind(&ScenarioCameraMovement::UpdateJob, movement, boost::placeholders::_1),
        qsf::jobs::JobConfiguration(2));
}

} // namespace script
