#pragma once

#include "scenario/effect/varek/VarekParameters.h"

namespace script::varek
{

struct MoveCameraOnCameraTrackEffect : Effect
{
    std::string entityList;
    std::string times;
    std::string rotation;
    std::string positionOffsetY;
    std::string standartRotation;
    std::string roll;
};

Effect* createMoveCameraOnCameraTrack(const Tokens& tokens);

} // namespace script::varek
