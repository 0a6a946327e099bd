/*
 * Tests the session conditions ChangeMouseIconConditional, IsGameMode and IsModActive through the
 * conditions fixture, whose holds helper takes the condition name followed by its parameter texts.
 * Each test first sets the state a condition reads: the game mode in the session configuration,
 * the host mode, or the mods in the mod system. It then asks whether the condition holds, and for
 * the cursor condition it also reads back the cursor of the GUI. The cases pin down default
 * parameters, the answers outside a running game and exact name matching.
 */
#include "ConditionsFixture.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/mod/ModSystem.h"
#include "em5/plugin/Plugin.h"

#include <string>
#include <vector>

namespace conditions_testing
{
namespace
{

class SessionConditionsTest : public ConditionsFixture
{
protected:
    // Writes the mode type into the session configuration of the game singleton, where IsGameMode
    // finds it on its next check.
    void setGameMode(std::uint32_t type)
    {
        em5::Game::getInstance()->getGameSessionConfiguration().setGameModeType(type);
    }
};

TEST_F(SessionConditionsTest, ChangeMouseIconConditionalSetsTheCursorAndAlwaysHolds)
{
    em5::ZavudavorEda& gui = *em5::ZavudavorEda::getInstance();
    EXPECT_TRUE(holds({"ChangeMouseIconConditional", "cool_with_extinguisher"}));
    EXPECT_EQ(gui.getMouseCursor(), "cool_with_extinguisher");

    // Neither a missing parameter nor no_icon changes the cursor set before, yet both checks still
    // hold.
    EXPECT_TRUE(holds({"ChangeMouseIconConditional"}));
    EXPECT_TRUE(holds({"ChangeMouseIconConditional", "no_icon"}));
    EXPECT_EQ(gui.getMouseCursor(), "cool_with_extinguisher");

    // Written as it stands: no variable replacement.
    EXPECT_TRUE(holds({"ChangeMouseIconConditional", "svar(icon)"}));
    EXPECT_EQ(gui.getMouseCursor(), "svar(icon)");
}

TEST_F(SessionConditionsTest, ChangeMouseIconConditionalWithExpectedFalseNeverHolds)
{
    const auto record = create({"ChangeMouseIconConditional", "no_icon"});
    // The condition holds every time, so with expected set to false the answer is inverted and
    // check counts 0.
    record->expected = false;
    EXPECT_EQ(check(*record), 0u);
}

TEST_F(SessionConditionsTest, ChangeMouseIconConditionalWithoutTheGameGuiStillHolds)
{
    // In editor mode there is no game GUI whose cursor could change, and the condition is still
    // expected to hold.
    host().setMode(qsf::HostMode::EDITOR);
    EXPECT_TRUE(holds({"ChangeMouseIconConditional", "cursor"}));
}

TEST_F(SessionConditionsTest, IsGameModeAnswersTheFlagOfTheRunningMode)
{
    struct Case
    {
        std::uint32_t mode;
        bool withDefaults;
        bool withOnlyMultiplayer;
    };
    // Each case gives the answer with the default flags and with only the last two flags set; the
    // defaults hold only for endless and challenge, the last two flags hold only for the two
    // multiplayer modes, and mode 5 matches neither.
    const Case cases[] = {
        {em5::GameSessionConfiguration::GAME_MODE_CAMPAIGN, false, false},
        {em5::GameSessionConfiguration::GAME_MODE_ENDLESS, true, false},
        {em5::GameSessionConfiguration::GAME_MODE_CHALLENGE, true, false},
        {em5::GameSessionConfiguration::GAME_MODE_MULTIPLAYER_COOP, false, true},
        {em5::GameSessionConfiguration::GAME_MODE_MULTIPLAYER_COMPETITIVE, false, true},
        {5, false, false},
    };
    for (const Case& c : cases)
    {
        setGameMode(c.mode);
        EXPECT_EQ(holds({"IsGameMode"}), c.withDefaults) << c.mode;
        EXPECT_EQ(holds({"IsGameMode", "false", "false", "false", "true", "true"}), c.withOnlyMultiplayer)
            << c.mode;
    }
    // The third flag alone is enough for the campaign.
    setGameMode(em5::GameSessionConfiguration::GAME_MODE_CAMPAIGN);
    EXPECT_TRUE(holds({"IsGameMode", "false", "false", "true"}));
    // Mode 7 matches no flag, so even five true flags give false.
    setGameMode(7);
    EXPECT_FALSE(holds({"IsGameMode", "true", "true", "true", "true", "true"}));
}

TEST_F(SessionConditionsTest, IsGameModeOutsideAGameAnswersFalse)
{
    // With only the game GUI and no running game, every flag set still gives false.
    host().setMode(qsf::HostMode::GAME_GUI_ONLY);
    EXPECT_FALSE(holds({"IsGameMode", "true", "true", "true", "true", "true"}));
}

TEST_F(SessionConditionsTest, IsModActiveNeedsAMountedAndEnabledModOfExactlyThatName)
{
    em5::ModSystem& mods = em5::Plugin::getInstance()->getModSystem();
    // Of the three mods only FireFighters is both enabled and mounted.
    mods.addMod(3, "FireFighters", "firefighters", "/mods/firefighters");
    mods.addMod(1, "Disabled", "disabled", "/mods/disabled").setEnabled(false);
    mods.addMod(2, "Unmounted", "unmounted", "/mods/unmounted").setMounted(false);

    // The lower-case firefighters passed as the second addMod argument, a disabled mod, an
    // unmounted mod, an unknown name and the empty name all fail.
    const std::pair<const char*, bool> cases[] = {
        {"FireFighters", true}, {"firefighters", false}, {"Disabled", false},
        {"Unmounted", false},   {"ModName", false},      {"", false},
    };
    for (const auto& [name, active] : cases)
    {
        EXPECT_EQ(holds({"IsModActive", name}), active) << name;
    }
}

TEST_F(SessionConditionsTest, IsModActiveWithoutModsAnswersFalse)
{
    // With no mods added and no name given, the condition finds nothing.
    EXPECT_FALSE(holds({"IsModActive"}));
}

} // namespace
} // namespace conditions_testing
