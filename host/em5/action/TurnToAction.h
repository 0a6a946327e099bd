/*
 * Lets game code turn an entity toward another entity, passing its id and creation number to the
 * base turn action under the game's own action id.
 */
#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/logic/action/TurnToAction.h"
#include "qsf/map/Entity.h"

#include <cstdint>

namespace em5
{

// The game's turn, given the entity to face.
class TurnToAction : public qsf::TurnToAction
{
public:
    // Hashed at compile time from the same text that campClassName returns.
    static constexpr std::uint32_t ACTION_ID = qsf::StringHash("em5::TurnToAction");

    TurnToAction() : qsf::TurnToAction(ACTION_ID) {}

    void init(const qsf::Entity& target, bool reverse, float degreesPerSecond)
    {
        initTarget(target.getId(), target.getCreationNumber(), reverse, degreesPerSecond);
    }

    const char* campClassName() const override { return "em5::TurnToAction"; }
};

} // namespace em5
