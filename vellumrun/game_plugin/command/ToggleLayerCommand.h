#pragma once

#include "qsf/game/Command.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// Switches the layers of an open house. Its properties and behaviour are not built yet.
class ToggleLayerCommand : public qsf::game::Command
{
public:
    static const std::uint32_t COMMAND_ID;

    static void declareCampClass();

    explicit ToggleLayerCommand(qsf::game::CommandManager* commandManager);

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::ToggleLayerCommand)
