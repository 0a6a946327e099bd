#pragma once

#include "qsf/map/Entity.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace em5
{

// Who gives a command to whom, and where.
class CommandContext
{
public:
    // Why the game asks whether a command fits.
    enum EvaluationReason : std::uint32_t
    {
        REASON_EXECUTE = 0,
        REASON_MOUSE_CURSOR = 1,
        REASON_HIGHLIGHT_TARGET = 2
    };

    // The first caller; null without one.
    qsf::Entity* mCaller = nullptr;
    std::vector<qsf::Entity*> mCallers;
    qsf::Entity* mTargetEntity = nullptr;
    std::optional<glm::vec3> mTargetPosition;
    // Whether the player gave the command; a script's command is neither this nor an automatism.
    bool mPlayerCommand = false;
    bool mIsAutomatism = false;
    EvaluationReason mEvaluationReason = REASON_EXECUTE;
};

} // namespace em5
