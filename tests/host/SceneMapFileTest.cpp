#include "testing/HostFixture.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/DoorComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapFile.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "qsf/renderer/particles/ParticlesComponent.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{

class SceneMapFileTest : public host::testing::HostFixture
{
protected:
    // Loads a map of the given entities (a JSON array's members); the error text when it fails.
    std::string load(const std::string& entities)
    {
        const std::filesystem::path file = temporaryFolder() / "scene.json";
        std::ofstream(file) << R"({"LocalAssetName": "t/map/scene", "Entities": [)" << entities << "]}";
        std::string error;
        return qsf::mapfile::load(file, host().getMainMap(), error) ? "" : error;
    }

    qsf::Entity& entity(std::uint64_t id) { return *host().getMainMap().getEntityById(id); }
};

TEST_F(SceneMapFileTest, AMapStagesTheSceneStateAndShowsWhatIsSeen)
{
    ASSERT_EQ(load(R"(
        {"Id": 1, "Hidden": true, "Burning": true,
         "Components": {"em5::BuildingComponent": {"LinkedEntities": [2, 3]},
                        "em5::VehicleComponent": {"CanBeTowed": "true", "SirenEnabled": "1"}}},
        {"Id": 2, "Hidden": false,
         "Components": {"qsf::MeshAnimationComponent": {"PlayingAnimations": "anim/a  anim/b"},
                        "qsf::BulletCollisionComponent": {"HalfExtents": "1 2 3", "CollisionMask": "6"},
                        "qsf::ParticlesComponent": {}}})"),
              "");
    EXPECT_TRUE(entity(1).isHidden());
    // Started particles are loaded, so their render queue can be set.
    EXPECT_NE(entity(2).getComponent<qsf::ParticlesComponent>()->getOgreMovableObject(), nullptr);
    EXPECT_TRUE(em5::EntityHelper(entity(1)).isBurning());
    EXPECT_FALSE(entity(2).isHidden());
    EXPECT_EQ(entity(1).getComponent<em5::BuildingComponent>()->getLinkedEntityIds(),
              (std::vector<std::uint64_t>{2, 3}));
    EXPECT_TRUE(entity(1).getComponent<em5::VehicleComponent>()->getCanBeTowed());
    EXPECT_TRUE(entity(1).getComponent<em5::VehicleComponent>()->isSirenEnabled());
    EXPECT_TRUE(entity(2).getComponent<qsf::MeshAnimationComponent>()->isAnimationPlaying(
        qsf::AssetProxy(std::string("anim/b"))));
    auto* collision = entity(2).getComponent<qsf::BulletCollisionComponent>();
    EXPECT_EQ(collision->getHalfExtentsText(), "1 2 3");
    EXPECT_EQ(collision->getCollisionMask(), 6);
    EXPECT_EQ(host().getShownEvents().getLines(),
              (std::vector<std::string>{"[ENTITY] 1 hidden", "[SOUND] siren on on entity 1"}));
}

TEST_F(SceneMapFileTest, BadSceneValuesAreRefusedWithTheirPlace)
{
    struct Case
    {
        const char* entities;
        const char* error;
    };
    const std::vector<Case> cases = {
        {R"({"Id": 4, "Hidden": "yes"})", "entity 1 has a \"Hidden\" that is neither true nor false: yes"},
        {R"({"Id": 4, "Components": {"em5::VehicleComponent": {"CanBeTowed": [1]}}})",
         "a list is given for a property that is not an array"},
        {R"({"Id": 4, "Components": {"qsf::BulletCollisionComponent": {"HalfExtents": "1 -2 3"}}})",
         "\"1 -2 3\" is not three numbers of at least 0 separated by blanks"},
        {R"({"Id": 4, "Components": {"em5::BuildingComponent": {"LinkedEntities": ["x"]}}})",
         "LinkedEntities"},
    };
    for (const Case& c : cases)
    {
        const std::string error = load(c.entities);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_EQ(host().getMainMap().getEntityCount(), 0u) << c.entities;
    }
}

} // namespace
