#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace qsf
{

// The texts that maps and reflected properties give vectors and rotations in.

// "x y z": exactly three numbers separated by blanks; throws a camp::Error otherwise.
glm::vec3 parseVectorText(const std::string& text);

// "yaw pitch roll" in degrees, the angles of qsf::EulerAngles::eulerToQuaternion (YXZr);
// throws a camp::Error unless the text holds exactly three numbers.
glm::quat parseRotationText(const std::string& text);

} // namespace qsf
