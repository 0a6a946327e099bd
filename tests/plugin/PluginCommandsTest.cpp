/*
 * Checks that the game's command system makes commands from the classes camp knows when it starts:
 * a startup before the plug-in installs makes none of its commands, a startup after install makes
 * one of each declared command bound to the host's command manager, and shutdown removes them
 * again.
 */
#include "testing/HostFixture.h"

#include "command/CommandbarButton1.h"
#include "command/MouseClickDummyCommand.h"
#include "command/ToggleLayerCommand.h"

#include "qsf/game/command/CommandSystem.h"

extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace
{

using PluginCommandsTest = host::testing::HostFixture;

// The game's command system makes its commands from what camp knows when it starts: the
// plug-in's classes are there once its install has declared them.
TEST_F(PluginCommandsTest, TheCommandSystemMakesOneOfEachCommandThePluginDeclared)
{
    qsf::game::CommandManager& manager = host().getCommandManager();
    qsf::game::CommandSystem& commands = host().getCommandSystem();
    // This first startup runs before install, so camp has none of the plug-in's command classes
    // yet and the toggle command must be absent.
    commands.startup();
    EXPECT_EQ(manager.getById(script::ToggleLayerCommand::COMMAND_ID), nullptr);

    ASSERT_TRUE(createPlugin(&CreatePluginInstance_vellumrun).install());
    // Starting again after install is what picks up the newly declared classes.
    commands.startup();

    const auto* dummy =
        manager.getCommandById<script::MouseClickDummyCommand>(script::MouseClickDummyCommand::COMMAND_ID);
    const auto* toggle =
        manager.getCommandById<script::ToggleLayerCommand>(script::ToggleLayerCommand::COMMAND_ID);
    ASSERT_NE(dummy, nullptr);
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(dummy->getName(), "script::MouseClickDummyCommand");
    EXPECT_EQ(toggle->getName(), "script::ToggleLayerCommand");
    EXPECT_EQ(dummy->getCommandManager(), &manager);
    EXPECT_EQ(toggle->getCommandManager(), &manager);
    EXPECT_TRUE(toggle->getIconSettings().mShowAsGuiButton);
    // Not declared, so not made.
    EXPECT_EQ(manager.getById(script::CommandbarButton1::COMMAND_ID), nullptr);

    // Shutdown takes the commands out of the manager, so lookups by id return null afterwards.
    commands.shutdown();
    EXPECT_EQ(manager.getById(script::MouseClickDummyCommand::COMMAND_ID), nullptr);
    EXPECT_EQ(manager.getById(script::ToggleLayerCommand::COMMAND_ID), nullptr);
}

} // namespace
