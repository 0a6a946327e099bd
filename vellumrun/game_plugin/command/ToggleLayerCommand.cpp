#include "command/ToggleLayerCommand.h"

#include "plugin/ReflectedClassBuilders.h"

namespace script
{

ToggleLayerCommand::ToggleLayerCommand(qsf::game::CommandManager* commandManager)
    : qsf::game::Command(commandManager, COMMAND_ID)
{
}

void ToggleLayerCommand::declareCampClass()
{
    script::declareCommandClass<ToggleLayerCommand>("script::ToggleLayerCommand",
                                                    "script::ToggleLayerCommand",
                                                    "A command which can be used together with OpenHouses");
}

} // namespace script
