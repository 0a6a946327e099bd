#pragma once

#include "qsf/game/Command.h"

#include <camp/camptype.hpp>

#include <cstdint>

namespace script
{

// Collects the priorities of scripted mouse-click commands. Its properties and behaviour are not built yet.
class MouseClickDummyCommand : public qsf::game::Command
{
public:
    static const std::uint32_t COMMAND_ID;

    static void declareCampClass();

    explicit MouseClickDummyCommand(qsf::game::CommandManager* commandManager);

    CAMP_RTTI()
};

} // namespace script

CAMP_TYPE_NONCOPYABLE(script::MouseClickDummyCommand)
