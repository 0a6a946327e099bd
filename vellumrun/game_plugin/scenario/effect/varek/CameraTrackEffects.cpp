#include "scenario/effect/varek/CameraTrackEffects.h"

namespace script::varek
{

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

} // namespace script::varek
