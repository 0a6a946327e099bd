#pragma once

#include "command/MouseClickDummyCommand.h"

#include <cstdint>

namespace script
{

// A button of the command bar, with the behaviour of the mouse-click dummy command
// under an id of its own. Nothing makes one, and it is not declared to the host.
class CommandbarButton1 : public MouseClickDummyCommand
{
public:
    static const std::uint32_t COMMAND_ID;

    explicit CommandbarButton1(qsf::game::CommandManager* commandManager)
        : MouseClickDummyCommand(commandManager, COMMAND_ID)
    {
    }
};

} // namespace script
