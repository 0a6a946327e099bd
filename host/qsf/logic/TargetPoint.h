#pragma once

#include <boost/optional.hpp>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace qsf::logic
{

// A point to move to, with how near is near enough and, when given, which way to face
// there. The stand-in walks to the position and turns to the orientation; the other
// values are kept as given.
struct TargetPoint
{
    TargetPoint(const glm::vec3& position_, bool isIdealPosition_, float tolerance_, float distance_,
                boost::optional<glm::quat> orientation_ = boost::none)
        : position(position_), isIdealPosition(isIdealPosition_), tolerance(tolerance_), distance(distance_),
          orientation(orientation_)
    {
    }

    glm::vec3 position;
    bool isIdealPosition;
    float tolerance;
    float distance;
    boost::optional<glm::quat> orientation;
};

} // namespace qsf::logic
