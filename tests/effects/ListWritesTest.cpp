// The conditions and effects that gather many ids write them at once: each output list
// keeps the order in which the ids were found and holds each once, and what a list
// already held stays ahead of them.
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/EquipmentComponent.h"
#include "em5/component/PersonComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Map.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/physics/PhysicsWorldComponent.h"
#include "scenario/condition/varek/ScenarioConditions_Varek.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/ScenarioConditions.h"

#include <boost/property_tree/ptree.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::placeEntity;
using Ids = std::vector<std::uint64_t>;
using Tokens = std::vector<std::string>;

// Units that hold equipment or not, persons inside two overlapping sensor areas, two
// buildings whose linked ids overlap, and a JSON tree with an id array that repeats one.
class ListWritesTest : public EffectsFixture
{
protected:
    ListWritesTest()
    {
        qsf::Map& map = host().getMainMap();
        // The core entity holds the physics world and is made before the collision areas are
        // placed.
        map.createEntityWithId(qsf::Map::CORE_ENTITY_ID)->createComponent<qsf::PhysicsWorldComponent>();
        // At x 100 and 104 with half extents of 10, the two areas overlap, so a person found by
        // both must be listed once.
        for (const float x : {100.0f, 104.0f})
        {
            qsf::Entity& area = placeEntity(x);
            area.createComponent<qsf::BulletCollisionComponent>()->setHalfExtentsText("10 5 10");
            areas.push_back(area.getId());
        }
        personA = placePerson(glm::vec3(95.0f, 0.0f, 5.0f));
        personB = placePerson(glm::vec3(102.0f, 0.0f, 0.0f));

        // Two of the three units hold a hose, and the one in the middle holds nothing.
        unitWithHose = placeEntity(500.0f).getId();
        emptyHanded = placeEntity(510.0f).getId();
        otherWithHose = placeEntity(520.0f).getId();
        hose = give(unitWithHose, "hose");
        otherHose = give(otherWithHose, "hose");
        // Given an id twice, the list holds it once.
        handler->entityLists.set("Units", {unitWithHose, emptyHanded, otherWithHose, emptyHanded});

        houseA = placeEntity(900.0f).getId();
        houseB = placeEntity(910.0f).getId();
        // The linked ids 5 6 and 6 4 share 6, so a list gathered from both buildings must hold it
        // once.
        map.getEntityById(houseA)->createComponent<em5::BuildingComponent>()->getLinkedEntityIds() = {5, 6};
        map.getEntityById(houseB)->createComponent<em5::BuildingComponent>()->getLinkedEntityIds() = {6, 4};

        boost::property_tree::ptree array;
        // The id array repeats 7, so the list read from it holds 7 5 9.
        for (const char* id : {"7", "5", "7", "9"})
        {
            boost::property_tree::ptree entry;
            entry.put_value(id);
            array.push_back({"", entry});
        }
        boost::property_tree::ptree tree;
        tree.add_child("ids", array);
        handler->SetJsonRoot("tree", tree);
    }

    std::uint64_t placePerson(const glm::vec3& position)
    {
        qsf::Entity& person = placeEntity(position);
        person.createComponent<em5::PersonComponent>();
        return person.getId();
    }

    // The id of the equipment entity now in the unit's hands.
    std::uint64_t give(std::uint64_t unit, const std::string& equipment)
    {
        qsf::Entity& held = placeEntity(0.0f);
        // The equipment becomes the unit's child through the link parent, with the description "a
        // hose".
        held.createComponent<em5::EquipmentComponent>()->setEquipmentName(equipment);
        held.getComponent<qsf::MetadataComponent>()->setDescription("a " + equipment);
        held.createComponent<qsf::LinkComponent>()->setParentId(unit);
        return held.getId();
    }

    void check(const Tokens& tokens)
    {
        // CreateCondition gives null for a name it does not know; the record is owned here and
        // freed after the check.
        const std::unique_ptr<script::Condition> record(script::ScenarioConditions::CreateCondition(tokens));
        ASSERT_NE(record, nullptr) << tokens.front();
        script::ScenarioConditions_Varek set(handler);
        // The check rules out only result 2; the lists are what the test looks at.
        EXPECT_NE(set.CheckCondition(qsf::Time::ZERO, record.get()), 2u) << tokens.front();
    }

    Ids list(const std::string& name)
    {
        const script::EntityIdList* ids = handler->entityLists.find(name);
        // A list never made reads as empty.
        return ids != nullptr ? ids->ids() : Ids{};
    }

    Ids areas;
    std::uint64_t personA = 0, personB = 0;
    std::uint64_t unitWithHose = 0, emptyHanded = 0, otherWithHose = 0, hose = 0, otherHose = 0;
    std::uint64_t houseA = 0, houseB = 0;
};

TEST_F(ListWritesTest, OutputListsKeepTheOrderFoundAndHoldEachIdOnce)
{
    // Both building ids in one token, split by a space.
    const std::string houses = std::to_string(houseA) + " " + std::to_string(houseB);
    const std::string bothAreas = std::to_string(areas[0]) + " " + std::to_string(areas[1]);
    // personB comes before personA here, yet Found holds personA first: the order comes from what
    // the areas find, not from this list.
    const std::string targets =
        std::to_string(personB) + " " + std::to_string(personA) + " " + std::to_string(unitWithHose);
    struct Case
    {
        Tokens command;
        bool condition;
        // Checked or run this many times, as frames would.
        int times;
        std::string output;
        Ids before;
        Ids after;
    };
    // For example, Lights holds 4 before. houseA adds 5 and 6, and houseB's 6 and 4 are already
    // there, giving 4 5 6.
    const std::vector<Case> cases = {
        // The output is never emptied: what it held stays first, and a second frame adds nothing.
        {{"UnitsInArea", std::to_string(unitWithHose), "1", "50", "", ">=", "Inside"},
         true,
         2,
         "Inside",
         {emptyHanded, 424242},
         {emptyHanded, 424242, unitWithHose, otherWithHose}},
        {{"HasEquipment", "Units", "hose", "With", "Without"},
         true,
         1,
         "With",
         {9},
         {unitWithHose, otherWithHose}},
        {{"HasEquipment", "Units", "hose", "With", "Without"}, true, 1, "Without", {9}, {emptyHanded}},
        // One list for both outputs holds the units in input order.
        {{"HasEquipment", "Units", "hose", "Both", "Both"},
         true,
         1,
         "Both",
         {},
         {unitWithHose, emptyHanded, otherWithHose}},
        {{"DistanceToUnit", std::to_string(unitWithHose), "Units", "15", "<", "Near"},
         true,
         1,
         "Near",
         {9},
         {unitWithHose, emptyHanded}},
        // Both areas find both persons.
        {{"IsAnyEntityInSensorArea", bothAreas, "em5::PersonComponent", "Found"},
         true,
         1,
         "Found",
         {9},
         {personA, personB}},
        {{"IsUnitInSensorArea", bothAreas, targets, "Found"}, true, 1, "Found", {9}, {personA, personB}},
        {{"GetValueFromJson", "tree", "ids", "Ids", "uint64", "true"}, false, 1, "Ids", {9}, {7, 5, 9}},
        {{"WriteArrayEntriesIntoEntityList", houses, "em5::BuildingComponent", "LinkedEntities", "false",
          "Lights"},
         false,
         1,
         "Lights",
         {4},
         {4, 5, 6}},
        {{"writeComponentPropertyToEntityList", houses, "em5::BuildingComponent", "LinkedEntities", "Lights",
          "false"},
         false,
         1,
         "Lights",
         {4},
         {4, 5, 6}},
        {{"GetEquipmentEntitesFromEntityList", "Units", "Held"}, false, 1, "Held", {9}, {hose, otherHose}},
        {{"GetEntityChildWithDescription", "Units", "Children", "hose", "false"},
         false,
         1,
         "Children",
         {otherHose},
         {otherHose, hose}},
    };
    for (const Case& testCase : cases)
    {
        // The output is set to before, so each case starts from a known list even when an earlier
        // case wrote the same name.
        handler->entityLists.set(testCase.output, testCase.before);
        for (int time = 0; time < testCase.times; ++time)
        {
            // Conditions go through check and effects through run.
            if (testCase.condition)
            {
                check(testCase.command);
            }
            else
            {
                run(testCase.command);
            }
        }
        // The message names the command and the output list that did not match.
        EXPECT_EQ(list(testCase.output), testCase.after)
            << testCase.command.front() << " " << testCase.output;
    }
}

} // namespace
