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
};

} // namespace em5
