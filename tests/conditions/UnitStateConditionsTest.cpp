/*
 * Tests the conditions that read the state of single entities. List filters such as CanBeTowed or
 * DoorHasState copy passing ids into an output list, HasEquipment splits units into two lists, and
 * the sensor-area conditions ask the physics world what lies inside a collision box. The list
 * filters share one table of cases, each giving the tokens of a record and two scene setups, one
 * that makes an entity pass and one that makes it fail; one test runs every case on a freshly
 * cleared map. The sensor tests use a fixture that places an area box, two persons and a car
 * around x = 100.
 */
#include "ConditionsFixture.h"

#include "em5/component/DoorComponent.h"
#include "em5/component/EquipmentComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/physics/PhysicsWorldComponent.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace conditions_testing
{
namespace
{

using Ids = std::vector<std::uint64_t>;
using SceneState = std::function<void(qsf::Entity&)>;

class UnitStateConditionsTest : public ConditionsFixture
{
protected:
    // Answers the record once as written and once negated.
    std::pair<bool, bool> holdsPlainAndNegated(const std::vector<std::string>& tokens)
    {
        // The negated record is created separately, so setting its expected flag leaves the plain
        // check alone; check returning 1 means the inverted answer holds.
        const bool plain = holds(tokens);
        const std::unique_ptr<script::Condition> negated = create(tokens);
        negated->expected = false;
        return {plain, check(*negated) == 1};
    }

    void setDoor(qsf::Entity& entity, em5::DoorComponent::DoorState state)
    {
        entity.createComponent<em5::DoorComponent>()->setDoorState(state);
    }
};

// One filter case; the test clears the map before it applies either setup.
struct ListFilterCase
{
    std::vector<std::string> tokens;
    // The entity passes in the first state and fails in the second.
    SceneState passing;
    SceneState failing;
};

// Builds the cases anew on each call; every lambda captures by value, so the setups stay usable
// after this function returns.
std::vector<ListFilterCase> listFilterCases()
{
    const auto vehicle = [](qsf::Entity& entity) { return entity.createComponent<em5::VehicleComponent>(); };
    // Returns a setup that sets the space-separated names of the playing animations; anim/wave has
    // to match a whole name, so anim/wave_long fails.
    const auto animation = [](const char* names)
    {
        return [names](qsf::Entity& entity)
        { entity.createComponent<qsf::MeshAnimationComponent>()->setPlayingAnimationsText(names); };
    };
    // The failing doors are in motion: DOOR_OPENING does not count as DOOR_OPEN, nor DOOR_CLOSING
    // as DOOR_CLOSED.
    const auto door = [](em5::DoorComponent::DoorState state)
    {
        return [state](qsf::Entity& entity)
        { entity.createComponent<em5::DoorComponent>()->setDoorState(state); };
    };
    // The failing prefab differs only in case and is registered as an asset of its own, so it
    // fails by its name and not by being missing.
    const auto prefab = [](const char* name)
    {
        return [name](qsf::Entity& entity)
        { entity.getComponent<qsf::MetadataComponent>()->setBasePrefab(qsf::AssetProxy(std::string(name))); };
    };
    // The failing burning entity is only burnable, and the failing towed vehicle and siren vehicle
    // have those flags off.
    return {
        {{"CanBeTowed", "In", "Out"},
         [vehicle](qsf::Entity& entity) { vehicle(entity)->setCanBeTowed(true); },
         [vehicle](qsf::Entity& entity) { vehicle(entity)->setCanBeTowed(false); }},
        {{"IsSirenEnabled", "In", "Out"},
         [vehicle](qsf::Entity& entity) { vehicle(entity)->setSirenEnabled(true); },
         [vehicle](qsf::Entity& entity) { vehicle(entity)->setSirenEnabled(false); }},
        {{"ObjectIsBurning", "In", "Out"},
         [](qsf::Entity& entity) { em5::EntityHelper::setUnitFlag(entity, em5::UNIT_BURNING); },
         [](qsf::Entity& entity) { em5::EntityHelper::setUnitFlag(entity, em5::UNIT_BURNABLE); }},
        // A parent id that names no entity is no parent.
        {{"HasParent", "In", "Out"},
         [](qsf::Entity& entity)
         {
             // Relies on the test adding the parent entity first after clearing the map.
             const qsf::Entity* parent = qsf::Qsf::instance()->getMainMap().getEntities().front();
             entity.createComponent<qsf::LinkComponent>()->setParentId(parent->getId());
         },
         [](qsf::Entity& entity) { entity.createComponent<qsf::LinkComponent>()->setParentId(424242); }},
        {{"IsAnimationCurrentlyPlaying", "In", "Out", "anim/wave"},
         animation("anim/idle anim/wave"),
         animation("anim/wave_long")},
        // The prefab must exist and match exactly.
        {{"HasName", "In", "demo/prefab/crate", "Out"},
         prefab("demo/prefab/crate"),
         prefab("demo/prefab/Crate")},
        {{"DoorHasState", "In", "Out", "DOOR_OPEN"},
         door(em5::DoorComponent::DOOR_OPEN),
         door(em5::DoorComponent::DOOR_OPENING)},
        {{"DoorHasState", "In", "Out", "DOOR_CLOSED"},
         door(em5::DoorComponent::DOOR_CLOSED),
         door(em5::DoorComponent::DOOR_CLOSING)},
    };
}

TEST_F(UnitStateConditionsTest, ListFiltersKeepExactlyThePassingEntities)
{
    // Both prefabs are registered under their own asset ids, so either name resolves to an
    // existing prefab.
    host().getAssetManager().addAsset(
        qsf::Asset(7, "demo/prefab/crate", "crate.json", qsf::AssetType::PREFAB));
    host().getAssetManager().addAsset(
        qsf::Asset(8, "demo/prefab/Crate", "crate2.json", qsf::AssetType::PREFAB));
    for (const ListFilterCase& c : listFilterCases())
    {
        SCOPED_TRACE(c.tokens.front() + " " + c.tokens.back());
        // Clearing makes the parent added next the first entity on the map.
        host().getMainMap().clear();
        qsf::Entity& parent = addEntity(); // the first entity, the parent of HasParent
        qsf::Entity& passing = addEntity();
        qsf::Entity& failing = addEntity();
        const std::uint64_t bare = addEntity().getId();
        c.passing(passing);
        c.failing(failing);
        // The input mixes the parent, the passing entity, an id with no entity, the failing one
        // and a bare one; Out starts with bare, so a result of only the passing id shows the
        // output is replaced, not appended to.
        setList("In", {parent.getId(), passing.getId(), 424242, failing.getId(), bare});
        setList("Out", {bare});

        // One entity passes, so the plain record holds and the negated one does not.
        EXPECT_EQ(holdsPlainAndNegated(c.tokens), std::make_pair(true, false));
        EXPECT_EQ(list("Out"), Ids{passing.getId()});

        // Only failing entities: the output ends empty, and the negated form holds.
        setList("In", {failing.getId(), bare});
        EXPECT_EQ(holdsPlainAndNegated(c.tokens), std::make_pair(false, true));
        EXPECT_TRUE(list("Out").empty());

        // Input and output the same list: it keeps only the passing entities.
        setList("In", {failing.getId(), passing.getId(), bare});
        // Replacing Out with In makes input and output the same list.
        std::vector<std::string> inPlace = c.tokens;
        std::replace(inPlace.begin(), inPlace.end(), std::string("Out"), std::string("In"));
        EXPECT_TRUE(holds(inPlace));
        EXPECT_EQ(list("In"), Ids{passing.getId()});
    }
    // No case may write a log line, not even for the id with no entity.
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(UnitStateConditionsTest, DoorHasStateReadsAStringVariableAndComparesCaseSensitively)
{
    qsf::Entity& open = addEntity();
    setDoor(open, em5::DoorComponent::DOOR_OPEN);
    qsf::Entity& closing = addEntity();
    setDoor(closing, em5::DoorComponent::DOOR_CLOSING);
    setList("Doors", {open.getId(), closing.getId()});

    handler.SetStringVariable("Wanted", "DOOR_CLOSING");
    // The state name comes from the string variable Wanted, so changing the variable changes which
    // door passes.
    EXPECT_TRUE(holds({"DoorHasState", "Doors", "Out", "svar(Wanted"}));
    EXPECT_EQ(list("Out"), Ids{closing.getId()});
    handler.SetStringVariable("Wanted", "DOOR_OPEN");
    EXPECT_TRUE(holds({"DoorHasState", "Doors", "Out", "svar(Wanted"}));
    EXPECT_EQ(list("Out"), Ids{open.getId()});

    // Lower case, a trailing blank, a partial name and a number all match no state, so each check
    // fails and empties Out.
    for (const char* text : {"door_open", "DOOR_OPEN ", "OPEN", "2"})
    {
        EXPECT_FALSE(holds({"DoorHasState", "Doors", "Out", text})) << text;
        EXPECT_TRUE(list("Out").empty()) << text;
    }
}

TEST_F(UnitStateConditionsTest, HasEquipmentSortsUnitsByTheEquipmentInTheirHands)
{
    // The equipment is a child entity linked to the unit, not a component on the unit itself.
    const auto unitHolding = [this](const char* equipment)
    {
        qsf::Entity& unit = addEntity();
        qsf::Entity& held = addEntity();
        held.createComponent<em5::EquipmentComponent>()->setEquipmentName(equipment);
        held.createComponent<qsf::LinkComponent>()->setParentId(unit.getId());
        return unit.getId();
    };
    const std::uint64_t withHose = unitHolding("hose");
    const std::uint64_t withAxe = unitHolding("axe");
    const std::uint64_t emptyHanded = addEntity().getId();
    setList("Units", {emptyHanded, 424242, withHose, withAxe});

    // With no output names the units with the equipment go to no_list1 and the rest to no_list2;
    // 424242 goes to neither.
    EXPECT_TRUE(holds({"HasEquipment", "Units", "hose"}));
    EXPECT_EQ(list("no_list1"), Ids{withHose});
    EXPECT_EQ(list("no_list2"), (Ids{emptyHanded, withAxe}));

    // Hose with a capital letter matches no equipment, so With stays empty, every existing unit
    // goes to Without and the condition fails.
    EXPECT_FALSE(holds({"HasEquipment", "Units", "Hose", "With", "Without"}));
    EXPECT_TRUE(list("With").empty());
    EXPECT_EQ(list("Without"), (Ids{emptyHanded, withHose, withAxe}));

    // One list for both outputs ends with every existing entity of the input.
    EXPECT_TRUE(holds({"HasEquipment", "Units", "axe", "Both", "Both"}));
    // The order follows the input: emptyHanded, withHose, then withAxe.
    EXPECT_EQ(list("Both"), (Ids{emptyHanded, withHose, withAxe}));
}

class SensorAreaTest : public UnitStateConditionsTest
{
protected:
    SensorAreaTest()
    {
        // The sensor queries need the physics world on the core entity.
        host()
            .getMainMap()
            .createEntityWithId(qsf::Map::CORE_ENTITY_ID)
            ->createComponent<qsf::PhysicsWorldComponent>();
        area = &addEntity(glm::vec3(100.0f, 0.0f, 0.0f));
        // Half extents 10 5 10 around x 100 span x 90 to 110 and z -10 to 10, so the person at
        // (95, 0, 5) and the car at (108, 0, -8) lie inside while outside at x 120 does not.
        area->createComponent<qsf::BulletCollisionComponent>()->setHalfExtentsText("10 5 10");
        person = addPerson(glm::vec3(95.0f, 0.0f, 5.0f));
        car = addEntity(glm::vec3(108.0f, 0.0f, -8.0f)).getId();
        outside = addPerson(glm::vec3(120.0f, 0.0f, 0.0f));
        // 424242 names no area entity.
        setList("Areas", {area->getId(), 424242});
    }

    std::uint64_t addPerson(const glm::vec3& position)
    {
        qsf::Entity& entity = addEntity(position);
        entity.createComponent<em5::PersonComponent>();
        return entity.getId();
    }

    qsf::Entity* area = nullptr;
    std::uint64_t person = 0;
    std::uint64_t car = 0;
    std::uint64_t outside = 0;
};

TEST_F(SensorAreaTest, IsAnyEntityInSensorAreaReportsCollidingEntitiesWithTheComponent)
{
    // With only the area list, the defaults find the person but not the car and write into
    // EntityListOut.
    EXPECT_TRUE(holds({"IsAnyEntityInSensorArea", "Areas"}));
    EXPECT_EQ(list("EntityListOut"), Ids{person});
    // Both the person and the car are found by the transform name; the car has no vehicle
    // component, so the last check finds nothing and empties Out.
    EXPECT_TRUE(holds({"IsAnyEntityInSensorArea", "Areas", "qsf::TransformComponent", "Out"}));
    EXPECT_EQ(list("Out"), (Ids{person, car}));
    EXPECT_FALSE(holds({"IsAnyEntityInSensorArea", "Areas", "em5::VehicleComponent", "Out"}));
    EXPECT_TRUE(list("Out").empty());

    // Two areas finding one entity list it once.
    qsf::Entity& second = addEntity(glm::vec3(90.0f, 0.0f, 0.0f));
    second.createComponent<qsf::BulletCollisionComponent>()->setHalfExtentsText("10 5 10");
    setList("Areas", {area->getId(), second.getId()});
    EXPECT_TRUE(holds({"IsAnyEntityInSensorArea", "Areas", "em5::PersonComponent", "Out"}));
    EXPECT_EQ(list("Out"), Ids{person});
}

TEST_F(SensorAreaTest, IsUnitInSensorAreaReportsCollidingEntitiesOfTheTargetList)
{
    setList("Targets", {outside, car});
    // Only targets inside an area are written: the car at x 108 passes, outside at x 120 does not.
    EXPECT_TRUE(holds({"IsUnitInSensorArea", "Areas", "Targets", "Out"}));
    EXPECT_EQ(list("Out"), Ids{car});
    setList("Targets", {outside});
    EXPECT_FALSE(holds({"IsUnitInSensorArea", "Areas", "Targets", "Out"}));
    EXPECT_TRUE(list("Out").empty());
}

TEST_F(SensorAreaTest, CollisionFiltersDecideWhatAnAreaFinds)
{
    // With mask 2 the area finds the group 2 body but not the group 4 body, although both lie
    // inside the box.
    area->getComponent<qsf::BulletCollisionComponent>()->setCollisionMask(2);
    qsf::Entity& inGroup2 = addEntity(glm::vec3(101.0f, 0.0f, 0.0f));
    inGroup2.createComponent<qsf::BulletCollisionComponent>()->setCollisionFilterGroup(2);
    qsf::Entity& inGroup4 = addEntity(glm::vec3(102.0f, 0.0f, 0.0f));
    inGroup4.createComponent<qsf::BulletCollisionComponent>()->setCollisionFilterGroup(4);
    setList("Targets", {inGroup2.getId(), inGroup4.getId(), person});
    EXPECT_TRUE(holds({"IsUnitInSensorArea", "Areas", "Targets", "Out"}));
    // Entities without a collision of their own are found by their position.
    EXPECT_EQ(list("Out"), (Ids{person, inGroup2.getId()}));
}

TEST_F(SensorAreaTest, WithoutAPhysicsWorldBothAnswerFalseAndLeaveTheirOutput)
{
    // Without the physics world both queries fail without changing Out and without any log line.
    host().getMainMap().getCoreEntity()->destroyComponentById(qsf::PhysicsWorldComponent::COMPONENT_ID);
    setList("Out", {outside});
    EXPECT_FALSE(holds({"IsAnyEntityInSensorArea", "Areas", "em5::PersonComponent", "Out"}));
    setList("Targets", {person});
    EXPECT_FALSE(holds({"IsUnitInSensorArea", "Areas", "Targets", "Out"}));
    EXPECT_EQ(list("Out"), Ids{outside});
    EXPECT_TRUE(logTexts().empty());
}

} // namespace
} // namespace conditions_testing
