#pragma once

#include "qsf/map/Entity.h"

#include <glm/vec3.hpp>

#include <optional>
#include <vector>

namespace em5
{

// Who gives a command to whom, and where.
class CommandContext
{
public:
    // The first caller; null without one.
    qsf::Entity* mCaller = nullptr;
    std::vector<qsf::Entity*> mCallers;
    qsf::Entity* mTargetEntity = nullptr;
    std::optional<glm::vec3> mTargetPosition;
    bool mIsAutomatism = false;
};

} // namespace em5
