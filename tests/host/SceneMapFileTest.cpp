/*
 * Drives the map-file reader end to end: each test writes a JSON map into the fixture's temporary
 * folder, loads it into the host's main map and then inspects the resulting entities, components,
 * geometry, game order infos, shown events or log warnings. The fixture's load helper wraps
 * caller-given entity text and map members in a fixed map frame, so each case spells out only what
 * it varies. Successful loads are checked by state; refused ones by a substring or suffix of the
 * error text and an entity count of zero. Some tests switch the host mode before loading, and
 * order infos are read back from the game singleton only after a load in game mode.
 */
#include "testing/HostFixture.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/DoorComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/component/UnitSpawnPointComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/logic/FiremanLogic.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapFile.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "qsf/renderer/particles/ParticlesComponent.h"

#include <OgreBone.h>
#include <OgreSkeletonInstance.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{

// A "StartPersonnel" object of that many entries of no person each.
std::string manyCrewEntries(std::size_t entries)
{
    // Collects the comma-separated members; each key is "P" plus its index, so keys never repeat
    // and the duplicate-key check cannot be what refuses the result.
    std::string members;
    for (std::size_t entry = 0; entry < entries; ++entry)
    {
        // The first entry gets no leading comma; for 3 entries this yields "P0": 0, "P1": 0, "P2":
        // 0 with quoted keys.
        members += (entry == 0 ? "\"P" : ", \"P") + std::to_string(entry) + "\": 0";
    }
    // Wrapped as a JSON object; zero entries gives "{}".
    return "{" + members + "}";
}

// Adds two helpers to the host fixture; tests reach the host, its prefab manager, shown events and
// log through the fixture itself.
class SceneMapFileTest : public host::testing::HostFixture
{
protected:
    // Loads a map of the given entities (a JSON array's members) and further map members (with a
    // comma after each); the error text when it fails.
    std::string load(const std::string& entities, const std::string& mapMembers = "")
    {
        // The same path on every call, so each load overwrites the previous map text; the warning
        // test relies on this to know the file name printed in its messages.
        const std::filesystem::path file = temporaryFolder() / "scene.json";
        // The ofstream is a temporary destroyed at the end of this statement, so the text is
        // flushed and the file closed before the reader opens it. mapMembers sits between
        // LocalAssetName and Entities, which is why each member it holds must end with a comma.
        std::ofstream(file) << R"({"LocalAssetName": "t/map/scene", )" << mapMembers << R"("Entities": [)"
                            << entities << "]}";
        std::string error;
        // An empty return means success; callers compare against "" or search the text, so a
        // refused load must leave a non-empty error.
        return qsf::mapfile::load(file, host().getMainMap(), error) ? "" : error;
    }

    // Dereferences without a check, so call it only for ids a successful load has placed in the
    // main map.
    qsf::Entity& entity(std::uint64_t id) { return *host().getMainMap().getEntityById(id); }
};

// Covers the flags and component properties a scene entity can carry, and which of them are
// announced as shown events.
TEST_F(SceneMapFileTest, AMapStagesTheSceneStateAndShowsWhatIsSeen)
{
    // Values such as "true", "1" and "6" are given as texts; the property setters must parse them
    // into booleans and numbers.
    ASSERT_EQ(load(R"(
        {"Id": 1, "Hidden": true, "Burning": true,
         "Components": {"em5::BuildingComponent": {"LinkedEntities": [2, 3]},
                        "em5::VehicleComponent": {"CanBeTowed": "true", "SirenEnabled": "1"}}},
        {"Id": 2, "Hidden": false,
         "Components": {"qsf::MeshAnimationComponent": {"PlayingAnimations": "anim/a  anim/b"},
                        "qsf::BulletCollisionComponent": {"HalfExtents": "1 2 3", "CollisionMask": "6"},
                        "qsf::ParticlesComponent": {}}})"),
              "");
    // Hidden and Burning are top-level entity members rather than component properties.
    EXPECT_TRUE(entity(1).isHidden());
    // Started particles are loaded, so their render queue can be set.
    EXPECT_NE(entity(2).getComponent<qsf::ParticlesComponent>()->getOgreMovableObject(), nullptr);
    EXPECT_TRUE(em5::EntityHelper(entity(1)).isBurning());
    EXPECT_FALSE(entity(2).isHidden());
    EXPECT_EQ(entity(1).getComponent<em5::BuildingComponent>()->getLinkedEntityIds(),
              (std::vector<std::uint64_t>{2, 3}));
    EXPECT_TRUE(entity(1).getComponent<em5::VehicleComponent>()->getCanBeTowed());
    EXPECT_TRUE(entity(1).getComponent<em5::VehicleComponent>()->isSirenEnabled());
    // The double blank in "anim/a  anim/b" must still split into two names, with anim/b among
    // those playing.
    EXPECT_TRUE(entity(2).getComponent<qsf::MeshAnimationComponent>()->isAnimationPlaying(
        qsf::AssetProxy(std::string("anim/b"))));
    auto* collision = entity(2).getComponent<qsf::BulletCollisionComponent>();
    EXPECT_EQ(collision->getHalfExtentsText(), "1 2 3");
    EXPECT_EQ(collision->getCollisionMask(), 6);
    // Exactly two lines are expected: entity 2's "Hidden": false and the towing flag announce
    // nothing, and entity 1's hide comes before its siren.
    EXPECT_EQ(host().getShownEvents().getLines(),
              (std::vector<std::string>{"[ENTITY] 1 hidden", "[SOUND] siren on on entity 1"}));
}

// What the game reads from its meshes and unit setups, a map gives: a skeleton, game logics,
// a plan of actions and the equipment a vehicle carries.
TEST_F(SceneMapFileTest, AMapGivesMeshesTheirSkeletonsAndUnitsTheirLogicsPlansAndEquipment)
{
    // Bones are listed parent first; Boom has no "Parent" and so becomes a root.
    ASSERT_EQ(load(R"(
        {"Id": 1, "Skeleton": [{"Name": "Mast"},
                               {"Name": "Jib", "Parent": "Mast", "Position": "0 8 0", "Rotation": "90 0 0"},
                               {"Name": "Boom", "Position": "1 2 3"}]},
        {"Id": 2, "Components": {"qsf::GameLogicComponent": {"GameLogics": "em5::FiremanLogic em5::NightShift"},
                                 "qsf::ActionComponent": {"Plan": "em5::ChangeMaskAction qsf::WaitAction"},
                                 "em5::RoadVehicleComponent": {"Equipment": ["axe", "chainsaw"]}}})"),
              "");
    const Ogre::SkeletonInstance* skeleton =
        entity(1).getComponent<qsf::MeshAnimationComponent>()->getSkeletonInstance();
    // ASSERT so a missing skeleton stops the test before any bone is dereferenced.
    ASSERT_NE(skeleton, nullptr);
    // Each list item makes exactly one bone.
    ASSERT_EQ(skeleton->getNumBones(), 3u);
    const Ogre::Bone* jib = skeleton->getBone("Jib");
    EXPECT_EQ(jib->getParent(), skeleton->getBone("Mast"));
    EXPECT_EQ(skeleton->getBone("Boom")->getParent(), nullptr);
    // Positions are compared as the bone's initial pose, the one an animation resets to.
    EXPECT_EQ(jib->getInitialPosition(), Ogre::Vector3(0.0f, 8.0f, 0.0f));
    EXPECT_EQ(skeleton->getBone("Boom")->getInitialPosition(), Ogre::Vector3(1.0f, 2.0f, 3.0f));
    // A quarter turn about the up axis, in degrees as a transform's rotation.
    EXPECT_NEAR(
        jib->getInitialOrientation().Dot(Ogre::Quaternion(Ogre::Degree(90.0f), Ogre::Vector3::UNIT_Y)), 1.0f,
        1e-5f);

    // Both names in GameLogics become attached logics, one found by its class and one by the hash
    // of its type name.
    auto* logics = entity(2).getComponent<qsf::GameLogicComponent>();
    EXPECT_NE(logics->getGameLogic<em5::FiremanLogic>(), nullptr);
    EXPECT_TRUE(logics->hasGameLogicByTypeId(qsf::StringHash("em5::NightShift")));
    // Setting the text to a single name keeps em5::NightShift: the text read back still lists
    // both, so this setter does not drop logics absent from the new text.
    logics->setGameLogicsText("em5::FiremanLogic");
    EXPECT_EQ(logics->getGameLogicsText(), "em5::FiremanLogic em5::NightShift");
    const auto* actions = entity(2).getComponent<qsf::ActionComponent>();
    // The plan text reads back exactly as written, action names in their given order.
    EXPECT_EQ(actions->getPlanText(), "em5::ChangeMaskAction qsf::WaitAction");
    // A plan loaded from the map is queued at the planned priority.
    EXPECT_EQ(actions->getCurrentPriority(), qsf::ActionComponent::PLANNED_PRIORITY);
    const auto* vehicle = entity(2).getComponent<em5::RoadVehicleComponent>();
    EXPECT_TRUE(vehicle->carriesEquipment("chainsaw"));
    EXPECT_FALSE(vehicle->carriesEquipment("jack"));
}

// What the game's persons, spawn points and boundaries checks look at.
TEST_F(SceneMapFileTest, AMapMarksCivilPersonsAndPlacesSpawnPointsAndBoundaries)
{
    // The second argument goes in front of "Entities", with its trailing comma supplied by the
    // caller.
    ASSERT_EQ(load(R"({"Id": 1, "CivilPerson": true}, {"Id": 2, "CivilPerson": false},
                      {"Id": 3, "Components": {"em5::UnitSpawnPointComponent": {"List": ["RTW", "LF"]}}})",
                   R"("Boundaries": ["80 5 60", "-60 0 -40"],)"),
              "");
    // isCivilPersonInValidState, not just isCivilPerson, is checked, so the marked entity also
    // counts as a usable civil person.
    EXPECT_TRUE(em5::EntityHelper(entity(1)).isCivilPersonInValidState());
    EXPECT_FALSE(em5::EntityHelper(entity(2)).isCivilPerson());
    EXPECT_EQ(entity(3).getComponent<em5::UnitSpawnPointComponent>()->getList(),
              (std::vector<std::string>{"RTW", "LF"}));
    // A reference to the main map's geometry, reused after the second load below, so the
    // boundaries are held on this object and replaced there by the next map.
    const qsf::MapGeometry& geometry = host().getMainMap().getGeometry();
    // The corners in either order, the rim inside, heights not counted.
    for (const glm::vec3& inside : {glm::vec3(-60, 0, -40), glm::vec3(80, 99, 60), glm::vec3(0, -9, 0)})
    {
        EXPECT_TRUE(geometry.isInBoundaries(inside)) << inside.x << " " << inside.z;
    }
    for (const glm::vec3& outside : {glm::vec3(-61, 0, 0), glm::vec3(0, 0, 61), glm::vec3(81, 0, 0)})
    {
        EXPECT_FALSE(geometry.isInBoundaries(outside)) << outside.x << " " << outside.z;
    }

    // The next map has boundaries of its own, or none.
    ASSERT_EQ(load(R"({"Id": 1})"), "");
    // With no "Boundaries" member, a point far beyond the earlier corners is inside: such a map
    // sets no limit, and the earlier map's corners do not carry over.
    EXPECT_TRUE(geometry.isInBoundaries(glm::vec3(500, 0, 500)));
}

// Every refusal must name where the bad value sits (entity id or place, bone number, component,
// property or order info) and leave the map with no entities.
TEST_F(SceneMapFileTest, BadSceneValuesAreRefusedWithTheirPlace)
{
    // One refused map: entity text, a fragment that must occur in the error, and optional map
    // members.
    struct Case
    {
        const char* entities;
        const char* error;
        // Defaults to no extra members, so most cases give only two initializers.
        const char* mapMembers = "";
    };
    const std::vector<Case> cases = {
        {R"({"Id": 4, "Hidden": "yes"})", "entity 4 has a \"Hidden\" that is neither true nor false: yes"},
        {R"({"Id": 4, "Components": {"em5::VehicleComponent": {"CanBeTowed": [1]}}})",
         "a list is given for a property that is not an array"},
        {R"({"Id": 4, "Components": {"qsf::BulletCollisionComponent": {"HalfExtents": "1 -2 3"}}})",
         "\"1 -2 3\" is not three numbers of at least 0 separated by blanks"},
        {R"({"Id": 4, "Components": {"em5::BuildingComponent": {"LinkedEntities": ["x"]}}})",
         "LinkedEntities"},
        {R"({"Id": 4, "Components": {"qsf::ActionComponent": {"Plan": "qsf::WaitAction em5::Nap"}}})",
         "property Plan of qsf::ActionComponent cannot be set to \"qsf::WaitAction em5::Nap\": no action is "
         "registered as em5::Nap"},
        {R"({"Id": 4, "Skeleton": "Mast"})",
         "entity 4 has a \"Skeleton\" that is not a list of at most 256 bones"},
        {R"({"Id": 4, "Skeleton": {"Mast": {"Name": "Mast"}}})", "entity 4, bone 1 is not an item of a list"},
        {R"({"Id": 4, "Skeleton": ["Mast"]})", "entity 4, bone 1 is not an object with a \"Name\""},
        {R"({"Id": 4, "Skeleton": [{"Position": "0 1 0"}]})", "entity 4, bone 1 has no \"Name\""},
        {R"({"Id": 4, "Skeleton": [{"Name": "Mast"}, {"Name": "Mast"}]})",
         "entity 4, bone 2 has the name of a bone listed before it: Mast"},
        {R"({"Id": 4, "Skeleton": [{"Name": "Jib", "Parent": "Mast"}, {"Name": "Mast"}]})",
         "entity 4, bone 1 names a parent that is no bone listed before it: Mast"},
        {R"({"Id": 4, "Skeleton": [{"Name": "Jib", "Parent": "Jib"}]})",
         "entity 4, bone 1 names a parent that is no bone listed before it: Jib"},
        {R"({"Id": 4, "Skeleton": [{"Name": "Mast", "Rotation": "90 0"}]})",
         "entity 4, bone 1 has a pose that cannot be read: \"90 0\" is not three numbers separated by "
         "blanks"},
        {R"({"Id": 4, "CivilPerson": 1})",
         "entity 4 has a \"CivilPerson\" that is neither true nor false: 1"},
        // An object's members would be passed over.
        {R"({"Id": 4, "Components": {"em5::RoadVehicleComponent": {"Equipment": {"a": "axe"}}}})",
         "entity 4: property Equipment of em5::RoadVehicleComponent cannot be set to the object given: it "
         "takes a list of texts"},
        {R"({"Id": 4, "Components": {"qsf::TransformComponent": {"Position": {"x": "1 0 0"}}}})",
         "entity 4: property Position of qsf::TransformComponent cannot be set to the object given: it takes "
         "one value"},
        // A key given twice, in any object of the map.
        {R"({"Id": 4})", "has the key \"Entities\" twice", R"("Entities": [], )"},
        {R"({"Id": 4, "Hidden": true, "Hidden": false})", "entity 4 has the key \"Hidden\" twice"},
        {R"({"Id": 4, "Components": {"qsf::TransformComponent": {}, "qsf::TransformComponent": {}}})",
         "entity 4, \"Components\" has the key \"qsf::TransformComponent\" twice"},
        {R"({"Id": 4, "Components": {"qsf::TransformComponent": {"Position": "1 0 0", "Position": "2 0 0"}}})",
         "entity 4: qsf::TransformComponent has the key \"Position\" twice"},
        {R"({"Id": 4, "Skeleton": [{"Name": "Mast", "Name": "Jib"}]})",
         "entity 4, bone 1 has the key \"Name\" twice"},
        {R"({"Id": 4})", "\"OrderInfos\" has the key \"RTW\" twice",
         R"("OrderInfos": {"RTW": {}, "RTW": {"MaxAvailable": "2"}}, )"},
        {R"({"Id": 4})", "order info RTW has the key \"MaxAvailable\" twice",
         R"("OrderInfos": {"RTW": {"MaxAvailable": "1", "MaxAvailable": "2"}}, )"},
        {R"({"Id": 4})", "order info RTW, \"StartPersonnel\" has the key \"Medic\" twice",
         R"("OrderInfos": {"RTW": {"StartPersonnel": {"Medic": "1", "Medic": "2"}}}, )"},
        {R"({"Id": 4})", "\"Layers\" has the key \"L\" twice", R"("Layers": {"L": [4], "L": []}, )"},
        // Values of the wrong kind in an order info.
        {R"({"Id": 4})", "order info RTW, \"StartPersonnel\" must be an object whose members are named",
         R"("OrderInfos": {"RTW": {"StartPersonnel": ["Medic"]}}, )"},
        {R"({"Id": 4})", "order info RTW has a \"Prefab\" that is not a text",
         R"("OrderInfos": {"RTW": {"Prefab": ["t/prefab/rtw"]}}, )"},
        {R"({"Id": 4})", "order info RTW has a \"MiniMapIconType\" that is not a text",
         R"("OrderInfos": {"RTW": {"MiniMapIconType": 3}}, )"},
        {R"({"Id": 4})", "order info RTW is not an object", R"("OrderInfos": {"RTW": ["t/prefab/rtw"]}, )"},
        // Counts are judged at the type that takes them; a crew entry's also at the most the game
        // makes of one, so no count freezes the frame that makes the crew.
        {R"({"Id": 4})",
         "order info RTW has a start personnel count for Paramedic that is not a whole number from 0 to "
         "1000: -2",
         R"("OrderInfos": {"RTW": {"StartPersonnel": {"Paramedic": "-2"}}}, )"},
        {R"({"Id": 4})",
         "order info RTW has a start personnel count for Paramedic that is not a whole number from 0 to "
         "1000: 1001",
         R"("OrderInfos": {"RTW": {"StartPersonnel": {"Paramedic": "1001"}}}, )"},
        {R"({"Id": 4})",
         "order info RTW has a start personnel count for Paramedic that is not a whole number from 0 to "
         "1000: 4294967295",
         R"("OrderInfos": {"RTW": {"StartPersonnel": {"Paramedic": 4294967295}}}, )"},
        // A whole crew is held to that most, however many entries share it.
        {R"({"Id": 4})",
         "order info RTW has start personnel counts that add up to 1001, not a whole number from 0 to 1000",
         R"("OrderInfos": {"RTW": {"StartPersonnel": {"Paramedic": "1000", "Doctor": "1"}}}, )"},
        {R"({"Id": 4})",
         "order info RTW has start personnel counts that add up to 5000, not a whole number from 0 to 1000",
         R"("OrderInfos": {"RTW": {"StartPersonnel": {"A": 1000, "B": 1000, "C": 1000, "D": 1000, "E": 1000}}}, )"},
        {R"({"Id": 4})",
         "order info RTW has a \"MaxAvailable\" that is not a whole number from 0 to 2147483647: -2",
         R"("OrderInfos": {"RTW": {"MaxAvailable": "-2"}}, )"},
        {R"({"Id": 4})",
         "order info RTW has a \"MaxAvailable\" that is not a whole number from 0 to 2147483647: 2147483648",
         R"("OrderInfos": {"RTW": {"MaxAvailable": 2147483648}}, )"},
        {R"({"Id": 4})",
         "order info RTW has a \"MaxAvailable\" that is not a whole number from 0 to 2147483647: 99999999999",
         R"("OrderInfos": {"RTW": {"MaxAvailable": "99999999999"}}, )"},
        // A component's value that is not an object would set nothing, or read a list's items as
        // properties without a name.
        {R"({"Id": 4, "Components": {"qsf::TransformComponent": "5 0 2"}})",
         "entity 4: qsf::TransformComponent must be an object of property values, not a text"},
        {R"({"Id": 4, "Components": {"qsf::TransformComponent": 5}})",
         "entity 4: qsf::TransformComponent must be an object of property values, not a number"},
        {R"({"Id": 4, "Components": {"qsf::TransformComponent": true}})",
         "entity 4: qsf::TransformComponent must be an object of property values, not true or false"},
        {R"({"Id": 4, "Components": {"qsf::TransformComponent": null}})",
         "entity 4: qsf::TransformComponent must be an object of property values, not null"},
        {R"({"Id": 4, "Components": {"qsf::TransformComponent": []}})",
         "entity 4: qsf::TransformComponent must be an object of property values, not a list"},
        {R"({"Id": 4, "Components": {"qsf::MetadataComponent": ["Name"]}})",
         "entity 4: qsf::MetadataComponent must be an object of property values, not a list"},
        // A value that shows nothing as written is named by its kind, and an entity whose "Id" shows
        // nothing by its place.
        {R"({"Id": [4]})", "entity number 1 in \"Entities\" has an id that is not a whole number from 0 to "
                           "18446744073709551614: a list"},
        {R"({"Id": {"Id": 4}})", "entity number 1 in \"Entities\" has an id that is not a whole number from "
                                 "0 to 18446744073709551614: an object"},
        {R"({"Id": ""})", "entity number 1 in \"Entities\" has an id that is not a whole number from 0 to "
                          "18446744073709551614: an empty text"},
        // Numbers, but not ids: the entity, having no id, is named by its place.
        {R"({"Id": 4}, {"Id": -1})", "entity number 2 in \"Entities\" has an id that is not a whole number "
                                     "from 0 to 18446744073709551614: -1"},
        {R"({"Id": 1.5})", "entity number 1 in \"Entities\" has an id that is not a whole number from 0 to "
                           "18446744073709551614: 1.5"},
        {R"({"Id": 18446744073709551615})",
         "entity number 1 in \"Entities\" has an id that is not a whole number "
         "from 0 to 18446744073709551614: 18446744073709551615"},
        // An id two entities have names both by their place, and how the first got it.
        {R"({"Id": 4}, {"Id": 4})", "entity number 2 in \"Entities\" has the id 4, which entity number 1 in "
                                    "\"Entities\" took before it"},
        {R"({"Hidden": true}, {"Id": 1})",
         "entity number 2 in \"Entities\" has the id 1, which entity number 1 "
         "in \"Entities\" took before it, having no \"Id\""},
        // Declared, but with no constructor that takes an entity.
        {R"({"Id": 4, "Components": {"em5::DoorComponent": {"State": "DOOR_OPEN"}}})",
         "entity 4 names a component class that cannot be made for an entity: em5::DoorComponent"},
        // A parent's name read from a number would name a bone "5".
        {R"({"Id": 4, "Skeleton": [{"Name": "5"}, {"Name": "Arm", "Parent": 5}]})",
         "entity 4, bone 2 has a \"Parent\" that is not a text"},
        {R"({"Id": 4, "Hidden": {}})", "entity 4 has a \"Hidden\" that is neither true nor false: an object"},
        {R"({"Id": 4, "Burning": [true]})",
         "entity 4 has a \"Burning\" that is neither true nor false: a list"},
        // Read as a text, null would become the text "null".
        {R"({"Id": 4, "Components": {"qsf::MetadataComponent": {"Name": null}}})",
         "entity 4: property Name of qsf::MetadataComponent cannot be set to null"},
        {R"({"Id": 4, "Components": {"em5::BuildingComponent": {"LinkedEntities": [3, null]}}})",
         "entity 4: property LinkedEntities of em5::BuildingComponent cannot be set to the list given: it "
         "takes a list of numbers, and item 2 is not one"},
    };
    for (const Case& c : cases)
    {
        const std::string error = load(c.entities, c.mapMembers);
        // Only a substring is required, so the text may carry a prefix such as the map's file
        // name.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        // Checked after each case, including ones whose first entity is valid, such as {"Id": 4},
        // {"Id": -1}: a refused map places none of its entities.
        EXPECT_EQ(host().getMainMap().getEntityCount(), 0u) << c.entities;
    }
}

// Reading asks nothing of the running game: the editor refuses what a game refuses, and only a game
// takes the order infos, the maximum going to its local player when there is one. A prefab is one of
// the mounted mods' in every mode.
TEST_F(SceneMapFileTest, OrderInfosAreCheckedInEveryModeAndTakenByAGame)
{
    // Registers the one prefab path the accepted order info names, so it counts as a prefab of a
    // mounted mod.
    host().getPrefabManager().addPrefab("t/prefab/rtw", {"qsf::TransformComponent"});
    // Pairs of map members and the suffix the error must end with. In the manyCrewEntries case
    // every count is 0, so the sum is 0 and only the number of entries, 1001 against the most of
    // 1000, refuses it.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {R"("OrderInfos": {"RTW": {"StartPersonnel": {"Paramedic": "x"}}}, )",
         "order info RTW has a start personnel count for Paramedic that is not a whole number from 0 to "
         "1000: x"},
        {R"("OrderInfos": {"RTW": {"MaxAvailable": "x"}}, )",
         "order info RTW has a \"MaxAvailable\" that is not a whole number from 0 to 2147483647: x"},
        // However many entries, a crew walks them all for every vehicle.
        {R"("OrderInfos": {"RTW": {"StartPersonnel": )" + manyCrewEntries(1001) + "}}, ",
         "order info RTW has 1001 start personnel entries, more than the 1000 persons a whole crew may have"},
        // Its crew would be made of nothing, without a word.
        {R"("OrderInfos": {"RTW": {"Prefab": "t/prefab/typo"}}, )",
         "order info RTW has a \"Prefab\" that names no prefab of a mounted mod: t/prefab/typo"},
        {R"("OrderInfos": {"RTW": {"Prefab": ""}}, )",
         "order info RTW has a \"Prefab\" that names no prefab of a mounted mod: an empty text"},
    };
    // Accepted in every mode: 1000 paramedics is the highest count allowed, and MaxAvailable is
    // given as a number here rather than a text.
    const std::string rtw = R"("OrderInfos": {"RTW": {"Prefab": "t/prefab/rtw", "StartPersonnel": )"
                            R"({"Paramedic": "1000"}, "MaxAvailable": 3}}, )";
    // GAME comes last, so the game singleton read after the loop holds what that mode's load took.
    for (const qsf::HostMode mode :
         {qsf::HostMode::EDITOR, qsf::HostMode::GAME_GUI_ONLY, qsf::HostMode::GAME})
    {
        // Labels failures with the mode's numeric value.
        SCOPED_TRACE(static_cast<int>(mode));
        host().setMode(mode);
        for (const auto& [orderInfos, message] : refused)
        {
            // ends_with, since the error may begin with context this test does not fix.
            EXPECT_TRUE(load(R"({"Id": 4})", orderInfos).ends_with(message)) << orderInfos;
        }
        // The valid map must load right after the refused ones in the same mode, so no refusal
        // leaves state behind that blocks it.
        EXPECT_EQ(load(R"({"Id": 4})", rtw), "");
    }

    em5::Game& game = *em5::Game::getInstance();
    // The order info is looked up by the hash of its key "RTW".
    const em5::OrderInfo* orderInfo = game.getOrderInfoManager().getOrderInfoById(qsf::StringHash("RTW"));
    ASSERT_NE(orderInfo, nullptr);
    EXPECT_EQ(orderInfo->getPrefabAsset().getLocalAssetName(), "t/prefab/rtw");
    // The count is stored as a number, read from the text "1000".
    EXPECT_EQ(orderInfo->getStartPersonnelList().at("Paramedic"), 1000u);
    // MaxAvailable 3 lands on the local player's unit pool, keyed by the order info.
    EXPECT_EQ(game.getPlayerManager()->getLocalPlayer()->getUnitPool().getNumberMaxAvailable(*orderInfo), 3);
    // Without a local player the same map still loads; the maximum simply has no player to go to.
    game.getPlayerManager()->removeLocalPlayer();
    EXPECT_EQ(load(R"({"Id": 4})", rtw), "");
}

// A crew entry that no person can be made of, or whose persons never get in, plays on, and the
// author hears of it once, when the map is read: by the map's file, the order info and the person.
TEST_F(SceneMapFileTest, ACrewEntryThatMakesNoPersonOrNoneThatGetsInIsAWarning)
{
    // The person prefab has an ActionComponent so its persons can move into a vehicle; the statue
    // prefab has a PersonComponent but no ActionComponent.
    host().getPrefabManager().addPrefab("t/prefab/person",
                                        {"qsf::TransformComponent", "qsf::ActionComponent"});
    host().getPrefabManager().addPrefab("t/prefab/statue",
                                        {"qsf::TransformComponent", "em5::PersonComponent"});
    // The path load writes to, so the expected warnings can name it.
    const std::string file = (temporaryFolder() / "scene.json").string();
    // Builds the common warning form; problem is appended right after the person's name, so each
    // problem text starts with a blank.
    const auto warning =
        [&file](const std::string& orderInfo, const std::string& person, const std::string& problem)
    {
        return "map " + file + ", order info " + orderInfo + ": its start personnel " + person + problem +
               ", so its crew gets no " + person;
    };
    struct Case
    {
        std::string orderInfos;
        std::vector<std::string> warnings;
    };
    // Each case is the inside of "OrderInfos" and the warnings expected, in order; an empty list
    // means none.
    const std::vector<Case> cases{
        {R"("RTW": {"StartPersonnel": {"Paramedic": "2"}}, "Paramedic": {"Prefab": "t/prefab/person"})", {}},
        {R"("RTW": {"StartPersonnel": {"Paramedc": "2"}}, "Paramedic": {"Prefab": "t/prefab/person"})",
         {warning("RTW", "Paramedc", " is no order info of the map")}},
        {R"("RTW": {"StartPersonnel": {"Paramedic": "2", "Doctor": "1"}}, "Paramedic": {})",
         {warning("RTW", "Paramedic", " has an order info without \"Prefab\""),
          warning("RTW", "Doctor", " is no order info of the map")}},
        {R"("RTW": {"StartPersonnel": {"Paramedic": "2"}}, "Paramedic": {"Prefab": "t/prefab/statue"})",
         {"map " + file +
          ", order info RTW: its start personnel Paramedic has the prefab t/prefab/statue, which has no "
          "qsf::ActionComponent, so each Paramedic stays where it is made and never gets in"}},
        // None asked for, none missed.
        {R"("RTW": {"StartPersonnel": {"Paramedc": "0"}})", {}},
        {R"("RTW": {"StartPersonnel": {"Paramedic": "0"}}, "Paramedic": {"Prefab": "t/prefab/statue"})", {}},
    };
    // The crew checks run on a load in game mode.
    host().setMode(qsf::HostMode::GAME);
    for (const Case& c : cases)
    {
        // Cleared per case so only this load's warnings are compared.
        log().clear();
        // Every case loads: these problems are warnings, not refusals.
        EXPECT_EQ(load(R"({"Id": 4})", R"("OrderInfos": {)" + c.orderInfos + "}, "), "");
        // Two problems give two warnings in the order of the StartPersonnel entries, Paramedic
        // before Doctor.
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), c.warnings) << c.orderInfos;
    }
}

// A file that cannot be read is named once, whatever the reason.
TEST_F(SceneMapFileTest, AMapThatCannotBeReadIsNamedOnce)
{
    // Nothing is written to this path first, so the first load meets a missing file.
    const std::filesystem::path file = temporaryFolder() / "broken.json";
    std::string error;
    EXPECT_FALSE(qsf::mapfile::load(file, host().getMainMap(), error));
    // The whole text is compared, so the file name appears once, after the fixed prefix.
    EXPECT_EQ(error, "map cannot be read: " + file.string() + ": cannot open file: there is no such file");
    using namespace std::string_literals;
    // What the file holds, and the line and reason of the refusal: a NUL must not end the read
    // early, as if the file ended there.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\n  \"Entities\": [\n}", "(3): expected value"},
        {"{\"Entities\": []}\0\n{"s, "(1): garbage after data"},
        {"{\"Entities\": [{\"Id\": 3}],\n\"LocalAssetName\": \"a\0b\"}"s, "(2): invalid code sequence"},
    };
    // The s literals keep their NUL bytes; a plain literal would stop at the first NUL and write a
    // shorter file. Each refusal starts with the line in brackets, e.g. the unclosed "Entities"
    // list is reported on the third line, where the closing brace stands.
    for (const auto& [text, refusal] : cases)
    {
        // binary writes the bytes unchanged; trunc drops the previous case's longer text.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        EXPECT_FALSE(qsf::mapfile::load(file, host().getMainMap(), error)) << text;
        // The error left by the missing-file load is replaced, not appended to, since equality is
        // required.
        EXPECT_EQ(error, "map cannot be read: " + file.string() + refusal);
    }
}

// A file that starts with a UTF-8 byte-order mark reads as the same file without one.
TEST_F(SceneMapFileTest, AByteOrderMarkIsPassedOver)
{
    const std::filesystem::path file = temporaryFolder() / "marked.json";
    // binary so the mark's bytes reach the file unchanged.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF{\"Entities\": [{\"Id\": 3}]}";
    std::string error;
    EXPECT_TRUE(qsf::mapfile::load(file, host().getMainMap(), error)) << error;
    // The entity is placed, showing the JSON after the mark was read in full.
    EXPECT_NE(host().getMainMap().getEntityById(3), nullptr);
}

// Boundaries must be a JSON list of exactly two position texts; a wrong count, a text or an object
// share one message, while a malformed corner gets its own.
TEST_F(SceneMapFileTest, BoundariesThatAreNotTwoPositionsAreRefused)
{
    const std::string wrongCount = "\"Boundaries\" must be a list of two corners";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"(["0 0 0"])", wrongCount},
        {R"(["0 0 0", "1 1 1", "2 2 2"])", wrongCount},
        {R"("0 0 0 1 1 1")", wrongCount},
        {R"({"From": "0 0 0", "To": "1 1 1"})", wrongCount},
        {R"(["0 0", "1 1 1"])",
         "\"Boundaries\" has a corner that is not a position: \"0 0\" is not three numbers"},
    };
    for (const auto& [boundaries, message] : cases)
    {
        // The trailing comma is added here because load puts map members straight before
        // "Entities".
        const std::string error = load(R"({"Id": 4})", "\"Boundaries\": " + boundaries + ",");
        EXPECT_NE(error.find(message), std::string::npos) << boundaries << ": " << error;
        // A refused boundaries member also places no entity, though the entity itself is valid.
        EXPECT_EQ(host().getMainMap().getEntityCount(), 0u) << boundaries;
    }
}

} // namespace
