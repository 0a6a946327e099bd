/*
 * Declares the camera track effect record, which holds six text parameters resolved only when the
 * effect runs, and its factory.
 */
#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct MoveCameraOnCameraTrackEffect : Effect
{
    Parameter entityList;
    Parameter times;
    Parameter rotation;
    Parameter positionOffsetY;
    Parameter standartRotation;
    Parameter roll;
};

Effect* createMoveCameraOnCameraTrack(const Tokens& tokens);

} // namespace script::varek
