/*
 * Tests the Ondine condition set. Each test builds entities, named entity lists, the selection,
 * the clock or mouse state through the fixture, then creates condition records from text tokens.
 * It checks the set's answer, what the condition writes into named lists, and which error lines it
 * logs. holdsOndine asks every record twice, once plain and once negated, so each case also checks
 * that the negated answer is the opposite one. Because of that, a missing parameter asked through
 * holdsOndine is logged twice.
 */
#include "ConditionsFixture.h"

#include "component/ScenarioCommandableComponent.h"
#include "editor/application/Application.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "gui/CommandLine.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/GroundComponents.h"
#include "qsf/component/MovableComponent.h"
#include "qsf/game/TimeOfDayComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "scenario/condition/ondine/ScenarioConditions_Ondine.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"

#include <memory>
#include <string>
#include <vector>

namespace conditions_testing
{
namespace
{

using Ids = std::vector<std::uint64_t>;
using Ondine = script::ScenarioConditions_Ondine;

// Helpers shared by the tests below, layered on the fixture's create, setList, list, idText,
// addEntity, host and handler.
class OndineConditionsTest : public ConditionsFixture
{
protected:
    // The Ondine set's answer: 1 holds, 0 does not, 2 not its name.
    std::uint32_t ask(script::Condition& record) { return checkWith<Ondine>(record); }
    // Makes the record and answers whether it holds; its negated form must answer the opposite.
    bool holdsOndine(const std::vector<std::string>& tokens)
    {
        // Two separate records are needed because the negated copy differs only in its expected
        // flag, and flipping it on a shared record would change the first answer too.
        const auto record = create(tokens);
        const auto negated = create(tokens);
        EXPECT_NE(record, nullptr) << tokens.front();
        // A null record has already failed the check above; returning here keeps the test running
        // instead of dereferencing null.
        if (record == nullptr)
        {
            return false;
        }
        negated->expected = false;
        const std::uint32_t answer = ask(*record);
        // An answer of 2 means the name fell outside this set, so a misspelled condition fails
        // here rather than reading as false.
        EXPECT_NE(answer, 2u) << tokens.front();
        // Worked case: a plain answer of 1 demands 0 from the negated record, and a plain answer
        // of 0 demands 1.
        EXPECT_EQ(ask(*negated), answer == 1 ? 0u : 1u) << tokens.front();
        return answer == 1;
    }
    std::vector<std::string> errorLines() const
    {
        std::vector<std::string> lines;
        // Reads every line the log holds, not only the newest, so the tests compare the whole
        // error history of the test against the expected list.
        for (const auto& line : qsf::Qsf::instance()->getLogSystem()->getLines())
        {
            if (line.severity == qsf::LOG_ERROR)
            {
                lines.push_back(line.text);
            }
        }
        return lines;
    }
    em5::SelectionManager& selection() { return *em5::Game::getInstance()->getSelectionManager(); }
    qsf::Entity& addUnitWithActions(const std::vector<std::string>& actionTypes)
    {
        qsf::Entity& entity = addEntity();
        auto* actions = entity.createComponent<qsf::ActionComponent>();
        for (const std::string& type : actionTypes)
        {
            // All actions share priority 100, and the tests treat the first type pushed as the
            // unit's current action, with the rest later in its plan.
            actions->pushAction(std::make_unique<qsf::Action>(qsf::StringHash(type)), 100);
        }
        return entity;
    }
    void setClock(int hours, int minutes)
    {
        // The core entity and its TimeOfDayComponent are created on the first call only. Until
        // then, IsDayTime finds no component.
        qsf::Entity* core = host().getMainMap().getCoreEntity();
        if (core == nullptr)
        {
            core = host().getMainMap().createEntityWithId(qsf::Map::CORE_ENTITY_ID);
            core->createComponent<qsf::game::TimeOfDayComponent>();
        }
        // The time is given in seconds since midnight, e.g. 9:15 becomes 9*3600 + 15*60 = 33300.
        core->getComponent<qsf::game::TimeOfDayComponent>()->setTime(
            qsf::Time::fromSeconds(hours * 3600.0 + minutes * 60.0));
    }
};

TEST_F(OndineConditionsTest, IsDayTimeBoundsHoursAndMinutesEachOnTheirOwn)
{
    // No clock has been set yet, so the condition answers false and logs once per ask. holdsOndine
    // asks twice, hence two identical lines.
    EXPECT_FALSE(holdsOndine({"IsDayTime"}));
    EXPECT_EQ(errorLines(),
              (std::vector<std::string>(2, "IsDayTimeCondition::TimeOfDayComponent was not found")));

    struct Case
    {
        int hours;
        int minutes;
        std::vector<std::string> tokens;
        bool holds;
    };
    // Parameters are MinHour, MaxHour, MinMinute, MaxMinute.
    const Case cases[] = {
        {0, 0, {"IsDayTime"}, true},
        {23, 59, {"IsDayTime"}, true},
        {8, 45, {"IsDayTime", "8", "9", "0", "30"}, false},
        {9, 15, {"IsDayTime", "8", "9", "0", "30"}, true},
        {8, 0, {"IsDayTime", "8", "9", "0", "30"}, true},
        {10, 0, {"IsDayTime", "8", "9", "0", "30"}, false},
        {7, 59, {"IsDayTime", "8", "9"}, false},
    };
    // Hours and minutes are checked separately. At 8:45 the hour lies within 8..9, but 45 exceeds
    // MaxMinute 30, so it fails. At 10:00 the minute passes but the hour fails. The bare form
    // holds around the clock.
    for (const Case& testCase : cases)
    {
        setClock(testCase.hours, testCase.minutes);
        EXPECT_EQ(holdsOndine(testCase.tokens), testCase.holds) << testCase.hours << ":" << testCase.minutes;
    }
}

TEST_F(OndineConditionsTest, IsEntityExistingWantsEveryListedEntity)
{
    const std::uint64_t first = addEntity().getId();
    const std::uint64_t second = addEntity().getId();
    const std::uint64_t gone = addEntity().getId();
    // The destroyed id no longer names an entity, so any list holding it must fail.
    host().getMainMap().destroyEntityById(gone);
    setList("both", {first, second});
    setList("withGone", {first, gone, second});
    // "empty" is never set, so it holds no ids and passes vacuously. A bare id text stands in for
    // a list name.
    const std::pair<std::string, bool> cases[] = {
        {"both", true}, {"withGone", false}, {"empty", true}, {idText(first), true}, {idText(gone), false},
    };
    for (const auto& [list, answer] : cases)
    {
        EXPECT_EQ(holdsOndine({"IsEntityExisting", list}), answer) << list;
    }
}

TEST_F(OndineConditionsTest, EntityHasComponentFiltersIntoTheOutputList)
{
    qsf::Entity& moving = addEntity();
    moving.createComponent<qsf::MovableComponent>();
    const std::uint64_t plain = addEntity().getId();
    // 4711 names no entity and is never copied into an output list.
    setList("units", {moving.getId(), plain, 4711});

    EXPECT_TRUE(holdsOndine({"EntityHasComponent", "units", "qsf::MovableComponent", "found"}));
    EXPECT_EQ(list("found"), Ids{moving.getId()});
    // The output list may be the input list. Both real entities pass, 4711 is dropped, and the
    // list is overwritten with the passing ids.
    EXPECT_TRUE(holdsOndine({"EntityHasComponent", "units", "qsf::MetadataComponent", "units"}));
    EXPECT_EQ(list("units"), (Ids{moving.getId(), plain}));

    // The default names no component of the host: nothing passes, and "list_out" is emptied.
    setList("list_out", {plain});
    EXPECT_FALSE(holdsOndine({"EntityHasComponent", "units"}));
    EXPECT_EQ(list("list_out"), Ids{});
    EXPECT_TRUE(errorLines().empty());
}

TEST_F(OndineConditionsTest, IsActionInPlanAndIsCurrentActionCountEveryUnit)
{
    const std::uint64_t walking = addUnitWithActions({"em5::MoveAction", "em5::TurnToAction"}).getId();
    const std::uint64_t turning = addUnitWithActions({"em5::TurnToAction", "em5::MoveAction"}).getId();
    // One unit whose plan holds MoveAction twice, used to show that matches are counted rather
    // than units.
    const std::uint64_t twice = addUnitWithActions({"em5::MoveAction", "em5::MoveAction"}).getId();
    const std::uint64_t idle = addEntity().getId();
    setList("pair", {walking, turning});
    setList("withIdle", {walking, idle});
    setList("twiceAndIdle", {twice, idle});
    struct Case
    {
        std::string condition;
        std::string list;
        std::string action;
        bool holds;
    };
    const Case cases[] = {
        {"IsActionInPlan", "pair", "em5::MoveAction", true},
        {"IsCurrentAction", "pair", "em5::MoveAction", false},
        {"IsCurrentAction", idText(walking), "em5::MoveAction", true},
        {"IsActionInPlan", "pair", "em5::GetEquipmentAction", false},
        // A unit without an action component makes the answer false...
        {"IsActionInPlan", "withIdle", "em5::MoveAction", false},
        {"IsCurrentAction", "withIdle", "em5::MoveAction", false},
        // ... unless another unit's plan holds the action twice: matches are counted.
        {"IsActionInPlan", "twiceAndIdle", "em5::MoveAction", true},
        {"IsActionInPlan", "empty", "em5::MoveAction", true},
    };
    // With "twiceAndIdle", the two matches from one unit equal the list's two entries, so the
    // check holds even though the idle unit matches nothing.
    for (const Case& testCase : cases)
    {
        EXPECT_EQ(holdsOndine({testCase.condition, testCase.list, testCase.action}), testCase.holds)
            << testCase.condition << " " << testCase.list << " " << testCase.action;
    }
    EXPECT_TRUE(errorLines().empty());
}

TEST_F(OndineConditionsTest, IsActionInPlanAndIsCurrentActionWithDefaultsLogWhatIsMissing)
{
    const std::uint64_t unit = addUnitWithActions({"em5::MoveAction"}).getId();
    // Without a list the condition answers false and logs only the missing list. The missing
    // action is reported only once a list is given.
    EXPECT_EQ(ask(*create({"IsActionInPlan"})), 0u);
    EXPECT_EQ(ask(*create({"IsCurrentAction"})), 0u);
    // Without an action every unit fails, and only an empty list holds.
    EXPECT_EQ(ask(*create({"IsCurrentAction", idText(unit)})), 0u);
    // The empty list holds even though the action is missing, because no unit has to match.
    EXPECT_EQ(ask(*create({"IsActionInPlan", "empty"})), 1u);
    // Each ask logs one line. The two Action lines come only from the asks that named a list, in
    // the order those asks ran.
    EXPECT_EQ(errorLines(), (std::vector<std::string>{"IsActionInPlanCondition::EntityList was not found",
                                                      "IsCurrentActionCondition::EntityList was not found",
                                                      "IsCurrentActionCondition::Action was not found",
                                                      "IsActionInPlanCondition::Action was not found"}));
}

TEST_F(OndineConditionsTest, IsVehicleMovingWantsEveryListedUnitMoving)
{
    qsf::Entity& driving = addEntity();
    driving.createComponent<qsf::MovableComponent>()->setMoving(true);
    qsf::Entity& parked = addEntity();
    parked.createComponent<qsf::MovableComponent>();
    setList("driving", {driving.getId()});
    setList("both", {driving.getId(), parked.getId()});
    // The second entity has no MovableComponent, which fails the whole list even though the first
    // unit drives.
    setList("withoutMovable", {driving.getId(), addEntity().getId()});
    const std::pair<std::string, bool> cases[] = {
        {"driving", true},
        {"both", false},
        {"withoutMovable", false},
        {"empty", true},
    };
    for (const auto& [list, answer] : cases)
    {
        EXPECT_EQ(holdsOndine({"IsVehicleMoving", list}), answer) << list;
    }
    EXPECT_TRUE(errorLines().empty());

    // Left at "no_list": logged, and true while no list of that name holds ids.
    const auto record = create({"IsVehicleMoving"});
    // The same record is asked twice. Once "no_list" holds a moving unit's id, the default answers
    // false, so it does not behave like an ordinary named list. Each ask logs once.
    EXPECT_EQ(ask(*record), 1u);
    setList("no_list", {driving.getId()});
    EXPECT_EQ(ask(*record), 0u);
    EXPECT_EQ(errorLines(),
              (std::vector<std::string>(2, "IsVehicleMovingCondition::EntityList was not found")));
}

TEST_F(OndineConditionsTest, IsScenarioActiveLooksForTheRecordsPath)
{
    // Before any MapScriptManager exists, no path can match.
    EXPECT_FALSE(holdsOndine({"IsScenarioActive", "/mods/demo/harbour.txt"}));
    script::MapScriptManager manager(false);
    auto* record = new script::MapScript();
    record->fullPath = "/mods/demo/harbour.txt";
    manager.mapScripts.push_back(record);
    // "svar(file" reads the string variable "file" through the handler, so it resolves to the
    // stored path.
    handler.SetStringVariable("file", "/mods/demo/harbour.txt");
    const std::pair<std::string, bool> cases[] = {
        // Whether the record's script runs does not matter.
        {"/mods/demo/harbour.txt", true},
        {"svar(file", true},
        {"harbour.txt", false},
        {"/mods/demo/Harbour.txt", false},
    };
    for (const auto& [file, answer] : cases)
    {
        // Matching needs the full path with the same case: a bare file name or a different capital
        // letter fails.
        EXPECT_EQ(holdsOndine({"IsScenarioActive", file}), answer) << file;
    }
    EXPECT_TRUE(errorLines().empty());
    // With no file given, the condition answers false and logs the missing parameter.
    EXPECT_EQ(ask(*create({"IsScenarioActive"})), 0u);
    EXPECT_EQ(errorLines().back(), "IsScenarioActiveCondition::ScenarioFile was not found");
}

TEST_F(OndineConditionsTest, HasSelectionMouseClickCommandListsEverySelectedUnit)
{
    qsf::Entity& plain = addEntity();
    plain.createComponent<script::ScenarioCommandableComponent>();
    qsf::Entity& chopper = addEntity();
    chopper.createComponent<script::ScenarioCommandableComponent>()->mouseClickCommands = {"Chop"};
    selection().addIdToSelection(plain.getId());
    selection().addIdToSelection(chopper.getId());
    // 4711 names no entity and never appears in an output list.
    selection().addIdToSelection(4711);

    // The condition holds because one selected unit offers "Chop". The output then lists every
    // selected unit that has a ScenarioCommandableComponent, including plain, which offers no
    // commands.
    EXPECT_TRUE(holdsOndine({"HasSelectionMouseClickCommand", "Chop", "MyList"}));
    EXPECT_EQ(list("MyList"), (Ids{plain.getId(), chopper.getId()}));
    setList("other", {1});
    EXPECT_FALSE(holdsOndine({"HasSelectionMouseClickCommand", "Dig", "other"}));
    // A false answer leaves the output list as it was.
    EXPECT_EQ(list("other"), Ids{1});
    EXPECT_TRUE(holdsOndine({"HasSelectionMouseClickCommand", "Chop"}));
    EXPECT_TRUE(errorLines().empty());

    selection().removeIdFromSelection(chopper.getId());
    // Once the only unit offering "Chop" leaves the selection, nothing holds.
    EXPECT_FALSE(holdsOndine({"HasSelectionMouseClickCommand", "Chop", "MyList"}));
    EXPECT_EQ(ask(*create({"HasSelectionMouseClickCommand"})), 0u);
    EXPECT_EQ(errorLines().back(), "HasSelectionMouseClickCommandCondition::Command was not found");
}

TEST_F(OndineConditionsTest, OnMousePressedWatchesItsButtonAndAnswersOncePerPress)
{
    struct Case
    {
        std::string written;
        std::string kept;
        std::uint64_t buttonIndex;
    };
    // "Right" and "Left" trade places, then the first button not described with the text is watched.
    const Case cases[] = {
        {"Right", "Left", 1},
        {"Left", "Right", 0},
        {"Middle", "Middle", 0},
        {"mouse", "mouse", 0},
    };
    for (const Case& testCase : cases)
    {
        const auto record = create({"OnMousePressed", testCase.written});
        // The cast exposes the parsed fields, showing how the written button name was stored.
        const auto& mouse = dynamic_cast<const script::ondine::OnMousePressedCondition&>(*record);
        EXPECT_EQ(mouse.mouseButton, testCase.kept);
        EXPECT_EQ(mouse.buttonIndex, testCase.buttonIndex) << testCase.written;
    }

    // The bare record watches button 1, so only that button is toggled below.
    qsf::InputButton& right = *host().getInputSystem().getMouse().getButtons()[1];
    const auto record = create({"OnMousePressed"});
    const bool downs[] = {false, true, true, false, true};
    // The answer is true only on a frame where the button goes from up to down. Frame 1 is a new
    // press, frame 2 is still held, frame 3 is released, and frame 4 is pressed again.
    const bool answers[] = {false, true, false, false, true};
    for (std::size_t frame = 0; frame < std::size(downs); ++frame)
    {
        right.setPressed(downs[frame]);
        EXPECT_EQ(ask(*record), answers[frame] ? 1u : 0u) << "frame " << frame;
    }
    // A button index beyond the mouse's buttons is never pressed.
    auto& beyond = dynamic_cast<script::ondine::OnMousePressedCondition&>(*record);
    // Index 3 lies past the mouse's buttons, so it must read as not pressed rather than index out
    // of range.
    beyond.buttonIndex = 3;
    EXPECT_EQ(ask(*record), 0u);
}

TEST_F(OndineConditionsTest, IsAnyEntityUnderMouseSkipsTheGround)
{
    qsf::Entity& crate = addEntity();
    qsf::Entity& terrain = addEntity();
    terrain.createComponent<qsf::TerrainComponent>();
    qsf::Entity& street = addEntity();
    street.createComponent<qsf::StreetSectionComponent>();
    qsf::MapGeometry& geometry = host().getMainMap().getGeometry();
    geometry.setEntityAtPixel(100, 200, crate.getId());
    geometry.setEntityAtPixel(300, 200, terrain.getId());
    // Pixels map to a plain entity, terrain and street, while x = 700 maps to nothing.
    geometry.setEntityAtPixel(500, 200, street.getId());
    struct Case
    {
        float x;
        std::vector<std::string> tokens;
        bool holds;
        Ids listed;
    };
    const Case cases[] = {
        {100, {"IsAnyEntityUnderMouse", "under"}, true, {crate.getId()}},
        {100, {"IsAnyEntityUnderMouse", "under", "false"}, true, {7, crate.getId()}},
        {300, {"IsAnyEntityUnderMouse", "under"}, false, {}},
        {500, {"IsAnyEntityUnderMouse", "under", "false"}, false, {7}},
        {700, {"IsAnyEntityUnderMouse", "under"}, false, {}},
    };
    for (const Case& testCase : cases)
    {
        host().getInputSystem().getMouse().setPosition({testCase.x, 200.0f});
        // The list is reset before every case, since each ask may clear or extend it.
        setList("under", {7});
        const auto record = create(testCase.tokens);
        // Without a third token the list is cleared before entities are added, e.g. {7} becomes {}
        // over terrain. With "false", the old 7 is kept and the crate is appended.
        EXPECT_EQ(ask(*record), testCase.holds ? 1u : 0u) << testCase.x;
        EXPECT_EQ(list("under"), testCase.listed) << testCase.x;
    }
    // Without a list name the condition answers false and logs once.
    EXPECT_EQ(ask(*create({"IsAnyEntityUnderMouse"})), 0u);
    EXPECT_EQ(errorLines(),
              (std::vector<std::string>{"IsAnyEntityUnderMouseCondition::EntityList was not found"}));

    // Not in the editor: the list is not touched.
    setList("under", {7});
    host().setMode(qsf::HostMode::EDITOR);
    EXPECT_EQ(ask(*create({"IsAnyEntityUnderMouse", "under"})), 0u);
    // In editor mode the answer is false and "under" keeps its old {7}.
    EXPECT_EQ(list("under"), Ids{7});
}

TEST_F(OndineConditionsTest, IsAnyEntitySelectedReadsTheGamesOrTheEditorsSelection)
{
    const std::uint64_t first = addEntity().getId();
    const std::uint64_t second = addEntity().getId();
    setList("held", {first});
    struct Case
    {
        Ids selected;
        std::vector<std::string> tokens;
        bool holds;
        Ids listed;
    };
    const Case cases[] = {
        {{second, 4711}, {"IsAnyEntitySelected", "picked"}, true, {second}},
        {{}, {"IsAnyEntitySelected", "picked"}, false, {}},
        // Entries the list held before count as well.
        {{}, {"IsAnyEntitySelected", "held", "false"}, true, {first}},
        {{second}, {"IsAnyEntitySelected", "held", "false"}, true, {first, second}},
    };
    for (const Case& testCase : cases)
    {
        // The selection, "picked" and "held" are reset each case so cases don't leak into each
        // other.
        selection().clearSelection();
        for (const std::uint64_t id : testCase.selected)
        {
            selection().addIdToSelection(id);
        }
        setList("picked", {first});
        // The answer is whether the list ends up non-empty. With "false", the earlier entry first
        // keeps "held" true even with nothing selected, and 4711 is skipped as it names no entity.
        EXPECT_EQ(holdsOndine(testCase.tokens), testCase.holds) << testCase.tokens[1];
        EXPECT_EQ(list(testCase.tokens[1]), testCase.listed) << testCase.tokens[1];
        setList("held", {first});
    }

    // Left at "no_list": logged, and the answer is whether that list holds ids.
    EXPECT_EQ(ask(*create({"IsAnyEntitySelected"})), 0u);
    setList("no_list", {first});
    EXPECT_EQ(ask(*create({"IsAnyEntitySelected"})), 1u);
    EXPECT_EQ(errorLines(),
              (std::vector<std::string>(2, "IsAnyEntitySelectedCondition::EntityList was not found")));

    // The editor's own selection.
    host().setMode(qsf::HostMode::EDITOR);
    // In editor mode the editor application's entity selection is read instead of the game's.
    auto& editor = dynamic_cast<qsf::editor::Application&>(*host().getApplication());
    editor.getSelectionSystem().getEntitySelectionManager().addIdToSelection(second);
    EXPECT_EQ(ask(*create({"IsAnyEntitySelected", "picked"})), 1u);
    EXPECT_EQ(list("picked"), Ids{second});
}

// The game's command bar while a test runs; deleted however the test ends.
struct CommandBar
{
    // clicked() and the destructor both go through the global gCommandLine, so the bar exists only
    // while this object lives.
    CommandBar() { script::CommandLine::CreateInstance(em5::ZavudavorEda::getInstance()->getGuiContext()); }
    ~CommandBar()
    {
        // Clearing the pointer means later asks see no command bar, the state in which
        // IsCommandButtonClicked answers false.
        delete script::gCommandLine;
        script::gCommandLine = nullptr;
    }
    std::string& clicked() { return script::gCommandLine->selectedCommand; }
};

TEST_F(OndineConditionsTest, IsCommandButtonClickedConsumesTheClickOfTheOneSelectedUnit)
{
    const std::uint64_t first = addEntity().getId();
    const std::uint64_t second = addEntity().getId();
    selection().addIdToSelection(first);
    // No command bar exists yet, so even a matching name fails.
    EXPECT_FALSE(holdsOndine({"IsCommandButtonClicked", "Chop"}));
    CommandBar bar;
    bar.clicked() = "Chop";

    EXPECT_FALSE(holdsOndine({"IsCommandButtonClicked", "Dig"}));
    // Names are compared with case, so "chop" does not match "Chop".
    EXPECT_FALSE(holdsOndine({"IsCommandButtonClicked", "chop"}));
    selection().addIdToSelection(second);
    EXPECT_FALSE(holdsOndine({"IsCommandButtonClicked", "Chop"}));
    selection().clearSelection();
    EXPECT_FALSE(holdsOndine({"IsCommandButtonClicked", "Chop"}));
    // Failed asks, whether from a wrong name, two selected units or none, leave the click in
    // place.
    EXPECT_EQ(bar.clicked(), "Chop");
    selection().addIdToSelection(second);

    handler.SetStringVariable("button", "Chop");
    const auto record = create({"IsCommandButtonClicked", "svar(button"});
    EXPECT_EQ(ask(*record), 1u);
    // A successful ask consumes the click by emptying it, so the same record answers false until
    // the button is clicked again.
    EXPECT_EQ(bar.clicked(), "");
    EXPECT_EQ(ask(*record), 0u);
    bar.clicked() = "Chop";
    EXPECT_EQ(ask(*record), 1u);

    // An empty name is logged; "noId" is an ordinary name.
    bar.clicked() = "noId";
    // An empty name answers false and logs under the IsCmdButtonClicked spelling.
    EXPECT_EQ(ask(*create({"IsCommandButtonClicked", ""})), 0u);
    EXPECT_EQ(errorLines(),
              (std::vector<std::string>{"IsCmdButtonClickedCondition::CmdButtonId was not found"}));
    // With no name given the condition matches the click "noId", so its default is not the empty
    // name.
    EXPECT_EQ(ask(*create({"IsCommandButtonClicked"})), 1u);
}

TEST_F(OndineConditionsTest, IsVehicleMovingHasNeitherCategoryNorDescription)
{
    const auto record = create({"IsVehicleMoving"});
    // Both fields stay empty for this condition, while IsDayTime below carries the "Misc"
    // category.
    EXPECT_EQ(record->category, "");
    EXPECT_EQ(record->description, "");
    EXPECT_EQ(create({"IsDayTime"})->category, "Misc");
}

} // namespace
} // namespace conditions_testing
