#include "testing/HostFixture.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/hint/HintHelper.h"
#include "qsf/audio/AudioManager.h"
#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace
{

class NewGameTest : public host::testing::HostFixture
{
};

// What a new game forgets of the old one that no play can tell: the minimap's icons (recorded,
// never drawn), the hints shown (kept only for tests) and a sound of no entity (every sound a
// script plays has one); the cleared main map stops it.
TEST_F(NewGameTest, ForgetsTheOldGamesMinimapIconsHintsAndSoundsOfNoEntity)
{
    host().setMode(qsf::HostMode::GAME);
    em5::Game& game = *em5::Game::getInstance();
    game.getMiniMapIconRegistrationLogic().registerIcon(5, em5::MiniMapIconType::UNIT_VEHICLE, false);
    em5::HintHelper::showHint("Old news", 0, qsf::Time::ZERO);
    ASSERT_EQ(em5::ZavudavorEda::getInstance()->getShownHints().size(), 1u);
    qsf::AudioPlayback sound;
    sound.file = "audio/wind.ogg";
    sound.loop = true;
    const std::uint32_t playing = host().getAudioManager().play(sound);

    host().startNewGame();

    EXPECT_TRUE(game.getMiniMapIconRegistrationLogic().getRegistrations().empty());
    EXPECT_TRUE(em5::ZavudavorEda::getInstance()->getShownHints().empty());
    EXPECT_FALSE(host().getAudioManager().isPlaying(playing));
}

// The game's own windows are made again, each once, and the GUI context lists them as it did at
// the start.
TEST_F(NewGameTest, ListsTheGamesWindowsMadeAgainAsAtTheStart)
{
    host().setMode(qsf::HostMode::GAME);
    const auto windows = []
    {
        std::vector<std::string> names;
        for (const qsf::GuiDocument* document :
             em5::ZavudavorEda::getInstance()->getGuiContext().getDocuments())
        {
            names.push_back(document->getFileName());
        }
        return names;
    };
    const std::vector<std::string> atTheStart = windows();
    ASSERT_FALSE(atTheStart.empty());

    host().startNewGame();

    EXPECT_EQ(windows(), atTheStart);
}

} // namespace
