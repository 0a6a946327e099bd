#include "command/MouseClickDummyCommand.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

MouseClickDummyCommand::MouseClickDummyCommand(qsf::game::CommandManager* commandManager)
    : qsf::game::Command(commandManager, COMMAND_ID)
{
}

void MouseClickDummyCommand::declareCampClass()
{
    script::declareCommandClass<MouseClickDummyCommand>(
        "script::MouseClickDummyCommand", "script::MouseClickDummyCommand",
        "A dummy which collects the priorities from scripted commands and is able to block them");
}

} // namespace script
