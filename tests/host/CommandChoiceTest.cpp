/*
 * Checks how the game chooses and runs commands for selected units: a right click picks each
 * unit's command by priority and checks, aims it at the entity under the mouse, and may set the
 * cursor icon; the command window shows buttons of the selected units and runs the clicked one.
 * ProbeCommand answers its checks from a Setup and appends a text for each run to the fixture's
 * runs. The fixture adds commands to the host's command manager, makes units holding command ids,
 * selects them and then emits the selection-change message, and clicks by queueing mouse events.
 * Tests compare the runs and the filtered shown lines.
 */
#include "testing/HostFixture.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/command/Command.h"
#include "em5/component/CommandableComponent.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/base/StringHash.h"
#include "qsf/base/StringHashManager.h"
#include "qsf/input/InputEvent.h"

#include "Rocket/Core/Element.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

// A command whose checks answer as the test says, and which notes each run in `runs`.
class ProbeCommand : public em5::Command
{
public:
    // The field order matters: cases fill it by position, so {"Unavailable", 9, false} sets name,
    // priority and available.
    struct Setup
    {
        std::string name;
        std::uint32_t priority = 1;
        bool available = true;
        bool callerFits = true;
        bool contextFits = true;
        // Set by the context check, as the mouse-click dummy command sets its priority there.
        std::uint32_t priorityFromContext = 0;
        bool button = false;
        std::string mouseIcon = {};
    };

    // The id is the hash of the name, so two setups with the same name give the same id.
    ProbeCommand(qsf::game::CommandManager& manager, Setup setup, std::vector<std::string>& runs)
        : em5::Command(&manager, qsf::StringHash(setup.name)), mSetup(std::move(setup)), mRuns(runs)
    {
        qsf::StringHashManager::registerStringHash(mSetup.name, getId());
        mPriority = mSetup.priority;
        mIconSettings.mShowAsGuiButton = mSetup.button;
        // The command window line shows these paths, such as "Toggle_icon".
        mIconSettings.mButtonIconPath = mSetup.name + "_icon";
        mIconSettings.mMouseIconName = mSetup.mouseIcon;
    }

    bool checkAvailable() override { return mSetup.available; }
    bool checkCaller(qsf::Entity&) override { return mSetup.callerFits; }
    bool checkContext(const em5::CommandContext&) override
    {
        // Zero keeps the constructor's priority; otherwise the context check replaces it, as when
        // "Raised" goes from 1 to 7 and beats "Middle" at 3.
        if (mSetup.priorityFromContext != 0)
        {
            mPriority = mSetup.priorityFromContext;
        }
        return mSetup.contextFits;
    }
    void execute(const em5::CommandContext& context) override
    {
        // The text is the name, the caller, every caller of the command and any target, such as
        // "Moor by 1 with 1 2 at 3".
        std::string run = mSetup.name + " by " + std::to_string(context.mCaller->getId()) + " with";
        for (const qsf::Entity* caller : context.mCallers)
        {
            run += ' ';
            run += std::to_string(caller->getId());
        }
        if (context.mTargetEntity != nullptr)
        {
            run += " at ";
            run += std::to_string(context.mTargetEntity->getId());
        }
        mRuns.push_back(run + (context.mPlayerCommand ? "" : " (not the player's)"));
    }

private:
    Setup mSetup;
    // The fixture's vector, so commands must not run after the fixture is gone.
    std::vector<std::string>& mRuns;
};

// A game whose player gives commands to units with the mouse and the command window.
class CommandChoiceTest : public host::testing::HostFixture
{
protected:
    CommandChoiceTest() { host().setMode(qsf::HostMode::GAME); }

    // Returns the id under which the manager holds the command, to be given to units.
    std::uint32_t add(ProbeCommand::Setup setup)
    {
        return host()
            .getCommandManager()
            .addCommand(std::make_unique<ProbeCommand>(host().getCommandManager(), std::move(setup), runs))
            .getId();
    }

    qsf::Entity& unit(std::vector<std::uint32_t> commandIds)
    {
        qsf::Entity& entity = host().getMainMap().createEntity();
        // The ids keep the order given, and the earlier of two equal priorities wins.
        entity.createComponent<em5::CommandableComponent>()->getCommandIds() = std::move(commandIds);
        return entity;
    }

    void select(const std::vector<const qsf::Entity*>& entities)
    {
        em5::SelectionManager& selection = *em5::Game::getInstance()->getSelectionManager();
        selection.clearSelection();
        for (const qsf::Entity* entity : entities)
        {
            selection.addIdToSelection(entity->getId());
        }
        // The message is what makes listeners such as the command window take up the new
        // selection.
        host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
    }

    // Down and up again in one frame.
    void click(const std::string& buttonName)
    {
        qsf::InputSystem& input = host().getInputSystem();
        const qsf::InputButton& button = *input.getMouse().findButtonByName(buttonName);
        // Both events go into the queue before it is processed, so down and up happen in the same
        // processing.
        input.addEventToInputQueue(new qsf::MouseButtonEvent(button, true));
        input.addEventToInputQueue(new qsf::MouseButtonEvent(button, false));
        input.processInputQueue();
    }

    std::vector<std::string> commandLines()
    {
        std::vector<std::string> lines;
        for (const std::string& line : host().getShownEvents().getLines())
        {
            // Keeps the command lines and the command window's GUI lines.
            if (line.rfind("[COMMAND] ", 0) == 0 || line.rfind("[GUI] command_window", 0) == 0)
            {
                lines.push_back(line);
            }
        }
        return lines;
    }

    // Null when the command window has no element of that name.
    static Rocket::Core::Element* commandButton(const std::string& name)
    {
        return em5::ZavudavorEda::getInstance()->getIngameHud()->getCommandWindow()->findElementById(name);
    }

    std::vector<std::string> runs;
};

TEST_F(CommandChoiceTest, ARightClickRunsTheUnitsCommandOfHighestPriorityThatPassesItsChecks)
{
    using Setup = ProbeCommand::Setup;
    struct Case
    {
        const char* what;
        std::vector<Setup> commands;
        std::string run;
    };
    const std::vector<Case> cases{
        {"the highest priority", {{"Low", 1}, {"High", 5}, {"Middle", 3}}, "High"},
        {"the earlier of equal priorities", {{"First", 4}, {"Second", 4}}, "First"},
        {"only available commands", {{"Low", 1}, {"Unavailable", 9, false}}, "Low"},
        {"only commands that take the caller", {{"Low", 1}, {"Refused", 9, true, false}}, "Low"},
        {"only commands that fit the context", {{"Low", 1}, {"Unfit", 9, true, true, false}}, "Low"},
        {"the priority the context check set", {{"Middle", 3}, {"Raised", 1, true, true, true, 7}}, "Raised"},
    };
    // Each case adds its own commands and unit, and removing the commands at the end keeps one
    // case's commands out of the next.
    for (const Case& c : cases)
    {
        std::vector<std::uint32_t> ids;
        for (const Setup& setup : c.commands)
        {
            ids.push_back(add(setup));
        }
        const qsf::Entity& caller = unit(ids);
        select({&caller});
        runs.clear();
        host().getShownEvents().clear();

        click("Right");

        const std::string callerId = std::to_string(caller.getId());
        // The caller is the only selected unit, so the callers list holds it alone.
        EXPECT_EQ(runs, (std::vector<std::string>{c.run + " by " + callerId + " with " + callerId}))
            << c.what;
        EXPECT_EQ(commandLines(),
                  (std::vector<std::string>{"[COMMAND] right click: " + c.run + " by entity " + callerId}))
            << c.what;
        host().getCommandManager().removeCommands();
    }
}

TEST_F(CommandChoiceTest, EachSelectedUnitGetsItsOwnCommandAimedAtTheEntityUnderTheMouse)
{
    const std::uint32_t tow = add({"Tow", 2});
    const std::uint32_t moor = add({"Moor", 3});
    const qsf::Entity& boat = unit({tow, moor});
    const qsf::Entity& tug = unit({tow});
    const qsf::Entity& crate = host().getMainMap().createEntity();
    const qsf::RenderWindow& window = em5::ZavudavorEda::getInstance()->getRenderWindow();
    // The window's middle pixel is made to show the crate, and the mouse is put there.
    host().getMainMap().getGeometry().setEntityAtPixel(window.getWidth() / 2, window.getHeight() / 2,
                                                       crate.getId());
    host().getInputSystem().getMouse().setPosition(
        {static_cast<float>(window.getWidth()) / 2.0f, static_cast<float>(window.getHeight()) / 2.0f});
    // The crate has no CommandableComponent, so it gets no command and becomes the target.
    select({&boat, &tug, &crate});

    click("Right");
    // Other buttons give no command.
    click("Left");

    const std::string with = " with " + std::to_string(boat.getId()) + " " + std::to_string(tug.getId());
    const std::string at = " at " + std::to_string(crate.getId());
    // The boat runs Moor over Tow by priority 3 against 2, the tug has only Tow; the runs follow
    // the selection order.
    EXPECT_EQ(runs, (std::vector<std::string>{"Moor by " + std::to_string(boat.getId()) + with + at,
                                              "Tow by " + std::to_string(tug.getId()) + with + at}));
    EXPECT_EQ(commandLines(), (std::vector<std::string>{
                                  "[COMMAND] right click: Moor by entity " + std::to_string(boat.getId()) +
                                      " at entity " + std::to_string(crate.getId()),
                                  "[COMMAND] right click: Tow by entity " + std::to_string(tug.getId()) +
                                      " at entity " + std::to_string(crate.getId())}));
}

TEST_F(CommandChoiceTest, ARightClickWithoutUnitsOrWithoutAFittingCommandGivesNone)
{
    const std::uint32_t unfit = add({"Unfit", 9, true, true, false});
    // One command never fits and the other id names no added command, so the unit has nothing to
    // run.
    const qsf::Entity& idle = unit({unfit, qsf::StringHash("em5::NoSuchCommand")});
    const qsf::Entity& plain = host().getMainMap().createEntity();

    // With nothing selected, and then with a plain entity holding no commands, both clicks report
    // no unit.
    click("Right");
    select({&plain});
    click("Right");
    select({&idle});
    click("Right");

    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(commandLines(),
              (std::vector<std::string>{
                  "[COMMAND] right click: no unit selected", "[COMMAND] right click: no unit selected",
                  "[COMMAND] right click: no command for entity " + std::to_string(idle.getId())}));
}

// The cursor shows the icon of the command a right click gives, as the game shows it over the
// target; a command without one leaves the cursor as it is.
TEST_F(CommandChoiceTest, ARightClickShowsTheChosenCommandsMouseIconAsTheCursor)
{
    // Chop at priority 2 beats Wave at 1 for the woodcutter.
    const std::uint32_t chop = add({.name = "Chop", .priority = 2, .mouseIcon = "axe"});
    const std::uint32_t wave = add({.name = "Wave", .priority = 1});
    const qsf::Entity& woodcutter = unit({chop, wave});
    const qsf::Entity& greeter = unit({wave});
    const std::string cutter = std::to_string(woodcutter.getId());
    host().getShownEvents().clear();

    select({&woodcutter});
    click("Right");
    click("Right");
    select({&greeter});
    click("Right");

    std::vector<std::string> lines;
    for (const std::string& line : host().getShownEvents().getLines())
    {
        if (line.rfind("[COMMAND] ", 0) == 0 || line.rfind("[GUI] mouse cursor", 0) == 0)
        {
            lines.push_back(line);
        }
    }
    // The second click with the same icon shows no new cursor line, and Wave has no icon, so the
    // cursor stays the axe.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "[GUI] mouse cursor: icon axe", "[COMMAND] right click: Chop by entity " + cutter,
                         "[COMMAND] right click: Chop by entity " + cutter,
                         "[COMMAND] right click: Wave by entity " + std::to_string(greeter.getId())}));
    EXPECT_EQ(em5::ZavudavorEda::getInstance()->getMouseCursor(), "axe");
}

TEST_F(CommandChoiceTest, OutsideAGameARightClickIsOnlyInput)
{
    // In this mode a right click reaches only input, so only the input lines are shown.
    host().setMode(qsf::HostMode::GAME_GUI_ONLY);
    click("Right");
    EXPECT_EQ(host().getShownEvents().getLines(),
              (std::vector<std::string>{"[INPUT] mouse button Right down", "[INPUT] mouse button Right up"}));
}

TEST_F(CommandChoiceTest, TheCommandWindowShowsTheButtonsOfTheSelectedUnitsAndAClickGivesTheCommand)
{
    // Hidden is unavailable, so it gets no button; Unfit gets one though its context never fits;
    // Move has no button.
    const std::uint32_t toggle = add({.name = "Toggle", .button = true});
    const std::uint32_t hidden = add({.name = "Hidden", .available = false, .button = true});
    const std::uint32_t unfit = add({.name = "Unfit", .contextFits = false, .button = true});
    const std::uint32_t move = add({.name = "Move"});
    const qsf::Entity& house = unit({move, toggle, hidden});
    const qsf::Entity& shed = unit({unfit, toggle});
    const qsf::Entity& boat = unit({move});

    select({&house, &shed});
    EXPECT_NE(commandButton("Toggle"), nullptr);
    // Toggle runs for each selected unit that holds it, house then shed.
    commandButton("Toggle")->Click();
    // The button of a command that fits no selected unit runs nothing and shows that.
    commandButton("Unfit")->Click();
    // The same buttons again show nothing new; a unit without buttons empties the window.
    select({&shed, &house});
    select({&boat});
    EXPECT_EQ(commandButton("Toggle"), nullptr);

    const std::string both = std::to_string(house.getId()) + " " + std::to_string(shed.getId());
    EXPECT_EQ(runs,
              (std::vector<std::string>{"Toggle by " + std::to_string(house.getId()) + " with " + both,
                                        "Toggle by " + std::to_string(shed.getId()) + " with " + both}));
    // Toggle shows once though both units hold it, and Hidden and Move are left out.
    EXPECT_EQ(commandLines(),
              (std::vector<std::string>{"[GUI] command_window.rml#content: text \"Toggle_icon Unfit_icon\"",
                                        "[COMMAND] button: Toggle by entity " + std::to_string(house.getId()),
                                        "[COMMAND] button: Toggle by entity " + std::to_string(shed.getId()),
                                        "[COMMAND] button: Unfit fits no selected unit",
                                        "[GUI] command_window.rml#content: text \"\""}));
}

} // namespace
