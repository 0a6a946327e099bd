/*
 * Checks how the frame report turns camera movement and particle switching into shown lines. The
 * fixture puts the host into game mode and gives the render window the transform of entity 5 as
 * its camera. Each test calls show once per 250 ms frame and compares the collected lines. The
 * first frame's state is only remembered, and later lines appear only for changes.
 */
#include "testing/HostFixture.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/renderer/particles/ParticlesComponent.h"
#include "shown/FrameReport.h"

#include <string>
#include <vector>

namespace
{

const qsf::Time FRAME = qsf::Time::fromMilliseconds(250);

// A game whose window shows the camera of entity 5.
class FrameReportTest : public host::testing::HostFixture
{
protected:
    FrameReportTest()
    {
        host().setMode(qsf::HostMode::GAME);
        camera = host().getMainMap().createEntityWithId(5)->createComponent<qsf::TransformComponent>();
        em5::ZavudavorEda::getInstance()->getRenderWindow().setCameraComponent(camera);
    }

    ~FrameReportTest() override
    {
        // Clearing the camera here keeps the window from holding a component of this test's map
        // after the test ends.
        em5::ZavudavorEda::getInstance()->getRenderWindow().setCameraComponent(nullptr);
    }

    const std::vector<std::string>& shown() { return host().getShownEvents().getLines(); }

    qsf::TransformComponent* camera = nullptr;
    host::FrameReport report;
};

TEST_F(FrameReportTest, AFlightIsShownWhereItStartsOnceASecondAndWhereItRests)
{
    report.show(FRAME);
    EXPECT_TRUE(shown().empty()) << "where the camera starts is no news";
    // Eight 250 ms frames move the camera 1 unit each. The flight is shown at x=1 where it starts,
    // again at x=5 four frames (one second) later, and at x=8 once the two still frames after the
    // loop show that it rests.
    for (int frame = 1; frame <= 8; ++frame)
    {
        camera->setPosition(glm::vec3(static_cast<float>(frame), 0.0f, 0.0f));
        report.show(FRAME);
    }
    report.show(FRAME);
    report.show(FRAME);
    EXPECT_EQ(shown(), (std::vector<std::string>{"[CAMERA] camera entity 5 at 1 0 0, turned 0 0 0",
                                                 "[CAMERA] camera entity 5 at 5 0 0, turned 0 0 0",
                                                 "[CAMERA] camera entity 5 at 8 0 0, turned 0 0 0"}));
}

TEST_F(FrameReportTest, AJumpIsShownOnceAndNothingWithoutACamera)
{
    report.show(FRAME);
    // The expected line shows 3.126 as 3.13 and -0.001 as 0, so shown coordinates are rounded.
    camera->setPosition(glm::vec3(2.5f, -0.001f, 3.126f));
    report.show(FRAME);
    // The jump is shown once; this unchanged frame adds nothing.
    report.show(FRAME);
    em5::ZavudavorEda::getInstance()->getRenderWindow().setCameraComponent(nullptr);
    // With no camera set, show adds no line.
    report.show(FRAME);
    EXPECT_EQ(shown(), std::vector<std::string>{"[CAMERA] camera entity 5 at 2.5 0 3.13, turned 0 0 0"});
}

TEST_F(FrameReportTest, TheWindowForgetsACameraThatGoesAndShowsNoneThen)
{
    qsf::RenderWindow& window = em5::ZavudavorEda::getInstance()->getRenderWindow();
    qsf::Map& map = host().getMainMap();
    map.createEntityWithId(6)->createComponent<qsf::TransformComponent>();
    // Destroying another entity with its own transform must not clear the window's camera.
    map.destroyEntityById(6);
    map.getEntityById(5)->createComponent<qsf::ParticlesComponent>();
    map.getEntityById(5)->destroyComponentById(qsf::ParticlesComponent::COMPONENT_ID);
    EXPECT_EQ(window.getCameraComponent(), camera) << "other components going leave the camera";

    // Removing the camera's own transform clears the window's pointer.
    map.getEntityById(5)->destroyComponentById(qsf::TransformComponent::COMPONENT_ID);
    EXPECT_EQ(window.getCameraComponent(), nullptr);

    camera = map.getEntityById(5)->createComponent<qsf::TransformComponent>();
    window.setCameraComponent(camera);
    report.show(FRAME);
    // Destroying the whole entity clears it too, and the following show adds nothing.
    map.destroyEntityById(5);
    EXPECT_EQ(window.getCameraComponent(), nullptr);
    report.show(FRAME);
    EXPECT_TRUE(shown().empty());
}

TEST_F(FrameReportTest, ParticlesAreShownWhenTheyAreSwitched)
{
    auto* smoke = host().getMainMap().createEntityWithId(7)->createComponent<qsf::ParticlesComponent>();
    report.show(FRAME);
    EXPECT_TRUE(shown().empty()) << "how particles start is no news";
    smoke->setActive(false);
    report.show(FRAME);
    report.show(FRAME);
    smoke->setActive(true);
    // Switching on and off again within one frame ends at off, the state already shown, so that
    // frame adds no line.
    smoke->setActive(false);
    report.show(FRAME);
    smoke->setActive(true);
    report.show(FRAME);
    EXPECT_EQ(shown(), (std::vector<std::string>{"[PARTICLES] entity 7: off", "[PARTICLES] entity 7: on"}));
}

} // namespace
