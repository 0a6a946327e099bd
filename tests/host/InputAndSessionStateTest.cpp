/*
 * Checks the host's input, picking and session state as game code sees it. Mouse and keyboard
 * events are queued and take effect only when the queue is processed, which also shows one line
 * per event. Escape toggles the in-game main menu only in game mode with a HUD. Picking reads
 * entity ids that the map's geometry stores per screen pixel. Further tests cover the language,
 * the saved account name, the editor's selection and the time-of-day clock's hour and minute.
 */
#include "testing/HostFixture.h"

#include "editor/application/Application.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/map/RayMapQuery.h"
#include "em5/settings/GameSettingsGroup.h"
#include "qsf/base/StringHash.h"
#include "qsf/game/TimeOfDayComponent.h"
#include "qsf/input/InputEvent.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{

using InputStateTest = host::testing::HostFixture;

TEST_F(InputStateTest, MouseHasThreeButtonsAndAWheel)
{
    const qsf::MouseDevice& mouse = host().getInputSystem().getMouse();
    std::vector<std::string> descriptions;
    // Buttons come in the order Left, Right, Middle, which the next test relies on by taking index
    // 1 as Right.
    for (const qsf::InputButton* button : mouse.getButtons())
    {
        descriptions.push_back(button->getName() + "=" + button->getDescription());
    }
    EXPECT_EQ(descriptions, (std::vector<std::string>{"Left=Left mouse button", "Right=Right mouse button",
                                                      "Middle=Middle mouse button"}));
    ASSERT_EQ(mouse.getAxes().size(), 1u);
    // The single axis is compared by address with the wheel member itself.
    EXPECT_EQ(mouse.getAxes()[0], &mouse.Wheel);
}

TEST_F(InputStateTest, QueuedMouseEventsTakeEffectWithTheFrame)
{
    qsf::InputSystem& input = host().getInputSystem();
    qsf::InputButton& right = *input.getMouse().getButtons()[1];
    input.addEventToInputQueue(new qsf::MouseButtonEvent(right, true));
    input.addEventToInputQueue(new qsf::MouseWheelEvent(120.0f));
    input.addEventToInputQueue(new qsf::MouseWheelEvent(-40.0f));
    // Nothing changes until the queue is processed.
    EXPECT_FALSE(right.isPressed());

    input.processInputQueue();
    EXPECT_TRUE(right.isPressed());
    // Wheel movements within one frame add up: 120 + (-40) = 80.
    EXPECT_EQ(input.getMouse().Wheel.getValue(), 80.0f);

    // The wheel's value is one frame's movement; buttons stay down until released.
    input.processInputQueue();
    EXPECT_TRUE(right.isPressed());
    EXPECT_EQ(input.getMouse().Wheel.getValue(), 0.0f);

    // The release takes effect on the next processing, and the shown lines list each queued event
    // in order, including both wheel moves separately.
    input.addEventToInputQueue(new qsf::MouseButtonEvent(right, false));
    input.processInputQueue();
    EXPECT_FALSE(right.isPressed());
    EXPECT_EQ(host().getShownEvents().getLines(),
              (std::vector<std::string>{"[INPUT] mouse button Right down", "[INPUT] mouse wheel 120",
                                        "[INPUT] mouse wheel -40", "[INPUT] mouse button Right up"}));
}

// As in the game, Escape opens the in-game main menu and closes it again; a key held
// down is one press.
TEST_F(InputStateTest, EscapeOpensAndClosesTheInGameMainMenuInAGame)
{
    host().setMode(qsf::HostMode::GAME);
    qsf::InputSystem& input = host().getInputSystem();
    const qsf::InputButton& escape = input.getKeyboard().Escape;
    qsf::GuiDocument& menu = *em5::ZavudavorEda::getInstance()->getIngameHud()->getIngameMainMenuWindow();
    // Queues one keyboard event per entry of downs, then processes them all as one frame.
    const auto press = [&input](const qsf::InputButton& key, std::vector<bool> downs)
    {
        for (const bool down : downs)
        {
            input.addEventToInputQueue(new qsf::KeyboardEvent(key, down, 0));
        }
        input.processInputQueue();
    };

    // Two downs in a row are one held press, so the menu opens once rather than opening and
    // closing.
    press(escape, {true, true});
    EXPECT_TRUE(menu.isVisible());
    // Pressing and releasing another key leaves the menu open.
    press(*input.getKeyboard().findButtonByName("B"), {true, false});
    EXPECT_TRUE(menu.isVisible());
    // The release ends the held press, so the next down is a new press that closes the menu.
    press(escape, {false, true});
    EXPECT_FALSE(menu.isVisible());
    const std::vector<std::string>& lines = host().getShownEvents().getLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "[GUI] ingame_main_menu.rml: shown"), lines.end());
    // The hide is the last shown line, so nothing follows the close.
    EXPECT_EQ(lines.back(), "[GUI] ingame_main_menu.rml: hidden");

    // Without a game, or without its in-game HUD, Escape opens nothing.
    for (const bool hud : {true, false})
    {
        // First GUI-only mode with a HUD, then game mode without one; in neither case may Escape
        // open the menu.
        host().setMode(hud ? qsf::HostMode::GAME_GUI_ONLY : qsf::HostMode::GAME);
        em5::ZavudavorEda::getInstance()->setIngameHudPresent(hud);
        press(escape, {false, true});
        // The guard skips the check when no HUD is returned.
        if (em5::IngameHud* ingameHud = em5::ZavudavorEda::getInstance()->getIngameHud();
            ingameHud != nullptr)
        {
            EXPECT_FALSE(ingameHud->getIngameMainMenuWindow()->isVisible());
        }
    }
}

TEST_F(InputStateTest, EntityUnderTheMouseComesFromTheNearestPixel)
{
    host().setMode(qsf::HostMode::GAME);
    qsf::Map& map = host().getMainMap();
    const std::uint64_t id = map.createEntity().getId();
    // 960,540 is the pixel at normalized 0.5,0.5 on a 1920 by 1080 screen, the same scale the
    // query at 10/1920 below uses.
    map.getGeometry().setEntityAtPixel(960, 540, id);
    map.getGeometry().setEntityAtPixel(10, 10, 999);

    // The 4 is passed through as request flags, which the query records as its last request.
    em5::RayMapQueryResponse response(4);
    EXPECT_TRUE(em5::RayMapQuery(map).getEntityUnderNormalizedMousePosition({0.5f, 0.5f}, response));
    ASSERT_NE(response.entity, nullptr);
    EXPECT_EQ(response.entity->getId(), id);
    EXPECT_EQ(em5::RayMapQuery::getLastRequest().flags, 4u);

    // Ignoring the id under that pixel makes the same query miss.
    const std::set<std::uint64_t> ignored{id};
    em5::RayMapQueryResponse none(4);
    EXPECT_FALSE(em5::RayMapQuery(map).getEntityUnderNormalizedMousePosition({0.5f, 0.5f}, none, &ignored));
    // A pixel naming an entity the map does not hold hits nothing.
    EXPECT_FALSE(em5::RayMapQuery(map).getEntityUnderNormalizedMousePosition(
        {10.0f / 1920.0f, 10.0f / 1080.0f}, none));
    // A miss leaves the response's entity null.
    EXPECT_EQ(none.entity, nullptr);

    // Without the game's window there is nothing to pick through.
    host().setMode(qsf::HostMode::EDITOR);
    EXPECT_FALSE(em5::RayMapQuery(map).getEntityUnderNormalizedMousePosition({0.5f, 0.5f}, response));
}

TEST_F(InputStateTest, SessionFactsAScriptCanAskFor)
{
    // The language starts as EN, and setLanguage replaces it.
    EXPECT_EQ(host().getLocalizationSystem().getLanguage(), "EN");
    host().getLocalizationSystem().setLanguage("DE");
    EXPECT_EQ(host().getLocalizationSystem().getLanguage(), "DE");

    // The settings group is looked up by the hash of its class name and must cast to the game
    // settings type.
    auto* settings = dynamic_cast<em5::GameSettingsGroup*>(
        host().getSettingsGroupManager().getPluginableById(qsf::StringHash("em5::GameSettingsGroup")));
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->getSavedAccountname(), "Player");

    // The editor's application has an entity selection; a game's application is no editor.
    auto* editor = dynamic_cast<qsf::editor::Application*>(host().getApplication());
    ASSERT_NE(editor, nullptr);
    // The selection accepts id 7 although no entity 7 was created here; the set counts ids.
    editor->getSelectionSystem().getEntitySelectionManager().addIdToSelection(7);
    EXPECT_EQ(editor->getSelectionSystem().getEntitySelectionManager().getSelectedIdSet().size(), 1u);
    // In game mode the host still has an application, but it is not an editor.
    host().setMode(qsf::HostMode::GAME);
    ASSERT_NE(host().getApplication(), nullptr);
    EXPECT_EQ(dynamic_cast<qsf::editor::Application*>(host().getApplication()), nullptr);
}

TEST_F(InputStateTest, TheClockShowsTheHourAndMinuteOfItsDay)
{
    struct Case
    {
        double seconds;
        std::uint32_t hour;
        std::uint32_t minute;
    };
    // Times wrap to one day. 25 h 1 min gives 1:01, and negative times count back from midnight,
    // so -30 s is 23:59 and -3600 s is 23:00. Seconds are dropped rather than rounded, so
    // 8:45:59.9 stays 8:45.
    const Case cases[] = {
        {0.0, 0, 0},      {8 * 3600 + 45 * 60 + 59.9, 8, 45}, {25 * 3600 + 60, 1, 1}, {-30.0, 23, 59},
        {-3600.0, 23, 0},
    };
    qsf::game::TimeOfDayComponent& clock =
        *host().getMainMap().createEntity().createComponent<qsf::game::TimeOfDayComponent>();
    for (const Case& testCase : cases)
    {
        clock.setTime(qsf::Time::fromSeconds(testCase.seconds));
        // The seconds are streamed into the message so that a failure names its case.
        EXPECT_EQ(clock.getHour(), testCase.hour) << testCase.seconds;
        EXPECT_EQ(clock.getMinute(), testCase.minute) << testCase.seconds;
    }
}

} // namespace
