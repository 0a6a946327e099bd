/*
 * Tests the component effects DestroyComponent, CreateComponent and AddEntityToComponentArray on a
 * towable vehicle entity and a bare entity. It also tests the open-house effects
 * SetupOpenHouseForBurning and ShowOpenHouseLayer on a two-layer house. Each fixture builds its
 * entities, effects run through the fixture's run, and the tests read back components, hidden
 * flags and log lines. A plain placed entity carries two components, so the vehicle counts three.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "component/OpenHouseComponent.h"
#include "em5/component/VehicleComponent.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/game/selection/SelectableComponent.h"
#include "qsf/physics/BulletCollisionComponent.h"

#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using Lines = std::vector<std::string>;

class ComponentEffectsTest : public EffectsFixture
{
protected:
    ComponentEffectsTest()
    {
        vehicle = &placeEntity(1.0f);
        // The towable flag lets the CreateComponent test tell a kept component from a new one.
        vehicle->createComponent<em5::VehicleComponent>()->setCanBeTowed(true);
        bare = &placeEntity(2.0f);
        // A missing entity between them is passed over.
        units = idText({vehicle}) + " 424242 " + idText({bare});
    }

    qsf::Entity* vehicle = nullptr;
    qsf::Entity* bare = nullptr;
    std::string units;
};

TEST_F(ComponentEffectsTest, DestroyComponentLogsTheNameAndDestroysItWhereItIs)
{
    handler->SetStringVariable("Kind", "em5::VehicleComponent");
    run({"DestroyComponent", units, "svar(Kind"}); // as the parser gives it
    // One info line naming the class resolved from the string variable, though two units were
    // processed.
    EXPECT_EQ(infoLines(), Lines{"em5::VehicleComponent"});
    EXPECT_EQ(vehicle->getComponent<em5::VehicleComponent>(), nullptr);
    EXPECT_NE(bare->getComponent<qsf::TransformComponent>(), nullptr);
}

TEST_F(ComponentEffectsTest, DestroyComponentRefusesTheTransformAndMetadata)
{
    // Both components are refused on each unit, yet the name and the refusal line appear once per
    // run.
    for (const std::string name : {"qsf::TransformComponent", "qsf::MetadataComponent"})
    {
        log().clear();
        run({"DestroyComponent", units, name});
        EXPECT_EQ(infoLines(), (Lines{name, "It is not possible to destroy the \"" + name + "\""}));
        EXPECT_NE(vehicle->getComponentById(qsf::StringHash(name)), nullptr) << name;
    }
}

TEST_F(ComponentEffectsTest, DestroyComponentOfAComponentNoUnitHasChangesNothingSilently)
{
    run({"DestroyComponent", units, "em5::MoveToDespawnComponent"});
    EXPECT_EQ(logTexts(), Lines{"em5::MoveToDespawnComponent"});
    // Three components: the two every placed entity has plus the vehicle component, none removed.
    EXPECT_EQ(vehicle->getComponents().size(), 3u);
}

TEST_F(ComponentEffectsTest, CreateComponentAddsItOnceAndKeepsAnExistingOne)
{
    auto* existing = vehicle->getComponent<em5::VehicleComponent>();
    run({"CreateComponent", units, "em5::VehicleComponent"});
    EXPECT_TRUE(logTexts().empty());
    // The same pointer and the towable flag show the existing component was kept, not replaced.
    EXPECT_EQ(vehicle->getComponent<em5::VehicleComponent>(), existing);
    EXPECT_TRUE(existing->getCanBeTowed());
    ASSERT_NE(bare->getComponent<em5::VehicleComponent>(), nullptr);
    // The new component on the bare entity is started on creation.
    EXPECT_TRUE(bare->getComponent<em5::VehicleComponent>()->isRunning());
    EXPECT_EQ(vehicle->getComponents().size(), 3u);
}

TEST_F(ComponentEffectsTest, CreateComponentOfAnUnknownClassLeavesTheHostsLinePerUnit)
{
    run({"CreateComponent", units, "em5::NoSuchComponent"});
    const std::string line = "qsf::Prototype: no component class is declared for the id " +
                             std::to_string(qsf::StringHash("em5::NoSuchComponent").getHash());
    // One host line for each of the two existing units; the missing id yields none.
    EXPECT_EQ(logTexts(), (Lines{line, line}));
    // The bare entity keeps only its two placed components.
    EXPECT_EQ(bare->getComponents().size(), 2u);
}

TEST_F(ComponentEffectsTest, AddEntityToComponentArrayOnlyMakesTheCallerList)
{
    run({"AddEntityToComponentArray", "Callers", "em5::VehicleComponent", "LightArray", units});
    EXPECT_TRUE(logTexts().empty());
    // Only the caller list named by the first argument appears; no component or array is touched.
    EXPECT_NE(handler->entityLists.find("Callers"), nullptr);
    EXPECT_EQ(vehicle->getComponents().size(), 3u);
}

class OpenHouseEffectsTest : public EffectsFixture
{
protected:
    OpenHouseEffectsTest()
    {
        houseEntity = &placeEntity(0.0f);
        house = houseEntity->createComponent<script::OpenHouseComponent>();
        houseEntity->createComponent<qsf::game::SelectableComponent>();
        house->numberOfLayers = 2;
        floor1 = &placeEntity(1.0f);
        floor2 = &placeEntity(2.0f);
        house->layer1 = {floor1->getId()};
        house->layer2 = {floor2->getId()};
        door = &placeEntity(3.0f);
        // The door starts with collision off and the house carries a SelectableComponent, the two
        // things burning setup changes.
        door->createComponent<qsf::BulletCollisionComponent>()->setActive(false);
        house->doorEntityId = door->getId();
    }

    qsf::Entity* houseEntity = nullptr;
    script::OpenHouseComponent* house = nullptr;
    qsf::Entity* floor1 = nullptr;
    qsf::Entity* floor2 = nullptr;
    qsf::Entity* door = nullptr;
};

TEST_F(OpenHouseEffectsTest, SetupOpenHouseForBurningFindsTheHouseOfALayerEntity)
{
    // floor2 and the house itself both lead to the same house, so setup runs on it twice, still
    // without a log line.
    const std::string twice = idText({floor2, houseEntity});
    run({"SetupOpenHouseForBurning", twice});
    EXPECT_TRUE(door->getComponent<qsf::BulletCollisionComponent>()->isActive());
    EXPECT_EQ(houseEntity->getComponent<qsf::game::SelectableComponent>(), nullptr);
    EXPECT_NE(houseEntity->getComponent<script::OpenHouseComponent>(), nullptr);
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(OpenHouseEffectsTest, SetupOpenHouseForBurningPassesOverEntitiesOfNoHouse)
{
    qsf::Entity& stranger = placeEntity(9.0f);
    stranger.createComponent<qsf::game::SelectableComponent>();
    // The door id now names no entity and the stranger belongs to no house, so nothing may change.
    house->doorEntityId = 424242;
    run({"SetupOpenHouseForBurning", idText({&stranger}) + " 424242"});
    EXPECT_NE(stranger.getComponent<qsf::game::SelectableComponent>(), nullptr);
    EXPECT_NE(houseEntity->getComponent<qsf::game::SelectableComponent>(), nullptr);
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(OpenHouseEffectsTest, ShowOpenHouseLayerSwitchesOnlyHousesThemselves)
{
    handler->SetNumericVariable("Floor", 2.0f);
    // Floor is read as the numeric variable 2; the door and floor1 are passed over because only
    // entities carrying the house component switch.
    run({"ShowOpenHouseLayer", idText({door, floor1, houseEntity}), "Floor"});
    EXPECT_EQ(house->nextFloor, 2u);
    // Floor 2 shows layer2 and hides layer1.
    EXPECT_TRUE(floor1->isHidden());
    EXPECT_FALSE(floor2->isHidden());
    EXPECT_TRUE(logTexts().empty());

    // Given only the door, nothing toggles.
    run({"ShowOpenHouseLayer", idText({door}), "1"});
    EXPECT_EQ(house->nextFloor, 2u);
}

TEST_F(OpenHouseEffectsTest, ShowOpenHouseLayerReportsAFloorTheHouseDoesNotHave)
{
    // 7.9 asks for a floor beyond the house's two layers.
    run({"ShowOpenHouseLayer", idText({houseEntity}), "7.9"});
    EXPECT_EQ(logTexts(), Lines{"OpenHouse cant access the wanted layer"});
    // Four toggles from floor 0 of a house with three positions.
    EXPECT_EQ(house->nextFloor, 1u);
}

} // namespace
