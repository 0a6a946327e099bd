/*
 * Runs the plugin action effects through the script handler and checks what they leave behind.
 * Each test places entities, runs an effect from a token list, then inspects action plans, emitted
 * messages, audio playbacks, string variables and log lines. The fixture registers the plugin
 * actions on construction, and its helpers tick the simulation-logic job in whole seconds or 100
 * ms steps so that plans run. GetEquipmentTest switches the host to game mode and builds road
 * vehicles and helicopters that carry a hose. It drives a unit's fetch to a chosen point, changes
 * the vehicle, and looks at what the unit ends up holding.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "action/PluginActions.h"

#include "em5/action/GetEquipmentAction.h"
#include "em5/action/MoveAction.h"
#include "em5/action/TurnToAction.h"
#include "em5/component/EquipmentComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/ai/ReachObjectGoal.h"
#include "qsf/base/StringHash.h"
#include "qsf/game/InventoryComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/action/WaitAction.h"
#include "qsf/map/Map.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using effects_testing::positionOf;
using Tokens = std::vector<std::string>;

class ActionEffectsTest : public EffectsFixture
{
protected:
    // Registration has to happen before any run, or the script actions seen in the plans below
    // could not be created.
    ActionEffectsTest() { script::registerPluginActions(host().getActionRegistry()); }

    // This creates an ActionComponent when none exists, so calling it gives the entity an empty
    // plan; tests that expect no component must not call it on that entity.
    static qsf::ActionComponent& plan(qsf::Entity& entity)
    {
        return *entity.getOrCreateComponent<qsf::ActionComponent>();
    }

    // "class (priority)" of each planned action, in plan order.
    static std::vector<std::string> planOf(const qsf::Entity& entity)
    {
        std::vector<std::string> names;
        // With no ActionComponent the list stays empty, so "no plan" and "empty plan" look alike
        // here; tests that must tell them apart check getComponent directly.
        if (const auto* actions = entity.getComponent<qsf::ActionComponent>(); actions != nullptr)
        {
            for (const qsf::Action* action : actions->getPlan().getActions())
            {
                // For example "qsf::WaitAction (100)": the camp class name followed by the
                // priority in parentheses.
                names.push_back(std::string(action->campClassName()) + " (" +
                                std::to_string(action->getPriority()) + ")");
            }
        }
        return names;
    }

    static std::string id(const qsf::Entity& entity) { return std::to_string(entity.getId()); }

    // Each pass is one one-second tick of SIMULATION_LOGIC, so runPlans(15) advances fifteen
    // seconds.
    void runPlans(int seconds)
    {
        for (int i = 0; i < seconds; ++i)
        {
            tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(1.0));
        }
    }

    // "<missing>" keeps an absent variable apart from one that was set to an empty string.
    std::string stringVariable(const std::string& name)
    {
        const std::string* value = handler->FindStringVariable(name);
        return value != nullptr ? *value : "<missing>";
    }
};

// The caller list begins with 4242, which has no entity; it is skipped and the real caller still
// gets the action. The "Reach" token is resolved through the numeric variable set to 50.
TEST_F(ActionEffectsTest, UseEquipmentTargetsTheFirstExistingEntityAndSkipsMissingCallers)
{
    qsf::Entity& caller = placeEntity(0.0f);
    qsf::Entity& target = placeEntity(30.0f);
    handler->SetNumericVariable("Reach", 50.0f);

    run({"UseEquipmentAction", "4242 " + id(caller), "4243 " + id(target), "dig", "pump", "Reach", "false"});

    // Only the existing caller is planned, once, at priority 100.
    EXPECT_EQ(planOf(caller), (std::vector<std::string>{"script::UseEquipmentAction (100)"}));
    runPlans(15);
    std::vector<std::string> texts;
    // Only messages whose id is the hash of "script::UseEquipment" are counted, and their filters
    // must be the caller id followed by the target id.
    for (const auto& emitted : host().getMessageSystem().getEmittedMessages())
    {
        if (emitted.configuration.getMessageId() == qsf::StringHash("script::UseEquipment"))
        {
            EXPECT_EQ(emitted.configuration.getFilters(),
                      (std::vector<std::uint64_t>{caller.getId(), target.getId()}));
            std::string text;
            emitted.parameters.getParameter("Message", text);
            texts.push_back(text);
        }
    }
    // Fifteen seconds yield four messages, each "pump" followed by a counter that starts at 0.
    EXPECT_EQ(texts, (std::vector<std::string>{"pump0", "pump1", "pump2", "pump3"}));
}

class GetEquipmentTest : public ActionEffectsTest
{
protected:
    // The hint needs the game's GUI.
    GetEquipmentTest() { host().setMode(qsf::HostMode::GAME); }

    // The squad vehicle flag plus a one-name equipment list is the road vehicle shape the fetch
    // tests look for.
    static qsf::Entity& roadVehicle(float x, const std::string& equipment)
    {
        qsf::Entity& vehicle = placeEntity(x);
        vehicle.createComponent<em5::RoadVehicleComponent>()->setEquipmentNames({equipment});
        em5::EntityHelper::setUnitFlag(vehicle, em5::UNIT_SQUAD_VEHICLE);
        return vehicle;
    }
    // A helicopter carries the hose as "equipment/hose" in its inventory; `flying` decides whether
    // it may serve.
    static qsf::Entity& helicopter(float x, bool flying)
    {
        qsf::Entity& helicopter = placeEntity(x);
        helicopter.createComponent<em5::HelicopterComponent>()->setFlying(flying);
        helicopter.createComponent<qsf::game::InventoryComponent>()->addEquipment("equipment/hose");
        em5::EntityHelper::setUnitFlag(helicopter, em5::UNIT_SQUAD_VEHICLE);
        return helicopter;
    }
    // Counts shown event lines that contain the hint id: one is expected when a caller has no
    // vehicle, and none when vehicles are not used.
    std::size_t hints()
    {
        const auto& lines = host().getShownEvents().getLines();
        return static_cast<std::size_t>(
            std::count_if(lines.begin(), lines.end(),
                          [](const std::string& line)
                          { return line.find("ID_HINT_FIREFIGHTER_NORW") != std::string::npos; }));
    }
    // The unit fetches a hose from the vehicle 20 units away; `change` happens to the vehicle
    // after two seconds of the walk, or once the unit has begun to take the hose. What the unit
    // holds when its plan is done.
    std::string fetchHose(qsf::Entity& unit, bool changeWhileTaking, const std::function<void()>& change)
    {
        // No fifth token, so the vehicle is used and the unit walks to it first.
        run({"GetEquipment", idText({&unit}), "hose", "equipment/hose"});
        const auto taking = [&unit]()
        {
            const qsf::Action* current = plan(unit).getCurrentAction();
            return current != nullptr && current->getTypeId() == em5::GetEquipmentAction::ACTION_ID;
        };
        // In while-taking mode the loop ticks 100 ms until the take begins, capped at 100 steps
        // (10 s). Otherwise it runs exactly 20 steps, i.e. 20 × 100 ms = 2 s of walking.
        for (int step = 0; step < 100 && (changeWhileTaking ? !taking() : step < 20); ++step)
        {
            tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromMilliseconds(100));
        }
        // Confirms the change lands at the intended point: during the take, or still mid-walk.
        EXPECT_EQ(taking(), changeWhileTaking);
        change();
        // Ten more seconds must empty the plan whether the change stopped the fetch or not.
        runPlans(10);
        EXPECT_EQ(plan(unit).getPlanSize(), 0u);
        const qsf::Entity* held = em5::EntityHelper(unit).getActiveEquipmentEntity();
        return held != nullptr ? held->getComponent<em5::EquipmentComponent>()->getEquipmentName()
                               : "nothing";
    }
    static std::string takesNoHose(const qsf::Entity& unit, std::uint64_t vehicle, const std::string& why)
    {
        return "em5::GetEquipmentAction: entity " + std::to_string(unit.getId()) +
               " takes no hose: its vehicle " + std::to_string(vehicle) + " is " + why;
    }
    // The static_cast relies on the plan's last action being a GetEquipmentAction, which only
    // holds where the test has just planned one.
    static std::uint64_t vehicleOfLastAction(qsf::Entity& unit)
    {
        const auto actions = unit.getComponent<qsf::ActionComponent>()->getPlan().getActions();
        return static_cast<const em5::GetEquipmentAction*>(actions.back())->getVehicleId();
    }
};

TEST_F(GetEquipmentTest, WalksToTheVehicleTurnsAndTakesItAndStopsAtTheFirstCallerWithoutOne)
{
    qsf::Entity& vehicle = roadVehicle(0.0f, "hose");
    qsf::Entity& near = placeEntity(20.0f);
    qsf::Entity& far = placeEntity(200.0f);
    qsf::Entity& last = placeEntity(10.0f);
    // The wait already in the plan, at priority 50, shows where the new actions are placed around
    // existing work.
    plan(near).pushAction<qsf::WaitAction>(50).init(qsf::Time::fromSeconds(5.0));

    run({"GetEquipment", idText({&near, &far, &last}), "hose", "equipment/hose"});

    EXPECT_EQ(planOf(near),
              (std::vector<std::string>{"em5::MoveAction (100)", "qsf::WaitAction (50)",
                                        "em5::TurnToAction (100)", "em5::GetEquipmentAction (200)"}));
    EXPECT_EQ(vehicleOfLastAction(near), vehicle.getId());
    EXPECT_EQ(far.getComponent<qsf::ActionComponent>(), nullptr);
    EXPECT_EQ(last.getComponent<qsf::ActionComponent>(), nullptr);
    // A single hint, for `far`; `last` gets neither a plan nor a hint because processing stopped
    // at `far`.
    EXPECT_EQ(hints(), 1u);
}

// With "false" the plan is only the take, at priority 200 for "hose" with slot -1, and no hint is
// shown.
TEST_F(GetEquipmentTest, WithoutTheVehicleFlagOnlyTheEquipmentIsTaken)
{
    roadVehicle(5.0f, "hose");
    qsf::Entity& unit = placeEntity(0.0f);
    run({"GetEquipment", idText({&unit}), "hose", "equipment/hose", "false"});
    EXPECT_EQ(planOf(unit), (std::vector<std::string>{"em5::GetEquipmentAction (200)"}));
    const auto* take = static_cast<const em5::GetEquipmentAction*>(plan(unit).getCurrentAction());
    EXPECT_EQ(take->getEquipmentName(), "hose");
    EXPECT_EQ(take->getEquipmentSlot(), -1);
    EXPECT_EQ(hints(), 0u);
}

// The flying helicopter at x = 3 is nearest but does not count; the landed one, 20 away, beats the
// truck 50 away.
TEST_F(GetEquipmentTest, ALandedHelicopterWithTheEquipmentCountsWhenNearer)
{
    roadVehicle(50.0f, "hose");
    helicopter(3.0f, true);
    qsf::Entity& landed = helicopter(-20.0f, false);
    qsf::Entity& unit = placeEntity(0.0f);
    run({"GetEquipment", idText({&unit}), "hose", "equipment/hose"});
    EXPECT_EQ(vehicleOfLastAction(unit), landed.getId());
}

// The vehicle is looked up again as the unit walks, when it gets there and when it takes the
// equipment. A truck that took the destroyed one's id, elsewhere, is not the vehicle the unit
// was sent to: the unit stays where it stood.
TEST_F(GetEquipmentTest, ATruckDestroyedMeanwhileHandsOutNothing)
{
    // All four combinations: plain destruction or a reused id, each triggered on arrival or during
    // the take.
    for (const bool idTaken : {false, true})
    {
        for (const bool whileTaking : {false, true})
        {
            SCOPED_TRACE(std::string(idTaken ? "id taken, " : "") +
                         (whileTaking ? "while taking" : "on arrival"));
            log().clear();
            // A fresh truck and unit for every pass, and a cleared log, so each pass compares only
            // its own line.
            const std::uint64_t truck = roadVehicle(0.0f, "hose").getId();
            qsf::Entity& unit = placeEntity(20.0f);
            glm::vec3 standing;
            // The unit's position is recorded at the moment of destruction, and afterwards the
            // unit must not move from it.
            const auto destroy = [&]
            {
                standing = positionOf(unit);
                qsf::Map& map = host().getMainMap();
                map.destroyEntityById(truck);
                if (idTaken)
                {
                    // A new vehicle with the old id and a hose, placed at x = -45, must still hand
                    // out nothing.
                    qsf::Entity& other = *map.createEntityWithId(truck);
                    other.createComponent<qsf::TransformComponent>()->setPosition({-45.0f, 0.0f, 0.0f});
                    other.createComponent<em5::RoadVehicleComponent>()->setEquipmentNames({"hose"});
                }
            };
            EXPECT_EQ(fetchHose(unit, whileTaking, destroy), "nothing");
            EXPECT_EQ(positionOf(unit), standing);
            // Exactly one line, naming the destroyed truck's original id and "gone".
            EXPECT_EQ(logTexts(), std::vector<std::string>{takesNoHose(unit, truck, "gone")});
        }
    }
}

TEST_F(GetEquipmentTest, AHelicopterThatTookOffMeanwhileHandsOutNothing)
{
    for (const bool whileTaking : {false, true})
    {
        log().clear();
        // The helicopter starts landed at x = 0, so it is chosen and only the take-off stops the
        // fetch.
        qsf::Entity& helicopter = this->helicopter(0.0f, false);
        qsf::Entity& unit = placeEntity(20.0f);
        const auto takeOff = [&] { helicopter.getComponent<em5::HelicopterComponent>()->setFlying(true); };
        EXPECT_EQ(fetchHose(unit, whileTaking, takeOff), "nothing") << whileTaking;
        EXPECT_EQ(logTexts(), std::vector<std::string>{takesNoHose(unit, helicopter.getId(), "flying")})
            << whileTaking;
    }
}

TEST_F(GetEquipmentTest, AVehicleStillThereHandsOutTheEquipment)
{
    roadVehicle(0.0f, "hose");
    qsf::Entity& unit = placeEntity(20.0f);
    // With no change at all, the unit ends up holding the hose and nothing is logged.
    EXPECT_EQ(fetchHose(unit, true, [] {}), "hose");
    EXPECT_TRUE(logTexts().empty());
}

// Unlike the missing caller id skipped at 208, a first target id with no entity stops the effect
// entirely: none of the three gives the caller a plan.
TEST_F(ActionEffectsTest, TurnAndMoveNeedTheirFirstTargetIdToExist)
{
    qsf::Entity& caller = placeEntity(0.0f);
    qsf::Entity& target = placeEntity(10.0f);
    for (const Tokens& tokens : {Tokens{"UseEquipmentAction", id(caller), "4242"},
                                 Tokens{"TurnToAction", id(caller), "4242 " + id(target)},
                                 Tokens{"MoveToTarget", id(caller), "4242 " + id(target)}})
    {
        run(tokens);
    }
    EXPECT_EQ(caller.getComponent<qsf::ActionComponent>(), nullptr);
}

TEST_F(ActionEffectsTest, TurnToActionTurnsEachCallerToTheTarget)
{
    qsf::Entity& first = placeEntity(0.0f);
    qsf::Entity& second = placeEntity(5.0f);
    qsf::Entity& target = placeEntity(10.0f);

    // The id 4242 sits between the two callers and is skipped; "true" is expected to come back as
    // getReverse().
    run({"TurnToAction", id(first) + " 4242 " + id(second), id(target), "true"});

    for (qsf::Entity* caller : {&first, &second})
    {
        const auto* turn = dynamic_cast<const em5::TurnToAction*>(
            caller->getComponent<qsf::ActionComponent>()->getCurrentAction());
        ASSERT_NE(turn, nullptr);
        EXPECT_EQ(turn->getPriority(), 100u);
        EXPECT_EQ(turn->getTargetEntityId(), target.getId());
        EXPECT_TRUE(turn->getReverse());
        // Priority 100 and 270 degrees per second are expected because the tokens set neither.
        EXPECT_FLOAT_EQ(turn->getDegreesPerSecond(), 270.0f);
    }
}

TEST_F(ActionEffectsTest, PlayLocalSoundMakesAPlanAndPlaysWithTheNumbersRead)
{
    qsf::Entity& caller = placeEntity(0.0f);
    handler->SetNumericVariable("Loudness", 2.0f);

    // "Loudness" is resolved to 2 and the distances are read as 7 and 70. Loop is expected true,
    // the file gets ".ogg" appended, and the volume 2 × 0.6 = 1.2.
    run({"PlayLocalSoundWithCustomVolume", id(caller), "audio/horn", "false", "true", "Loudness", "7", "70"});

    EXPECT_EQ(planOf(caller), (std::vector<std::string>{"script::PlayLocalSoundWithCustomVolume (100)"}));
    runPlans(1);
    const qsf::AudioPlayback& playback = host().getAudioManager().getPlaybacks().at(0);
    EXPECT_EQ(playback.file, "audio/horn.ogg");
    EXPECT_TRUE(playback.loop);
    EXPECT_FLOAT_EQ(playback.volume, 2.0f * 0.6f);
    EXPECT_FLOAT_EQ(playback.referenceDistance, 7.0f);
    EXPECT_FLOAT_EQ(playback.maxDistance, 70.0f);
}

// Arguments are a time, a mode, a priority and an optional clear flag. 150.7 gives priority 150.
// Lowercase "insert_at_front" falls back to appending. REPLACE_WHOLE_PLAN with Importance = 300
// leaves only the new wait. With "true", a running priority of 199 is cleared by the new 200,
// while an equal 200 is kept.
TEST_F(ActionEffectsTest, TriggerWaitActionInsertsByModeAndPriorityAndClearsOnlyLessImportantPlans)
{
    struct Case
    {
        std::uint32_t runningPriority;
        Tokens arguments;
        std::vector<std::string> plan;
    };
    const std::vector<Case> cases{
        {100, {"2", "APPEND_TO_BACK", "150.7"}, {"qsf::WaitAction (100)", "qsf::WaitAction (150)"}},
        {100, {"2", "INSERT_AT_FRONT", "5"}, {"qsf::WaitAction (5)", "qsf::WaitAction (100)"}},
        {100, {"2", "insert_at_front", "5"}, {"qsf::WaitAction (100)", "qsf::WaitAction (5)"}},
        {100, {"2", "REPLACE_WHOLE_PLAN", "Importance"}, {"qsf::WaitAction (300)"}},
        {199, {"2", "APPEND_TO_BACK", "200", "true"}, {"qsf::WaitAction (200)"}},
        {200, {"2", "APPEND_TO_BACK", "200", "true"}, {"qsf::WaitAction (200)", "qsf::WaitAction (200)"}},
    };
    handler->SetNumericVariable("Importance", 300.0f);
    for (const Case& c : cases)
    {
        qsf::Entity& unit = placeEntity(0.0f);
        plan(unit).pushAction<qsf::WaitAction>(c.runningPriority).init(qsf::Time::fromSeconds(9.0));
        Tokens tokens{"TriggerWaitAction", id(unit)};
        tokens.insert(tokens.end(), c.arguments.begin(), c.arguments.end());
        SCOPED_TRACE(c.arguments[1] + " " + c.arguments[2]);
        run(tokens);
        EXPECT_EQ(planOf(unit), c.plan);
    }
}

// With Pause = 2, the wait is still planned after one second and gone after two.
TEST_F(ActionEffectsTest, TriggerWaitActionWaitsTheTimeRead)
{
    qsf::Entity& unit = placeEntity(0.0f);
    handler->SetNumericVariable("Pause", 2.0f);
    run({"TriggerWaitAction", id(unit), "Pause"});
    runPlans(1);
    EXPECT_EQ(planOf(unit).size(), 1u);
    runPlans(1);
    EXPECT_TRUE(planOf(unit).empty());
}

// The running wait has priority 250, above the new move's 120, yet the final "true" clears it. The
// move's goal must target the target entity at the GetEquipmentTargetPointProvider point, and two
// seconds bring the unit to x = 10.
TEST_F(ActionEffectsTest, MoveToTargetWalksThereAndMayClearThePlanWhateverRuns)
{
    qsf::Entity& unit = placeEntity(0.0f);
    qsf::Entity& target = placeEntity(10.0f);
    plan(unit).pushAction<qsf::WaitAction>(250).init(qsf::Time::fromSeconds(9.0));

    run({"MoveToTarget", id(unit), id(target), "APPEND_TO_BACK", "120", "false", "MOVEMENT_MODE_RUN",
         "true"});

    EXPECT_EQ(planOf(unit), (std::vector<std::string>{"em5::MoveAction (120)"}));
    const auto* move = static_cast<const em5::MoveAction*>(plan(unit).getCurrentAction());
    const auto* goal = dynamic_cast<const qsf::ai::ReachObjectGoal*>(move->getGoal());
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(goal->getTargetId(), target.getId());
    EXPECT_EQ(goal->getTargetPointId(), qsf::StringHash("em5::GetEquipmentTargetPointProvider"));
    EXPECT_EQ(move->getMovementMode(), em5::MoveAction::UNINITIALIZED_MOVEMENT_MODE);
    runPlans(2);
    EXPECT_FLOAT_EQ(positionOf(unit).x, 10.0f);
    EXPECT_TRUE(planOf(unit).empty());
}

// Each planned unit adds its id, ":  " and its actions in plan order, with no separator between
// units. `without` has no component and is left out, while `idle`'s empty plan still adds "id: ".
TEST_F(ActionEffectsTest, WriteActionPlanToStringVarJoinsThePlansOfUnitsWithOne)
{
    qsf::Entity& first = placeEntity(0.0f);
    qsf::Entity& without = placeEntity(0.0f);
    qsf::Entity& second = placeEntity(0.0f);
    qsf::Entity& idle = placeEntity(0.0f);
    plan(first).pushAction<qsf::WaitAction>(200);
    plan(first).pushAction<em5::MoveAction>(100);
    plan(second).pushAction<qsf::WaitAction>(7);
    // This gives `idle` an empty ActionComponent so that it is listed.
    plan(idle);

    run({"WriteActionPlanToStringVar", idText({&first, &without, &second, &idle}), "Plan"});
    EXPECT_EQ(stringVariable("Plan"), id(first) + ":  qsf::WaitAction (200) em5::MoveAction (100)" +
                                          id(second) + ":  qsf::WaitAction (7)" + id(idle) + ": ");

    run({"WriteActionPlanToStringVar", id(without), "Plan"});
    // Running only on the planless entity leaves the variable set but empty, not missing.
    EXPECT_EQ(stringVariable("Plan"), "");
}

// `planless` gets no ActionComponent from either push, while `unit`'s two actions go after its
// wait at priority 100 each.
TEST_F(ActionEffectsTest, PushedPropertyActionsGoOnlyToExistingPlansAndRunInTurn)
{
    qsf::Entity& unit = placeEntity(0.0f);
    qsf::Entity& planless = placeEntity(0.0f);
    plan(unit).pushAction<qsf::WaitAction>(100).init(qsf::Time::fromSeconds(1.0));

    run({"PushSetCampPropertyAction", idText({&planless, &unit}), "qsf::TransformComponent", "Position",
         "1 2 3"});
    run({"PushWaitUntilPropertyIsValueAction", idText({&planless, &unit}), "qsf::TransformComponent",
         "Position", "1 2 3"});

    EXPECT_EQ(planless.getComponent<qsf::ActionComponent>(), nullptr);
    EXPECT_EQ(planOf(unit),
              (std::vector<std::string>{"qsf::WaitAction (100)", "script::SetCampPropertyAction (100)",
                                        "script::WaitUntilPropertyIsValue (100)"}));
    // Before any tick the position is unchanged, so the property is written only when the action
    // runs. After three seconds y is 2 and the plan is empty.
    EXPECT_FLOAT_EQ(positionOf(unit).x, 0.0f);
    runPlans(3);
    EXPECT_FLOAT_EQ(positionOf(unit).y, 2.0f);
    EXPECT_TRUE(planOf(unit).empty());
    EXPECT_TRUE(infoLines().empty());
}

} // namespace
