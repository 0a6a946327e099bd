#pragma once

#include <cstdint>

namespace em5
{

// The game's move action. Only the movement modes so far.
class MoveAction
{
public:
    // 7 is not used.
    enum MovementMode : std::uint32_t
    {
        MOVEMENT_MODE_DEFAULT = 0,
        MOVEMENT_MODE_CARRY_PERSON = 1,
        MOVEMENT_MODE_WALK_BACKWARDS = 2,
        MOVEMENT_MODE_RUN_PANIC = 3,
        MOVEMENT_MODE_CIVIL_CAR_MOVES_TO_THE_SIDE = 4,
        MOVEMENT_MODE_PLAYER_VEHICLE_ON_EMERGENCY_OPERATIONS = 5,
        MOVEMENT_MODE_RUN = 6,
        MOVEMENT_MODE_MAGNET = 8,
        MOVEMENT_MODE_REDIRECT = 9,
        MOVEMENT_MODE_FREE_WALK = 10,
        MOVEMENT_MODE_FREE_RUN = 11
    };
};

} // namespace em5
