/*
 * Drives the script command bar through a started game. The fixture switches the host to game
 * mode, builds the manager and emits GAME_STARTUP_FINISHED, after which the global
 * script::gCommandLine points at the bar. Helpers create entities with a
 * ScenarioCommandableComponent holding a command list, replace the selection, tick the
 * REALTIME_GUI_DEBUG job so the bar reacts, and read back the icon sources of visible buttons 1 to
 * 8. The tests cover the bar's life across start and shutdown, how buttons are filled, refills
 * only for a new single selection, clicks and the toggle.
 */
#include "manager/ManagerFixture.h"

#include "component/ScenarioCommandableComponent.h"
#include "gui/CommandLine.h"

#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"

#include "Rocket/Core/Element.h"

#include <string>
#include <vector>

namespace
{

// A game that has started: the manager has made the command bar and runs its selection job.
class CommandBarTest : public manager_testing::ManagerFixture
{
protected:
    // The startup message is sent only after buildManager, so the manager exists to hear it; the
    // first test checks gCommandLine right after construction.
    CommandBarTest()
    {
        host().setMode(qsf::HostMode::GAME);
        buildManager();
        host().getMessageSystem().emitMessage(
            qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
    }

    // Dereferences the global without a check, so it is usable only between game start and
    // shutdown.
    static script::CommandLine& bar() { return *script::gCommandLine; }
    // Buttons are addressed by element id: "1" to "8" for the command slots, "cmdButtons" for
    // their container and "toggle" for the show and hide switch.
    static Rocket::Core::Element& button(const std::string& id) { return *bar().findElementById(id); }
    static em5::SelectionManager& selection() { return *em5::Game::getInstance()->getSelectionManager(); }

    // The command list is moved into the component's actionBarCommands. The entity belongs to the
    // main map, so the returned reference stays usable for the whole test.
    qsf::Entity& unit(std::vector<std::string> commands)
    {
        qsf::Entity& entity = host().getMainMap().createEntity();
        entity.createComponent<script::ScenarioCommandableComponent>()->actionBarCommands =
            std::move(commands);
        return entity;
    }

    // Clears first so each call sets exactly the given selection. It then ticks 20 ms of
    // REALTIME_GUI_DEBUG, which is when the bar's selection job sees the change.
    void select(std::vector<const qsf::Entity*> entities)
    {
        selection().clearSelection();
        for (const qsf::Entity* entity : entities)
        {
            selection().addIdToSelection(entity->getId());
        }
        tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(20));
    }

    // Collects the src attribute of each visible slot in order 1 to 8 and skips hidden ones, so a
    // unit with three commands yields three paths.
    static std::vector<std::string> shownButtons()
    {
        std::vector<std::string> shown;
        for (int index = 1; index <= 8; ++index)
        {
            const Rocket::Core::Element& element = button(std::to_string(index));
            if (element.IsVisible())
            {
                shown.push_back(element.GetAttribute("src"));
            }
        }
        return shown;
    }
};

TEST_F(CommandBarTest, TheGameStartMakesTheBarHiddenAndItsEndDeletesIt)
{
    ASSERT_NE(script::gCommandLine, nullptr);
    EXPECT_TRUE(bar().isLoaded());
    EXPECT_FALSE(bar().isVisible());
    // The expected log text embeds the bar's address printed as an integer. It must appear exactly
    // once, so a second bar being created would show up here.
    EXPECT_EQ(countLogLines("new CommandLine is " + std::to_string(reinterpret_cast<std::uintptr_t>(&bar())) +
                            "with the size of 8"),
              1u);
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    EXPECT_EQ(script::gCommandLine, nullptr);
}

TEST_F(CommandBarTest, ButtonsShowTheUnitsCommandsUpToEight)
{
    struct Case
    {
        std::vector<std::string> commands;
        std::string width;
        std::size_t shown;
    };
    // The second case has ten commands, but only the first eight become buttons. Widths are
    // compared as the exact style strings the bar writes.
    const Case cases[] = {
        {{"Extinguish", "Rescue", "Heal"}, "231px", 3},
        {{"c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"}, "770px", 8},
    };
    for (const Case& c : cases)
    {
        select({&unit(c.commands)});
        EXPECT_TRUE(bar().isVisible());
        EXPECT_EQ(button("cmdButtons").GetProperty("width"), c.width);
        std::vector<std::string> expected;
        for (std::size_t index = 0; index < c.shown; ++index)
        {
            // Each visible slot's icon path is the command name between the action bar icon folder
            // and the .dds extension.
            expected.push_back("../asset/icons_actionbar/" + c.commands[index] + ".dds");
        }
        EXPECT_EQ(shownButtons(), expected);
    }
}

TEST_F(CommandBarTest, TheSelectionJobRefillsTheBarOnlyForANewlySelectedUnit)
{
    qsf::Entity& first = unit({"Extinguish"});
    qsf::Entity& second = unit({"Rescue", "Heal"});
    qsf::Entity& plain = host().getMainMap().createEntity();
    struct Step
    {
        std::vector<const qsf::Entity*> selected;
        bool visible;
        std::size_t refills;
    };
    // Refill counts are cumulative "Update Buttons" log lines. Reselecting the same single unit
    // adds none and a different unit adds one. Two units, an entity without the component, or an
    // empty selection hide the bar without a refill. Selecting first again after the pair counts
    // as new, giving 4.
    const Step steps[] = {
        {{&first}, true, 1},           {{&first}, true, 1}, {{&second}, true, 2}, {{&first}, true, 3},
        {{&first, &second}, false, 3}, {{&first}, true, 4}, {{&plain}, false, 4}, {{}, false, 4},
    };
    for (const Step& step : steps)
    {
        select(step.selected);
        EXPECT_EQ(bar().isVisible(), step.visible) << step.selected.size();
        EXPECT_EQ(countLogLines("Update Buttons"), step.refills);
    }
    // A unit without bar commands leaves the bar as it was.
    select({&first});
    // An entity whose command list is empty counts as a unit without bar commands, so the bar
    // stays visible from the previous selection.
    select({&unit({})});
    EXPECT_TRUE(bar().isVisible());
}

TEST_F(CommandBarTest, AClickRecordsTheCommandOfTheSelectedUnit)
{
    qsf::Entity& first = unit({"Extinguish", "Rescue", "Heal"});
    qsf::Entity& second = unit({"Heal"});
    select({&first});
    // Clearing the log makes logTexts hold only what the clicks below write.
    log().clear();
    button("2").Click();
    EXPECT_EQ(bar().selectedCommand, "Rescue");
    EXPECT_EQ(logTexts(), std::vector<std::string>{"Rescue"});

    // A hidden button's click changes nothing, but is logged.
    button("5").Click();
    EXPECT_EQ(bar().selectedCommand, "Rescue");
    // The count of 2 shows that the click on hidden slot 5 logged the current command again rather
    // than a new one.
    EXPECT_EQ(countLogLines("Rescue"), 2u);

    // With two units selected a click does nothing at all.
    selection().addIdToSelection(second.getId());
    // From here the selection holds two units, and the log is emptied so any output from the click
    // would show.
    log().clear();
    button("1").Click();
    EXPECT_EQ(bar().selectedCommand, "Rescue");
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(CommandBarTest, TheToggleHidesAndShowsTheButtons)
{
    // Each toggle click appends a style string to the container's history; back() is the latest
    // one, and buttonsVisible flips along with it.
    button("toggle").Click();
    EXPECT_EQ(button("cmdButtons").GetStyleHistory().back(), "display:none;");
    EXPECT_FALSE(bar().buttonsVisible);
    button("toggle").Click();
    EXPECT_EQ(button("cmdButtons").GetStyleHistory().back(), "display:inline-block;");
    EXPECT_TRUE(bar().buttonsVisible);
}

} // namespace
