/*
 * Tests the conditions that read a list of entity ids and write the ids that pass into a named
 * output list, as well as UnitIsSelected, which writes no list. The fixture helpers build entities
 * with a current action, unit flags or a base prefab. The derived fixtures place open houses or
 * prefab instances at fixed positions before each test. Each test fills named lists, asks holds,
 * and compares the output list and the info lines with the expected ids and messages. Ids such as
 * 424242 or 31337 name no entity and show how a condition treats a dangling id.
 */
#include "ConditionsFixture.h"

#include "component/OpenHouseComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/ActionComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace conditions_testing
{
namespace
{

using Ids = std::vector<std::uint64_t>;

class UnitListConditionsTest : public ConditionsFixture
{
protected:
    // An entity whose action plan starts with an action of that priority.
    std::uint64_t addActingEntity(std::uint32_t priority)
    {
        qsf::Entity& entity = addEntity();
        entity.createComponent<qsf::ActionComponent>()->pushAction(std::make_unique<qsf::Action>(1u),
                                                                   priority);
        return entity.getId();
    }

    std::uint64_t addUnit(std::uint32_t flags)
    {
        qsf::Entity& entity = addEntity();
        // The flags decide which squad test the unit passes; for instance UNIT_SQUAD_PERSON
        // together with UNIT_PERSON_INJURED fails them.
        entity.setUnitFlags(flags);
        return entity.getId();
    }

    std::uint64_t addPrefabInstance(const std::string& prefab, const glm::vec3& position)
    {
        qsf::Entity& entity = addEntity(position);
        // UnitsInArea compares units against this base prefab name.
        entity.getComponent<qsf::MetadataComponent>()->setBasePrefab(qsf::AssetProxy(prefab));
        return entity.getId();
    }

    // Valid only while the game holds a selection manager.
    em5::SelectionManager& selection() { return *em5::Game::getInstance()->getSelectionManager(); }
};

TEST_F(UnitListConditionsTest, CurrentActionPriorityMaximumKeepsEntitiesWithoutAHigherCurrentAction)
{
    const std::uint64_t noActionComponent = addEntity().getId();
    qsf::Entity& idle = addEntity();
    idle.createComponent<qsf::ActionComponent>();
    const std::uint64_t moving = addActingEntity(100);
    const std::uint64_t atLimit = addActingEntity(120);
    const std::uint64_t blocked = addActingEntity(200);
    // With limit 120, noActionComponent has no ActionComponent and is dropped, idle has the
    // component but no action and is kept, 424242 names no entity and is dropped, priorities 100
    // and 120 pass and 200 fails.
    setList("Units", {noActionComponent, idle.getId(), moving, 424242, atLimit, blocked});

    // Input and output are the same list: it keeps exactly the passing entities.
    EXPECT_TRUE(holds({"CurrentActionPriorityMaximum", "Units", "Units", "120"}));
    EXPECT_EQ(list("Units"), (Ids{idle.getId(), moving, atLimit}));
}

TEST_F(UnitListConditionsTest, CurrentActionPriorityMaximumReadsTheLimitFromAVariable)
{
    const std::uint64_t moving = addActingEntity(100);
    setList("Units", {moving});
    // Limit is no number, so the limit is read from the numeric variable of that name; at 99 the
    // action of priority 100 fails, at 100 it passes, so the limit is inclusive.
    handler.SetNumericVariable("Limit", 99.0f);
    EXPECT_FALSE(holds({"CurrentActionPriorityMaximum", "Units", "Out", "Limit"}));
    handler.SetNumericVariable("Limit", 100.0f);
    EXPECT_TRUE(holds({"CurrentActionPriorityMaximum", "Units", "Out", "Limit"}));
    EXPECT_EQ(list("Out"), Ids{moving});
}

TEST_F(UnitListConditionsTest, AListFilterWithAMissingInputEmptiesItsOutput)
{
    setList("Out", {addUnit(em5::UNIT_SQUAD_PERSON)});
    const std::vector<std::vector<std::string>> lines = {
        {"CurrentActionPriorityMaximum", "Missing", "Out", "500"},
        {"SquadPersonInValidState", "Missing", "Out"},
        {"SquadVehicleInValidState", "Missing", "Out"},
        {"DistanceToUnit", "Missing", "Missing", "1000", "<", "Out"},
        {"IsOpenHouse", "Missing", "Out"},
    };
    for (const auto& line : lines)
    {
        // Out is refilled before each line, so an empty Out afterwards proves that this very line
        // emptied it.
        setList("Out", {addUnit(em5::UNIT_SQUAD_PERSON)});
        EXPECT_FALSE(holds(line)) << line.front();
        EXPECT_TRUE(list("Out").empty()) << line.front();
    }
}

TEST_F(UnitListConditionsTest, SquadPersonAndSquadVehicleRunTheSamePersonTest)
{
    const std::uint64_t fit = addUnit(em5::UNIT_SQUAD_PERSON);
    const std::uint64_t injured = addUnit(em5::UNIT_SQUAD_PERSON | em5::UNIT_PERSON_INJURED);
    const std::uint64_t vehicle = addUnit(em5::UNIT_SQUAD_VEHICLE);
    const std::uint64_t civilian = addUnit(em5::UNIT_CIVIL_PERSON);
    setList("Units", {vehicle, fit, injured, civilian, 55555});

    // Both conditions keep only the fit squad person: the injured one, the vehicle, the civilian
    // and the unknown id 55555 are dropped.
    for (const char* name : {"SquadPersonInValidState", "SquadVehicleInValidState"})
    {
        EXPECT_TRUE(holds({name, "Units", "Out"})) << name;
        EXPECT_EQ(list("Out"), Ids{fit}) << name;
    }
    setList("Vehicles", {vehicle});
    // A squad vehicle on its own fails even the vehicle condition, because that condition applies
    // the person test.
    EXPECT_FALSE(holds({"SquadVehicleInValidState", "Vehicles", "Out"}));
}

TEST_F(UnitListConditionsTest, DistanceToUnitKeepsTargetsWhoseDistanceCompares)
{
    const std::uint64_t centre = addEntity(glm::vec3(1.0f, 1.0f, 1.0f)).getId();
    // Distance 5 across x and y: the height counts.
    const std::uint64_t near = addEntity(glm::vec3(4.0f, 5.0f, 1.0f)).getId();
    // far differs from the centre only in height, by 20, so it lies at distance 20.
    const std::uint64_t far = addEntity(glm::vec3(1.0f, 1.0f, 21.0f)).getId();
    setList("Targets", {far, 31337, near});
    setList("Centre", {centre});

    struct Case
    {
        const char* distance;
        const char* operatorText;
        Ids passing;
    };
    // near at distance 5 passes <= 5 but not < 5, far passes == 20 and > 5, and < 100 keeps both
    // in the order of Targets; 31337 never appears in any output.
    const Case cases[] = {{"5", "<=", {near}},
                          {"5", "<", {}},
                          {"20", "==", {far}},
                          {"5", ">", {far}},
                          {"100", "<", {far, near}}};
    for (const Case& c : cases)
    {
        // The condition holds exactly when at least one target passes.
        EXPECT_EQ(holds({"DistanceToUnit", "Centre", "Targets", c.distance, c.operatorText, "Out"}),
                  !c.passing.empty())
            << c.operatorText << c.distance;
        EXPECT_EQ(list("Out"), c.passing) << c.operatorText << c.distance;
    }
}

TEST_F(UnitListConditionsTest, DistanceToUnitWithoutACentreAnswersFalseWithAnEmptyOutput)
{
    const std::uint64_t target = addEntity().getId();
    // A centre list that does not exist and a centre id with no entity behind it both give false
    // and empty the output.
    for (const std::string& centre : {std::string("NoCentreList"), std::string("777")})
    {
        setList("Out", {target});
        EXPECT_FALSE(holds({"DistanceToUnit", centre, idText(target), "1000", "<", "Out"})) << centre;
        EXPECT_TRUE(list("Out").empty()) << centre;
    }
    // Only the first centre id counts.
    const std::uint64_t centre = addEntity(glm::vec3(0.0f, 0.0f, 50.0f)).getId();
    EXPECT_FALSE(holds({"DistanceToUnit", "778 " + idText(centre), idText(target), "1000", "<", "Out"}));
}

class IsOpenHouseTest : public UnitListConditionsTest
{
protected:
    // Id 72 sits in layer2 of the first house and in layer1 of the second; 71, 74, door 80 and
    // default layer 90 belong only to the first.
    IsOpenHouseTest()
    {
        house = &addEntity();
        auto* component = house->createComponent<script::OpenHouseComponent>();
        component->layer2 = {71, 72};
        component->layer4 = {74};
        component->doorEntityId = 80;
        component->defaultLayer = {90};
        secondHouse = &addEntity();
        secondHouse->createComponent<script::OpenHouseComponent>()->layer1 = {72};
    }

    // Kept as pointers so that tests can change a component after the constructor has set it up.
    qsf::Entity* house;
    qsf::Entity* secondHouse;
};

TEST_F(IsOpenHouseTest, WritesTheHousesThatTheIdsBelongTo)
{
    struct Case
    {
        std::string ids;
        Ids houses;
    };
    // A house's own id matches that house, repeated or mixed ids write each house once with house
    // before secondHouse, and 99 belongs to no house, so it gives false and an empty list.
    const Case cases[] = {
        {idText(house->getId()), {house->getId()}},
        {"71", {house->getId()}},
        {"74", {house->getId()}},
        {"80", {house->getId()}},
        {"90", {house->getId()}},
        {"72", {house->getId(), secondHouse->getId()}},
        {"90 71 " + idText(secondHouse->getId()), {house->getId(), secondHouse->getId()}},
        {"74 72 74 72", {house->getId(), secondHouse->getId()}},
        {"99", {}},
    };
    for (const Case& c : cases)
    {
        // The checked ids need no entity on the map.
        EXPECT_EQ(holds({"IsOpenHouse", c.ids, "Houses"}), !c.houses.empty()) << c.ids;
        EXPECT_EQ(list("Houses"), c.houses) << c.ids;
    }
}

TEST_F(IsOpenHouseTest, AnUnsetDoorMatchesNoListedId)
{
    house->getComponent<script::OpenHouseComponent>()->doorEntityId = qsf::Prototype::UNINITIALIZED_ID;
    // With the door reset, 80 no longer belongs to any house, so the condition fails.
    EXPECT_FALSE(holds({"IsOpenHouse", "80", "Houses"}));
}

TEST_F(UnitListConditionsTest, UnitIsSelectedWithAllOrAnyUnit)
{
    const std::uint64_t a = addEntity().getId();
    const std::uint64_t b = addEntity().getId();
    selection().addIdToSelection(a);
    const std::string both = idText(a) + " " + idText(b);

    // Only a is selected: by default every listed unit has to be selected, while with false any
    // one of them is enough.
    EXPECT_TRUE(holds({"UnitIsSelected", idText(a)}));
    EXPECT_FALSE(holds({"UnitIsSelected", both}));
    EXPECT_TRUE(holds({"UnitIsSelected", both, "false"}));
    EXPECT_FALSE(holds({"UnitIsSelected", idText(b), "false"}));
    selection().addIdToSelection(b);
    EXPECT_TRUE(holds({"UnitIsSelected", both}));
    // Entities that exist but are not selected write no info line.
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(UnitListConditionsTest, UnitIsSelectedWithAnEmptyListHoldsInBothModes)
{
    // With no list the default mode holds, and the any mode holds for a list name that does not
    // exist.
    EXPECT_TRUE(holds({"UnitIsSelected"}));
    EXPECT_TRUE(holds({"UnitIsSelected", "EmptyList", "false"}));
}

TEST_F(UnitListConditionsTest, UnitIsSelectedReportsAMissingEntityAndAnswersFalse)
{
    const std::uint64_t selected = addEntity().getId();
    selection().addIdToSelection(selected);
    // 9001 names no entity, so one info line is written and the answer is false even though
    // selected is in the list and any one would do.
    setList("Units", {9001, selected});
    EXPECT_FALSE(holds({"UnitIsSelected", "Units", "false"}));
    EXPECT_EQ(infoLines(),
              std::vector<std::string>{
                  "UnitIsSelected: entity with the id \"9001\" is not valid. Condition returns false"});
}

TEST_F(UnitListConditionsTest, UnitIsSelectedWithoutASelectionManagerAnswersFalse)
{
    // Without a selection manager the answer is false in game mode and in editor mode alike.
    em5::Game::getInstance()->setSelectionManagerPresent(false);
    EXPECT_FALSE(holds({"UnitIsSelected"}));
    host().setMode(qsf::HostMode::EDITOR);
    EXPECT_FALSE(holds({"UnitIsSelected"}));
}

class UnitsInAreaTest : public UnitListConditionsTest
{
protected:
    UnitsInAreaTest()
    {
        // The hydrant at the origin is the centre; the trucks lie at x 30 and x 300, the car at z
        // -40 and linkedTruck at x 10.
        centre = addPrefabInstance("em5/prefab/hydrant", glm::vec3(0.0f));
        truckNear = addPrefabInstance("em5/prefab/truck", glm::vec3(30.0f, 0.0f, 0.0f));
        truckFar = addPrefabInstance("em5/prefab/truck", glm::vec3(300.0f, 0.0f, 0.0f));
        carNear = addPrefabInstance("em5/prefab/car", glm::vec3(0.0f, 0.0f, -40.0f));
        linkedTruck = addPrefabInstance("em5/prefab/truck", glm::vec3(10.0f, 0.0f, 0.0f));
        // linkedTruck is in range but has a parent, so it is never counted.
        host()
            .getMainMap()
            .getEntityById(linkedTruck)
            ->createComponent<qsf::LinkComponent>()
            ->setParentId(carNear);
    }

    std::vector<std::string> line(const std::string& number, const std::string& range,
                                  const std::string& asset, const std::string& operatorText)
    {
        // Builds a UnitsInArea line around the hydrant that writes into Inside.
        return {"UnitsInArea", idText(centre), number, range, asset, operatorText, "Inside"};
    }

    std::uint64_t centre, truckNear, truckFar, carNear, linkedTruck;
};

TEST_F(UnitsInAreaTest, CountsUnlinkedUnitsOfTheAssetWithinRange)
{
    // Within 200 only truckNear counts, since truckFar is at 300 and linkedTruck has a parent;
    // within 1000 truckFar is a second truck, and within 20 no unlinked truck is found, so >= 2
    // fails.
    EXPECT_TRUE(holds(line("1", "200", "em5/prefab/truck", "==")));
    EXPECT_EQ(list("Inside"), Ids{truckNear});
    EXPECT_TRUE(holds(line("2", "1000", "em5/prefab/truck", "==")));
    EXPECT_FALSE(holds(line("2", "20", "em5/prefab/truck", ">=")));
}

TEST_F(UnitsInAreaTest, AnEmptyAssetNameCountsEveryUnitIncludingTheCentre)
{
    // With no asset name every unlinked unit within 200 counts: the hydrant at 0, truckNear at 30
    // and carNear at 40.
    EXPECT_TRUE(holds(line("3", "200", "", "==")));
    EXPECT_EQ(list("Inside"), (Ids{centre, truckNear, carNear}));
}

TEST_F(UnitsInAreaTest, TheOutputListIsNeverEmptiedAndTheDefaultAssetNameMatchesNothing)
{
    // truckFar stays at the front of Inside, and each later find is appended after it across
    // successive checks.
    setList("Inside", {truckFar});
    // The default asset name matches no prefab, so the count 0 equals 0 and nothing is added.
    EXPECT_TRUE(holds({"UnitsInArea", idText(centre), "0", "1000", "No Asset Name Found", "==", "Inside"}));
    EXPECT_TRUE(holds(line("1", "200", "em5/prefab/car", "==")));
    EXPECT_TRUE(holds(line("1", "200", "em5/prefab/truck", "==")));
    EXPECT_EQ(list("Inside"), (Ids{truckFar, carNear, truckNear}));
}

TEST_F(UnitsInAreaTest, AMissingCentreIsReportedAndLeavesTheOutputAlone)
{
    setList("Inside", {truckFar});
    // This id has no entity; the next line has no parameters, and its default centre id is
    // reported as the largest 64-bit value.
    EXPECT_FALSE(holds({"UnitsInArea", "5555", "0", "200", "", "==", "Inside"}));
    EXPECT_FALSE(holds({"UnitsInArea"}));
    // Neither failed check touched Inside.
    EXPECT_EQ(list("Inside"), Ids{truckFar});
    EXPECT_EQ(
        infoLines(),
        (std::vector<std::string>{
            "UnitsInArea: center entity with the id \"5555\" is not valid. Condition returns false",
            "UnitsInArea: center entity with the id \"18446744073709551615\" is not valid. Condition returns "
            "false"}));
}

} // namespace
} // namespace conditions_testing
