#pragma once

#include "qsf/base/StringHash.h"

#include <cstdint>

namespace em5
{

// The game's message ids that plug-ins listen to.
struct Messages
{
    static constexpr std::uint32_t GAME_STARTUP_FINISHED =
        qsf::StringHash("em5::Messages::GAME_STARTUP_FINISHED");
    static constexpr std::uint32_t GAME_SHUTDOWN_STARTING =
        qsf::StringHash("em5::Messages::GAME_SHUTDOWN_STARTING");
    static constexpr std::uint32_t EM5_PRE_COMMAND_EXECUTE =
        qsf::StringHash("em5::Messages::EM5_PRE_COMMAND_EXECUTE");
    // Filter 1: the id of the spawned entity.
    static constexpr std::uint32_t EM5_SPAWN_ENTITY = qsf::StringHash("em5::Messages::EM5_SPAWN_ENTITY");
    // Filters: the spawned unit's id, the spawn point's id and the spawner's user data.
    static constexpr std::uint32_t EM5_SPAWN_UNIT = qsf::StringHash("em5::Messages::EM5_SPAWN_UNIT");
    // No filters; sent when the player's selection may have changed.
    static constexpr std::uint32_t EM5_CHANGE_SELECTION =
        qsf::StringHash("em5::Messages::EM5_CHANGE_SELECTION");
    // Filter 1: the id of the vehicle a tow car takes away.
    static constexpr std::uint32_t EM5_ACTION_CAR_PICKED_UP_BY_TOWCAR =
        qsf::StringHash("em5::Messages::EM5_ACTION_CAR_PICKED_UP_BY_TOWCAR");
    // Parameters "PolicemanId" and "PersonId", both std::uint64_t.
    static constexpr std::uint32_t EM5_ACTION_SPEAK_TO_PERSON =
        qsf::StringHash("em5::Messages::EM5_ACTION_SPEAK_TO_PERSON");
    // Filter 1: the person that the turntable ladder carried off.
    static constexpr std::uint32_t EM5_ACTION_LOAD_PERSON_ON_DLK =
        qsf::StringHash("em5::Messages::EM5_ACTION_LOAD_PERSON_ON_DLK");
    // Filter 1: the person that jumped out of a window.
    static constexpr std::uint32_t EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON =
        qsf::StringHash("em5::Messages::EM5_ACTION_JUMPEDOUTOFWINDOW_PERSON");
    // Filter 1: the entity an engineer repaired or used.
    static constexpr std::uint32_t EM5_ACTION_REPAIRED_OR_USED =
        qsf::StringHash("em5::Messages::EM5_ACTION_REPAIRED_OR_USED");
    // Filters: the diving spot and what the diver found there.
    static constexpr std::uint32_t EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT =
        qsf::StringHash("em5::Messages::EM5_ACTION_FIND_ENTITY_FROM_DIVINGSPOT");
};

} // namespace em5
