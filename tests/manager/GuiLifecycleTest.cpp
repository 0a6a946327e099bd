/*
 * Checks when the scenario GUI registry and the basic GUI exist, by emitting the game's startup
 * and shutdown messages and reading the global pointers in script. The registry exists while the
 * manager runs in game mode. It goes away at shutdown or when the manager is destroyed. The basic
 * GUI also needs the in-game HUD, and it appears only once startup has finished.
 */
#include "manager/ManagerFixture.h"

#include "gui/GuiInstanceRegistry.h"
#include "gui/ScenarioBasicGui.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/message/Messages.h"

namespace
{

using GuiLifecycleTest = manager_testing::ManagerFixture;

void emit(std::uint32_t message)
{
    qsf::Qsf::instance()->getMessageSystem().emitMessage(qsf::MessageConfiguration(message));
}

TEST_F(GuiLifecycleTest, AGameWithItsHudGetsTheBasicGuiAndTheRegistryUntilItsEnd)
{
    // A GAME_STARTUP script is mounted so that building the manager starts it.
    writeScript("demo", "Start.txt",
                "InitNewTrigger(\"Start\", true, false);\nInitConditions();\nAlways();\n");
    writeMapScriptJson("demo", manager_testing::mapScriptJson(
                                   {manager_testing::entry("Start", "Start.txt", "GAME_STARTUP")}));
    mount();
    host().setMode(qsf::HostMode::GAME);
    buildManager();
    // The game-startup script's start creates the registry already.
    EXPECT_NE(script::gGuiInstanceRegistry, nullptr);
    EXPECT_EQ(script::gScenarioBasicGui, nullptr);

    emit(em5::Messages::GAME_STARTUP_FINISHED);
    script::GuiInstanceRegistry* registry = script::gGuiInstanceRegistry;
    ASSERT_NE(script::gScenarioBasicGui, nullptr);
    EXPECT_TRUE(script::gScenarioBasicGui->isLoaded());
    EXPECT_EQ(countLogLines("scenario basic gui start1"), 1u);
    EXPECT_EQ(countLogLines("scenario basic gui start 2"), 1u);

    // A second start keeps what exists.
    emit(em5::Messages::GAME_STARTUP_FINISHED);
    // The second startup keeps the same registry object and does not log the basic GUI's second
    // start line again.
    EXPECT_EQ(script::gGuiInstanceRegistry, registry);
    EXPECT_EQ(countLogLines("scenario basic gui start 2"), 1u);

    emit(em5::Messages::GAME_SHUTDOWN_STARTING);
    EXPECT_EQ(script::gScenarioBasicGui, nullptr);
    EXPECT_EQ(script::gGuiInstanceRegistry, nullptr);
}

TEST_F(GuiLifecycleTest, WithoutTheHudOrOutsideAGameThereIsNoBasicGui)
{
    host().setMode(qsf::HostMode::GAME);
    // The HUD is switched off before the manager is built.
    em5::ZavudavorEda::getInstance()->setIngameHudPresent(false);
    buildManager();
    emit(em5::Messages::GAME_STARTUP_FINISHED);
    EXPECT_NE(script::gGuiInstanceRegistry, nullptr);
    EXPECT_EQ(script::gScenarioBasicGui, nullptr);
    destroyManager();
    EXPECT_EQ(script::gGuiInstanceRegistry, nullptr);

    // In editor mode the startup message creates neither object.
    host().setMode(qsf::HostMode::EDITOR);
    buildManager();
    emit(em5::Messages::GAME_STARTUP_FINISHED);
    EXPECT_EQ(script::gGuiInstanceRegistry, nullptr);
    EXPECT_EQ(script::gScenarioBasicGui, nullptr);
}

} // namespace
