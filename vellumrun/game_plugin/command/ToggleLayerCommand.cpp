/*
 * Makes the house-floor toggle a button command. It applies only when the caller entity itself
 * carries an OpenHouseComponent, and executing it asks that component to toggle its layer.
 */
#include "command/ToggleLayerCommand.h"

#include "component/OpenHouseComponent.h"
#include "plugin/ReflectedClassBuilders.h"

namespace script
{

namespace
{

OpenHouseComponent* houseOf(const em5::CommandContext& context)
{
    // A context without a caller gives null, which checkContext reads as not applicable and
    // execute as nothing to do.
    return context.mCaller != nullptr ? context.mCaller->getComponent<OpenHouseComponent>() : nullptr;
}

} // namespace

ToggleLayerCommand::ToggleLayerCommand(qsf::game::CommandManager* commandManager)
    : em5::Command(commandManager, COMMAND_ID)
{
    mIconSettings.mShowAsGuiButton = true;
    mIconSettings.mButtonIconPath = "ToggleLayerCommand";
    mIconSettings.mTooltip = "ID_ToggleLayerCommand";
    mPriority = 2;
}

void ToggleLayerCommand::declareCampClass()
{
    script::declareCommandClass<ToggleLayerCommand>("script::ToggleLayerCommand",
                                                    "script::ToggleLayerCommand",
                                                    "A command which can be used together with OpenHouses");
}

bool ToggleLayerCommand::checkContext(const em5::CommandContext& context)
{
    return houseOf(context) != nullptr;
}

void ToggleLayerCommand::execute(const em5::CommandContext& context)
{
    // The house is looked up again rather than trusting the earlier checkContext, so a caller
    // without the component makes this a no-op.
    if (OpenHouseComponent* house = houseOf(context); house != nullptr)
    {
        house->ToggleLayer();
    }
}

} // namespace script
