#include "testing/HostFixture.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/map/RayMapQuery.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"
#include "qsf/map/query/CameraRay.h"
#include "qsf/map/query/RayMapQuery.h"
#include "qsf/math/EulerAngles.h"
#include "qsf/physics/BulletCollisionComponent.h"
#include "qsf/renderer/component/CameraComponent.h"
#include "qsf/window/RenderWindow.h"

#include <glm/trigonometric.hpp>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <set>
#include <string>

namespace
{

// A yard seen from 20 units straight above the origin: the window's right is +x, its top -z.
class CameraRayTest : public host::testing::HostFixture
{
protected:
    CameraRayTest()
    {
        camera = &place(1, glm::vec3(0.0f, 20.0f, 0.0f));
        camera->getPrototype()->createComponent<qsf::CameraComponent>();
        turnCamera(0.0f, -90.0f);
        window.setCameraComponent(camera);
    }

    // A ball of the default radius, or the box of its collision's half extents ("x y z").
    qsf::TransformComponent& place(std::uint64_t id, const glm::vec3& position,
                                   const char* halfExtents = nullptr)
    {
        qsf::Entity* entity = host().getMainMap().createEntityWithId(id);
        auto* transform = entity->createComponent<qsf::TransformComponent>();
        transform->setPosition(position);
        if (halfExtents != nullptr)
        {
            entity->createComponent<qsf::BulletCollisionComponent>()->setHalfExtentsText(halfExtents);
        }
        return *transform;
    }

    void turnCamera(float yawDegrees, float pitchDegrees)
    {
        camera->setRotation(
            qsf::EulerAngles::eulerToQuaternion(glm::radians(yawDegrees), glm::radians(pitchDegrees), 0.0f));
    }

    std::optional<qsf::CameraRayHit> cast(int x, int y, const std::set<std::uint64_t>* ignored = nullptr)
    {
        return qsf::castCameraRay(host().getMainMap(), window, x, y, ignored);
    }

    // "<id> at x y z" or "ground at x y z" to hundredths, or "nothing".
    static std::string describe(const std::optional<qsf::CameraRayHit>& hit)
    {
        if (!hit)
        {
            return "nothing";
        }
        std::string text = hit->entity != nullptr ? std::to_string(hit->entity->getId()) : "ground";
        text += " at";
        for (const float coordinate : {hit->position.x, hit->position.y, hit->position.z})
        {
            char number[32];
            std::snprintf(number, sizeof(number), " %.2f", std::abs(coordinate) < 0.005f ? 0.0f : coordinate);
            text += number;
        }
        return text;
    }

    qsf::RenderWindow window;
    qsf::TransformComponent* camera = nullptr;
};

// 45 degrees from the window's top to its bottom: from 20 up, half the window's height
// spans 20 * tan(22.5) = 8.28 on the ground, half its width 16/9 of that, 14.73.
TEST_F(CameraRayTest, TheRayMeetsTheNearestShownBallOrBoxOrElseTheGround)
{
    place(2, glm::vec3(0.0f), "2 2 2");
    place(3, glm::vec3(-8.0f, 0.0f, 0.0f), "0 0 0"); // a point: never met
    place(4, glm::vec3(8.0f, 0.0f, 0.0f));
    host().getMainMap().getEntityById(4)->setHidden(true);
    // One behind the other on the ray through pixel 1221, 801.
    place(5, glm::vec3(4.0f, 0.0f, 4.0f));
    place(6, glm::vec3(3.0f, 5.0f, 3.0f));
    place(8, glm::vec3(-4.0f, 0.0f, -4.0f), "1 3 1");
    host().getMainMap().createEntityWithId(7); // no transform: never met
    struct Case
    {
        int x;
        int y;
        std::string met; // only the start when it is an entity off the ray's middle
    };
    const Case cases[] = {
        {960, 540, "2 at 0.00 2.00 0.00"},
        {1500, 300, "ground at 8.28 0.00 -3.68"},
        {0, 0, "ground at -14.73 0.00 -8.28"},
        {1513, 540, "ground at 8.48 0.00 0.00"}, // through the hidden entity's ball
        {407, 540, "ground at -8.48 0.00 0.00"}, // where a ball of the point would be
        {1221, 801, "6 at"},
        {699, 279, "8 at -3.40 3.00 -3.40"}, // on the box's top
        {1920, 540, "nothing"},
        {-1, 540, "nothing"},
        {960, 1080, "nothing"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(describe(cast(c.x, c.y)).substr(0, c.met.size()), c.met) << c.x << " " << c.y;
    }
    // Ignored entities are passed through.
    const std::set<std::uint64_t> ignored{2, 6};
    EXPECT_EQ(describe(cast(960, 540, &ignored)), "ground at 0.00 0.00 0.00");
    EXPECT_EQ(describe(cast(1221, 801, &ignored)).substr(0, 4), "5 at");
}

TEST_F(CameraRayTest, NothingIsMetWithoutACameraLookingAtSomething)
{
    place(2, glm::vec3(0.0f));
    // Shapes that hold the camera are not seen from inside.
    place(3, glm::vec3(0.0f, 19.0f, 0.0f));
    place(4, glm::vec3(0.0f, 15.0f, 0.0f), "5 6 5");
    EXPECT_EQ(describe(cast(960, 540)), "2 at 0.00 1.00 0.00");
    // Looking up from above the ground there is nothing to meet.
    turnCamera(0.0f, 30.0f);
    EXPECT_EQ(describe(cast(960, 540)), "nothing");
    // Looking along -z: the window's lower half sees the ground ahead, its upper half nothing.
    turnCamera(0.0f, 0.0f);
    EXPECT_EQ(describe(cast(960, 1000)).substr(0, 10), "ground at ");
    EXPECT_EQ(describe(cast(960, 500)), "nothing");
    // From below, the ground is not seen, but what stands on it is.
    camera->setPosition(glm::vec3(0.0f, -5.0f, 0.0f));
    turnCamera(0.0f, 90.0f);
    EXPECT_EQ(describe(cast(960, 540)), "2 at 0.00 -1.00 0.00");
    place(5, glm::vec3(30.0f, 0.0f, 0.0f));
    EXPECT_EQ(describe(cast(100, 540)), "nothing");
    window.setCameraComponent(nullptr);
    EXPECT_EQ(describe(cast(960, 540)), "nothing");
}
// The game's picking and the ground point ask the ray from the game window's camera where
// no test answers for the pixel.
TEST_F(CameraRayTest, TheMapQueriesAskTheGameWindowsCamera)
{
    host().setMode(qsf::HostMode::GAME);
    qsf::RenderWindow& gameWindow = em5::ZavudavorEda::getInstance()->getRenderWindow();
    gameWindow.setCameraComponent(camera);
    place(2, glm::vec3(0.0f), "2 2 2");
    qsf::Map& map = host().getMainMap();

    em5::RayMapQueryResponse picked(4);
    EXPECT_TRUE(em5::RayMapQuery(map).getEntityUnderNormalizedMousePosition({0.5f, 0.5f}, picked));
    ASSERT_NE(picked.entity, nullptr);
    EXPECT_EQ(picked.entity->getId(), 2u);
    em5::RayMapQueryResponse ground(4);
    EXPECT_FALSE(em5::RayMapQuery(map).getEntityUnderNormalizedMousePosition({0.1f, 0.5f}, ground));
    EXPECT_EQ(ground.entity, nullptr);
    const std::set<std::uint64_t> ignored{2};
    EXPECT_FALSE(em5::RayMapQuery(map).getEntityUnderNormalizedMousePosition({0.5f, 0.5f}, ground, &ignored));

    qsf::RayMapQueryResponse point(4);
    EXPECT_TRUE(qsf::RayMapQuery(map).getFirstHitByRenderWindow(gameWindow, 960, 540, point, &ignored));
    EXPECT_NEAR(point.position.y, 0.0f, 1e-4f);
    EXPECT_TRUE(qsf::RayMapQuery(map).getFirstHitByRenderWindow(gameWindow, 960, 540, point, nullptr));
    EXPECT_NEAR(point.position.y, 2.0f, 1e-4f);

    // A test's answer for a pixel still comes first.
    map.getGeometry().setRayHit(960, 540, glm::vec3(7.0f, 0.0f, 7.0f));
    EXPECT_TRUE(qsf::RayMapQuery(map).getFirstHitByRenderWindow(gameWindow, 960, 540, point, nullptr));
    EXPECT_EQ(point.position, glm::vec3(7.0f, 0.0f, 7.0f));
}

// A point far outside the window is outside it, whatever int would make of its pixel: 2^32 + 1024
// pixels to the right is not pixel 1024, where the crate is.
TEST_F(CameraRayTest, APointFarOutsideTheWindowIsOutsideIt)
{
    host().setMode(qsf::HostMode::GAME);
    qsf::RenderWindow& gameWindow = em5::ZavudavorEda::getInstance()->getRenderWindow();
    gameWindow.setCameraComponent(camera);
    place(2, glm::vec3(0.0f), "2 2 2");
    qsf::Map& map = host().getMainMap();
    struct Case
    {
        glm::vec2 normalized;
        int x;
        int y;
    };
    const float wrapsToTheCrate = 4294968320.0f / 1920.0f;
    const Case cases[] = {
        {{wrapsToTheCrate, 0.5f}, INT_MAX, 540},
        {{-wrapsToTheCrate, 0.5f}, INT_MIN, 540},
        {{0.5f, 1e30f}, 960, INT_MAX},
        {{std::numeric_limits<float>::infinity(), 0.5f}, INT_MAX, 540},
        {{std::numeric_limits<float>::quiet_NaN(), 0.5f}, INT_MIN, 540},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(gameWindow.nearestPixel(c.normalized), glm::ivec2(c.x, c.y)) << c.normalized.x;
        em5::RayMapQueryResponse picked(4);
        EXPECT_FALSE(em5::RayMapQuery(map).getEntityUnderNormalizedMousePosition(c.normalized, picked));
        EXPECT_EQ(picked.entity, nullptr) << c.normalized.x;
        qsf::RayMapQueryResponse point(4);
        EXPECT_FALSE(qsf::RayMapQuery(map).getFirstHitByRenderWindowNormalizedPosition(
            gameWindow, c.normalized, point, nullptr));
        EXPECT_EQ(qsf::RayMapQuery::getLastRequest().x, c.x);
    }
    // Inside, the nearest pixel as before.
    EXPECT_EQ(gameWindow.nearestPixel({1024.0f / 1920.0f, 0.5f}), glm::ivec2(1024, 540));
    em5::RayMapQueryResponse picked(4);
    EXPECT_TRUE(
        em5::RayMapQuery(map).getEntityUnderNormalizedMousePosition({1024.0f / 1920.0f, 0.5f}, picked));
}

} // namespace
