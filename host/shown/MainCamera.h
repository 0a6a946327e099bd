#pragma once

#include "qsf/component/TransformComponent.h"

#include <string>

namespace host
{

// The transform of the camera the game's window shows; null without one.
qsf::TransformComponent* mainCameraTransform();

// A camera's pose as the "[CAMERA]" lines write it: "camera entity <id> at <x y z>, turned
// <angles in degrees>", rounded to two decimals so that it reads the same on every machine.
std::string cameraPoseText(const qsf::TransformComponent& camera);

} // namespace host
