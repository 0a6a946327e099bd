/*
 * Drives the MoveCameraOnCameraTrack effect and the ScenarioCameraMovement singleton behind it,
 * with a game-mode host whose render window shows a fixture-owned camera entity. A run of the
 * effect parses waypoints, times, turns, height, yaw and tilt, stores the track on the singleton
 * and registers its update job. fly then ticks that job group so the tests can read the camera's
 * position and rotation at chosen moments. Further tests cover count checks, refusal of non-finite
 * numbers, the job's end conditions, a missing singleton, a destroyed camera and a repeated
 * Startup.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/math/EulerAngles.h"
#include "scenario/effect/camera/ScenarioCameraMovement.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using script::ScenarioCameraMovement;

// Radians per degree, π/180; expectTurned scales its degree arguments by it.
constexpr float DEGREES = 0.017453292f;
const qsf::Time HALF_SECOND = qsf::Time::fromSeconds(0.5);
const qsf::Time ONE_SECOND = qsf::Time::fromSeconds(1.0);

// A game whose window shows a camera, and the camera-track singleton.
class CameraTrackTest : public EffectsFixture
{
protected:
    CameraTrackTest()
    {
        host().setMode(qsf::HostMode::GAME);
        // The camera starts at (-1, -1, -1), away from every waypoint, so a test can tell whether
        // a track moved it at all.
        camera = &placeEntity(glm::vec3(-1.0f, -1.0f, -1.0f));
        em5::ZavudavorEda::getInstance()->getRenderWindow().setCameraComponent(
            camera->getComponent<qsf::TransformComponent>());
        // The singleton must exist before any effect runs; without it the effect only logs an
        // error, as the test that shuts it down shows.
        ScenarioCameraMovement::Startup();
        // The editor's start job shares the camera's job id; it is not what these tests fly.
        manager->editorStartJobProxy.unregister();
        // Setup may log; clearing here leaves each test only the lines its own runs produce.
        log().clear();
    }

    ~CameraTrackTest() override
    {
        // The window is cleared so it does not keep pointing at the camera component once the
        // fixture's entities are gone.
        em5::ZavudavorEda::getInstance()->getRenderWindow().setCameraComponent(nullptr);
    }

    glm::vec3 cameraPosition() const
    {
        return camera->getComponent<qsf::TransformComponent>()->getPosition();
    }
    glm::quat cameraRotation() const
    {
        return camera->getComponent<qsf::TransformComponent>()->getRotation();
    }

    // A registered job proxy means a flight is in progress; the job unregisters it when the track
    // ends.
    bool flying() { return ScenarioCameraMovement::instance->jobProxy.isValid(); }

    void expectCameraAt(const glm::vec3& expected, const std::string& what) const
    {
        const glm::vec3 actual = cameraPosition();
        EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
        EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
        EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
    }

    // Builds the expected rotation from yaw and tilt in degrees with a zero third angle, and
    // accepts q or -q through the absolute dot product.
    void expectTurned(float yawDegrees, float rollDegrees, const std::string& what) const
    {
        const glm::quat expected =
            qsf::EulerAngles::eulerToQuaternion(yawDegrees * DEGREES, rollDegrees * DEGREES, 0.0f);
        EXPECT_NEAR(std::abs(glm::dot(cameraRotation(), expected)), 1.0f, 1e-4f) << what;
    }

    // Track updates run in the ANIMATION_VEHICLE job group, so ticking that group by `time`
    // advances the flight.
    void fly(qsf::Time time) { tick(em5::Jobs::ANIMATION_VEHICLE, time); }

    qsf::Entity* camera = nullptr;
};

TEST_F(CameraTrackTest, TheDefaultsSkipTheFirstStretchAndFlyTheSecondInOneSecond)
{
    const qsf::Entity& a = placeEntity(glm::vec3(0.0f, 0.0f, 0.0f));
    const qsf::Entity& b = placeEntity(glm::vec3(10.0f, 0.0f, 0.0f));
    const qsf::Entity& c = placeEntity(glm::vec3(10.0f, 4.0f, 20.0f));
    run({"MoveCameraOnCameraTrack", idText({&a, &b, &c})});
    EXPECT_EQ(logTexts(), std::vector<std::string>{"0 -40"});
    EXPECT_TRUE(flying());

    // With only waypoints given, yaw 0 and tilt -40 are logged and the camera flies 20 above the
    // track; the first stretch takes no time, so at 0.5 s it is halfway from b (10, 0, 0) to c
    // (10, 4, 20), i.e. (10, 2, 10) plus 20 up.
    fly(HALF_SECOND);
    expectCameraAt({10.0f, 22.0f, 10.0f}, "halfway from b to c, 20 above");
    expectTurned(0.0f, -40.0f, "tilted toward the ground");
    fly(HALF_SECOND);
    expectCameraAt({10.0f, 24.0f, 20.0f}, "a time exactly on a waypoint stands on it");
    EXPECT_TRUE(flying());
    // Only a tick past the end of the last stretch ends the job; the one landing exactly on c
    // still flies.
    fly(HALF_SECOND);
    EXPECT_FALSE(flying());
    expectCameraAt({10.0f, 24.0f, 20.0f}, "the camera keeps its last pose");
}

TEST_F(CameraTrackTest, WaypointsAreReachedInOrderAndTurnsAddUp)
{
    const qsf::Entity& a = placeEntity(glm::vec3(0.0f, 0.0f, 0.0f));
    const qsf::Entity& b = placeEntity(glm::vec3(20.0f, 0.0f, 0.0f));
    const qsf::Entity& c = placeEntity(glm::vec3(20.0f, 0.0f, 40.0f));
    handler->SetNumericVariable("second", 2.0f);
    handler->SetStringVariable("height", "5");
    // Times resolve numeric variable names ("second" is 2), the height comes from the string
    // variable, then yaw 90 and tilt -30; the turns 30 and 60 belong to the two stretches.
    run({"MoveCameraOnCameraTrack", idText({&a, &b, &c}), "2 second", "30 60", "svar(height", "90", "-30"});
    EXPECT_EQ(logTexts(), std::vector<std::string>{"90 -30"});

    struct Step
    {
        glm::vec3 position;
        float yaw;
    };
    // Each stretch takes 2 s, so each second covers half of one; a turn grows linearly within its
    // stretch and adds to the earlier ones: 15 after 1 s, 30 after 2 s, 30 + 30 after 3 s, 30 + 60
    // after 4 s, all on top of yaw 90.
    const std::vector<Step> steps{{{10.0f, 5.0f, 0.0f}, 90.0f + 15.0f},
                                  {{20.0f, 5.0f, 0.0f}, 90.0f + 30.0f},
                                  {{20.0f, 5.0f, 20.0f}, 90.0f + 60.0f},
                                  {{20.0f, 5.0f, 40.0f}, 90.0f + 90.0f}};
    for (std::size_t second = 0; second < steps.size(); ++second)
    {
        fly(ONE_SECOND);
        const std::string what = "after " + std::to_string(second + 1) + " s";
        expectCameraAt(steps[second].position, what);
        expectTurned(steps[second].yaw, -30.0f, what);
    }
    // A fifth second is past the 4 s total, so the job has ended.
    fly(ONE_SECOND);
    EXPECT_FALSE(flying());
}

TEST_F(CameraTrackTest, StretchesTouchingAMissingWaypointAreSkippedWhileTimeGoesOn)
{
    const qsf::Entity& a = placeEntity(glm::vec3(0.0f, 0.0f, 0.0f));
    const qsf::Entity& b = placeEntity(glm::vec3(10.0f, 0.0f, 0.0f));
    const qsf::Entity& c = placeEntity(glm::vec3(20.0f, 0.0f, 0.0f));
    // Waypoints a, 999, b, c at one second per stretch; 999 names no entity, so a to 999 and 999
    // to b are skipped but still use up their second each.
    run({"MoveCameraOnCameraTrack", idText({&a}) + " 999 " + idText({&b, &c}), "1 1 1", "0 0 0", "0"});

    fly(HALF_SECOND);
    fly(ONE_SECOND);
    // At 1.5 s the flight is inside the second skipped stretch, so the camera has not left its
    // start.
    expectCameraAt({-1.0f, -1.0f, -1.0f}, "both stretches at the missing waypoint leave the camera");
    EXPECT_TRUE(flying());
    fly(ONE_SECOND);
    // At 2.5 s it is halfway from b (10, 0, 0) to c (20, 0, 0).
    expectCameraAt({15.0f, 0.0f, 0.0f}, "the last stretch plays");
    // Yaw and tilt were left out, so their defaults 0 and -40 are logged.
    EXPECT_EQ(logTexts(), std::vector<std::string>{"0 -40"});
}

TEST_F(CameraTrackTest, TimesMustBeOneFewerThanWaypoints)
{
    const qsf::Entity& a = placeEntity(0.0f);
    const qsf::Entity& b = placeEntity(1.0f);
    const qsf::Entity& c = placeEntity(2.0f);
    const qsf::Entity& d = placeEntity(3.0f);
    // The left count is the number of space-separated time entries, empty ones included, plus one;
    // the right is the number of waypoints found.
    const std::string line =
        "MoveCameraOnCameraTrack: Amout of time entrys-1 is not the same as the amount of "
        "entities on the list: ";
    struct Case
    {
        std::string waypoints;
        std::string times;
        std::string expectedLine; // empty when the track is accepted
    };
    // "5  5" splits into 5, an empty entry and 5: three entries give 4 != 3 for three waypoints
    // but match four, the empty entry reading as 0 for the second stretch; " 5" gives an empty
    // entry and 5, so 3 != 2; "no_list" finds no waypoints.
    const std::vector<Case> cases{
        {"no_list", "0 1", line + "3 != 0"},
        {idText({&a, &b, &c}), "5  5", line + "4 != 3"},
        {idText({&a, &b, &c, &d}), "5  5", ""},
        {idText({&a, &b}), " 5", line + "3 != 2"},
    };
    for (const Case& testCase : cases)
    {
        log().clear();
        // Unregistering between cases makes flying() reflect only this case's run.
        ScenarioCameraMovement::instance->jobProxy.unregister();
        run({"MoveCameraOnCameraTrack", testCase.waypoints, testCase.times});
        const std::string what = testCase.waypoints + " / " + testCase.times;
        if (testCase.expectedLine.empty())
        {
            EXPECT_EQ(ScenarioCameraMovement::instance->track.size(), 4u) << what;
            EXPECT_EQ(ScenarioCameraMovement::instance->track[1].segmentSeconds, 0.0f) << what;
            EXPECT_TRUE(flying()) << what;
        }
        else
        {
            EXPECT_EQ(logTexts(), std::vector<std::string>{testCase.expectedLine}) << what;
            // After a count mismatch the stored track is empty, even in the last case, which
            // follows an accepted four-point track.
            EXPECT_TRUE(ScenarioCameraMovement::instance->track.empty()) << what;
            EXPECT_FALSE(flying()) << what;
        }
    }
}

TEST_F(CameraTrackTest, RunningAgainReplacesTheTrackAndStartsFromTimeZero)
{
    const qsf::Entity& a = placeEntity(glm::vec3(0.0f, 0.0f, 0.0f));
    const qsf::Entity& b = placeEntity(glm::vec3(10.0f, 0.0f, 0.0f));
    const qsf::Entity& c = placeEntity(glm::vec3(0.0f, 0.0f, 10.0f));
    run({"MoveCameraOnCameraTrack", idText({&a, &b}), "2", "0", "0"});
    fly(ONE_SECOND);
    expectCameraAt({5.0f, 0.0f, 0.0f}, "first track");

    // Running again 1 s into the first flight replaces the track and resets the clock, so 0.5 s
    // later the camera is 0.5 / 2 × 10 = 2.5 along a to c.
    run({"MoveCameraOnCameraTrack", idText({&a, &c}), "2", "0", "0"});
    fly(HALF_SECOND);
    expectCameraAt({0.0f, 0.0f, 2.5f}, "second track from its start");
}

// A number the camera would follow that is no number refuses the new track with one line; the
// track that flies goes on as before.
TEST_F(CameraTrackTest, ATrackWithANumberThatIsNotFiniteIsRefusedAndTheFlightGoesOn)
{
    const qsf::Entity& a = placeEntity(glm::vec3(0.0f, 0.0f, 0.0f));
    const qsf::Entity& b = placeEntity(glm::vec3(10.0f, 0.0f, 0.0f));
    const std::string track = idText({&a, &b});
    // Each row gives times, turns, height, yaw and tilt, then the values as the refusal line
    // prints them: both points' times, both turns, height, yaw and tilt, with the last point's
    // time and turn at 0.
    const std::vector<std::vector<std::string>> refused = {
        {"nan", "0", "0", "0", "0", "(nan 0 0 0 0 0 0)"}, {"2", "inf", "0", "0", "0", "(2 0 inf 0 0 0 0)"},
        {"2", "0", "nan", "0", "0", "(2 0 0 0 nan 0 0)"}, {"2", "0", "0", "-inf", "0", "(2 0 0 0 0 -inf 0)"},
        {"2", "0", "0", "0", "nan", "(2 0 0 0 0 0 nan)"},
    };
    run({"MoveCameraOnCameraTrack", track, "2", "0", "0"});
    fly(HALF_SECOND);
    for (const std::vector<std::string>& numbers : refused)
    {
        log().clear();
        run({"MoveCameraOnCameraTrack", track, numbers[0], numbers[1], numbers[2], numbers[3], numbers[4]});
        EXPECT_EQ(logTexts(),
                  std::vector<std::string>{"MoveCameraOnCameraTrack: refused, a number is not finite " +
                                           numbers[5] + "; nothing changed"});
    }
    // The refused runs left the first track and its clock alone: 1 s into a 2 s stretch of length
    // 10 is (5, 0, 0).
    fly(HALF_SECOND);
    expectCameraAt({5.0f, 0.0f, 0.0f}, "the first track, a second in");
}

TEST_F(CameraTrackTest, TheJobEndsOnAZeroStretchAnOverflowOrAnEmptyTrack)
{
    const qsf::Entity& a = placeEntity(glm::vec3(3.0f, 0.0f, 0.0f));
    const qsf::Entity& b = placeEntity(glm::vec3(4.0f, 0.0f, 0.0f));
    ScenarioCameraMovement& movement = *ScenarioCameraMovement::instance;
    // Sets up the singleton as the effect would, skipping argument parsing, so the job's end
    // conditions can be tried on hand-made tracks.
    const auto start = [&](std::vector<ScenarioCameraMovement::TrackPoint> track)
    {
        movement.track = std::move(track);
        movement.elapsedTime = qsf::Time::ZERO;
        movement.jobProxy.registerAt(em5::Jobs::ANIMATION_VEHICLE,
                                     [&movement](const qsf::JobArguments& arguments)
                                     { movement.UpdateJob(arguments); });
    };
    struct Case
    {
        const char* what;
        std::vector<ScenarioCameraMovement::TrackPoint> track;
        qsf::Time time;
        std::vector<std::string> lines;
    };
    // A TrackPoint holds the waypoint's entity id and the seconds of the stretch starting at it;
    // with one point of length 1, a 0.5 s tick falls inside a stretch with no end point and logs
    // OVERFLOW, while a 1.5 s tick passes it and ends quietly.
    const std::vector<Case> cases{
        {"a zero first stretch with no time passed",
         {{a.getId(), 0.0f, 0.0f}, {b.getId(), 0.0f, 0.0f}},
         qsf::Time::ZERO,
         {}},
        {"one point of length 0", {{a.getId(), 0.0f, 0.0f}}, HALF_SECOND, {}},
        {"one point of length 1", {{a.getId(), 1.0f, 0.0f}}, HALF_SECOND, {"OVERFLOW"}},
        {"one point of length 1, passed", {{a.getId(), 1.0f, 0.0f}}, qsf::Time::fromSeconds(1.5), {}},
        {"an empty track", {}, HALF_SECOND, {}},
    };
    for (const Case& testCase : cases)
    {
        log().clear();
        start(testCase.track);
        fly(testCase.time);
        EXPECT_FALSE(flying()) << testCase.what;
        EXPECT_EQ(logTexts(), testCase.lines) << testCase.what;
        // No case moves the camera from its start.
        expectCameraAt({-1.0f, -1.0f, -1.0f}, testCase.what);
    }
}

TEST_F(CameraTrackTest, WithoutTheSingletonTheEffectSaysSo)
{
    // Shutdown removes the singleton the fixture started, as before a game has begun.
    ScenarioCameraMovement::Shutdown();
    log().clear();
    const qsf::Entity& a = placeEntity(0.0f);
    const qsf::Entity& b = placeEntity(1.0f);
    run({"MoveCameraOnCameraTrack", idText({&a, &b})});
    EXPECT_EQ(logTexts(),
              std::vector<std::string>{
                  "MoveCameraOnCameraTrack: there is no camera track before the game has started"});
}

// The window once kept pointing at a destroyed camera, which the track and the list effect read.
TEST_F(CameraTrackTest, ACameraWhoseEntityIsDestroyedIsNeitherFlownNorListed)
{
    const qsf::Entity& a = placeEntity(glm::vec3(0.0f, 0.0f, 0.0f));
    const qsf::Entity& b = placeEntity(glm::vec3(10.0f, 0.0f, 0.0f));
    run({"MoveCameraOnCameraTrack", idText({&a, &b}), "2", "0", "0"});
    fly(HALF_SECOND);
    // The camera entity is destroyed mid-flight; the window must not hand its component to the
    // track or to the list effect afterwards.
    run(std::vector<std::string>{"DestroyObject", idText({camera})});
    camera = nullptr;
    fly(HALF_SECOND);
    EXPECT_TRUE(flying()) << "the track plays on without a camera to move";

    // The list is preset with a's id so the check below proves the effect emptied it rather than
    // leaving it alone.
    handler->entityLists.set("cam", {a.getId()});
    run(std::vector<std::string>{"WriteCameraEntityToEntityList", "cam"});
    ASSERT_NE(handler->entityLists.find("cam"), nullptr);
    EXPECT_TRUE(handler->entityLists.find("cam")->empty());
    EXPECT_EQ(logTexts(), std::vector<std::string>{"0 -40"}) << "only the flight's own line";
}

TEST_F(CameraTrackTest, StartupTwiceKeepsTheFirstInstanceAndItsTrack)
{
    ScenarioCameraMovement* first = ScenarioCameraMovement::instance;
    // Id 7 needs no entity here; the point only marks the track as the first instance's own.
    first->track.push_back({7, 1.0f, 0.0f});
    // A second Startup finds the instance present and keeps it, track included.
    ScenarioCameraMovement::Startup();
    EXPECT_EQ(ScenarioCameraMovement::instance, first);
    EXPECT_EQ(first->track.size(), 1u);
}

} // namespace
