#include "testing/HostFixture.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/hint/HintHelper.h"

#include <gtest/gtest.h>

namespace
{

class NewGameTest : public host::testing::HostFixture
{
};

// What a new game forgets of the old one that the headless host never shows, so that no play
// can tell: the minimap's icons (recorded, never drawn) and the hints shown (kept only for tests).
TEST_F(NewGameTest, ForgetsTheOldGamesMinimapIconsAndShownHints)
{
    host().setMode(qsf::HostMode::GAME);
    em5::Game& game = *em5::Game::getInstance();
    game.getMiniMapIconRegistrationLogic().registerIcon(5, em5::MiniMapIconType::UNIT_VEHICLE, false);
    em5::HintHelper::showHint("Old news", 0, qsf::Time::ZERO);
    ASSERT_EQ(em5::ZavudavorEda::getInstance()->getShownHints().size(), 1u);

    host().startNewGame();

    EXPECT_TRUE(game.getMiniMapIconRegistrationLogic().getRegistrations().empty());
    EXPECT_TRUE(em5::ZavudavorEda::getInstance()->getShownHints().empty());
}

} // namespace
