/*
 * Gives each job a fixed id: the compile-time string hash of its qualified name.
 */
#pragma once

#include "qsf/base/StringHash.h"

#include <cstdint>

namespace em5
{

// The game's job ids that plug-ins register on.
struct Jobs
{
    // Renaming a job's string changes its id, so registrations made under the old id no longer
    // match.
    static constexpr std::uint32_t REALTIME_GUI_DEBUG = qsf::StringHash("em5::Jobs::REALTIME_GUI_DEBUG");
    static constexpr std::uint32_t SIMULATION_LOGIC = qsf::StringHash("em5::Jobs::SIMULATION_LOGIC");
    static constexpr std::uint32_t ANIMATION_VEHICLE = qsf::StringHash("em5::Jobs::ANIMATION_VEHICLE");
    static constexpr std::uint32_t SIMULATION_FIRE = qsf::StringHash("em5::Jobs::SIMULATION_FIRE");
};

} // namespace em5
