/*
 * Checks the scenario mesh animation controller, which moves a current level toward a wanted level
 * on animation-vehicle job ticks and writes that level as the offset of the EXTEND channel on
 * another entity's mesh animation component. Each test points a fresh controller at a ladder
 * entity by id, writes levels through camp reflection, and advances time with step. It then reads
 * the controller's fields, the reflected finished flag and the ladder's channel offset. The cases
 * cover the rate, clamping to 0..1, reversal, startup, a missing target and the order of the
 * reflected properties.
 */
#include "testing/HostFixture.h"

#include "component/MeshAnimationComponent.h"
#include "em5/job/Jobs.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/userobject.hpp>

#include <string>
#include <vector>

namespace
{

const qsf::AssetProxy EXTEND("demo/animation/ladder_extend");
const qsf::Time ONE_SECOND = qsf::Time::fromSeconds(1.0);

// A ladder entity and a controller on another entity that extends it.
class MeshAnimationComponentTest : public host::testing::HostFixture
{
protected:
    MeshAnimationComponentTest()
    {
        // Registers the reflected properties that set and finished look up by name.
        scenario::MeshAnimationComponent::declareCampClass();
        ladder = &host().getMainMap().createEntity();
        controller = host().getMainMap().createEntity().createComponent<scenario::MeshAnimationComponent>();
        controller->entityId = ladder->getId();
        controller->anim = EXTEND;
    }

    // The offset at which the ladder's animation stands; -1 while it does not play.
    float ladderOffset() const
    {
        const auto* animation = ladder->getComponent<qsf::MeshAnimationComponent>();
        const qsf::MeshAnimationChannel* channel =
            animation != nullptr ? animation->getAnimationChannel(EXTEND) : nullptr;
        return channel != nullptr ? channel->getOffset() : -1.0f;
    }

    // Goes through camp rather than the fields so the property setters run, with their clamping
    // and their effect on the job.
    void set(const char* property, float value) { camp::UserObject(*controller).set(property, value); }
    bool finished() const { return camp::UserObject(*controller).get("Animation Finished").to<bool>(); }
    void step(qsf::Time time = ONE_SECOND) { tick(em5::Jobs::ANIMATION_VEHICLE, time); }

    qsf::Entity* ladder = nullptr;
    scenario::MeshAnimationComponent* controller = nullptr;
};

TEST_F(MeshAnimationComponentTest, AtSpeedTenTheLadderTakesTenSecondsAndLandsExactly)
{
    set("Wanted Level", 1.0f);
    EXPECT_FALSE(finished());
    // At a tenth of the range per second, second 3 expects 0.3, and the ladder's offset must equal
    // the controller's level each time.
    for (int second = 1; second <= 9; ++second)
    {
        step();
        EXPECT_NEAR(controller->currentLevel, 0.1f * static_cast<float>(second), 1e-5f) << second;
        EXPECT_FLOAT_EQ(ladderOffset(), controller->currentLevel) << second;
    }
    // From 0.9 a 1.5 s step would reach 1.05; the level stops exactly at 1.0, and finished turns
    // true only on the tick after arrival.
    step(qsf::Time::fromSeconds(1.5));
    EXPECT_EQ(controller->currentLevel, 1.0f);
    EXPECT_EQ(ladderOffset(), 1.0f);
    EXPECT_FALSE(finished());
    step();
    EXPECT_TRUE(finished());
    // The animation stands still: the job sets the offset, not the speed.
    EXPECT_EQ(ladder->getComponent<qsf::MeshAnimationComponent>()->getAnimationChannel(EXTEND)->getSpeed(),
              0.0f);
}

TEST_F(MeshAnimationComponentTest, LevelSettersKeepTheRange)
{
    struct Case
    {
        const char* property;
        float value;
        float currentLevel;
        float wantedLevel;
        bool finished;
    };
    const std::vector<Case> cases{
        {"Wanted Level", 0.0f, 0.0f, 0.0f, true},   // already there: no job
        {"Current Level", 1.5f, 1.0f, 0.0f, false}, // moves there at once, then back down
        {"Current Level", -3.0f, 0.0f, 0.0f, true},
        {"Wanted Level", 2.0f, 0.0f, 1.0f, false}, // would never arrive beyond the range
    };
    for (const Case& testCase : cases)
    {
        // Each case starts from a stopped job and both levels at zero, so no movement carries over
        // from the case before.
        controller->jobProxy.unregister();
        controller->currentLevel = 0.0f;
        controller->wantedLevel = 0.0f;
        set(testCase.property, testCase.value);
        const std::string what = std::string(testCase.property) + " " + std::to_string(testCase.value);
        EXPECT_EQ(controller->currentLevel, testCase.currentLevel) << what;
        EXPECT_EQ(controller->wantedLevel, testCase.wantedLevel) << what;
        EXPECT_EQ(finished(), testCase.finished) << what;
    }
    set("Current Level", 0.75f);
    // Setting the current level pushes the offset to the ladder at once, without a step.
    EXPECT_EQ(ladderOffset(), 0.75f);
}

TEST_F(MeshAnimationComponentTest, ReversingTheWantedLevelTurnsTheMovementAround)
{
    set("Wanted Level", 1.0f);
    step();
    step();
    set("Wanted Level", 0.0f);
    step();
    EXPECT_NEAR(controller->currentLevel, 0.1f, 1e-5f);
    step();
    step();
    EXPECT_EQ(controller->currentLevel, 0.0f);
    step();
    EXPECT_TRUE(finished());
}

TEST_F(MeshAnimationComponentTest, AStartedControllerSitsJustAboveZeroAndRunsBack)
{
    EXPECT_TRUE(controller->onStartup());
    EXPECT_EQ(controller->currentLevel, 0.0001f);
    EXPECT_EQ(ladderOffset(), 0.0001f);
    EXPECT_FALSE(finished());
    // 0.1 s moves the level by 0.01, far more than 0.0001, so it clamps to exactly zero.
    step(qsf::Time::fromSeconds(0.1));
    EXPECT_EQ(controller->currentLevel, 0.0f);
    step();
    EXPECT_TRUE(finished());
}

TEST_F(MeshAnimationComponentTest, AMissingLadderEndsTheJobAndKeepsTheLevel)
{
    controller->entityId = 999;
    set("Wanted Level", 1.0f);
    // With no entity behind the id, the job ends on its first tick and the level stays at zero.
    step();
    EXPECT_TRUE(finished());
    EXPECT_EQ(controller->currentLevel, 0.0f);
}

TEST_F(MeshAnimationComponentTest, ThePropertiesAreReflectedInOrder)
{
    const camp::Class& reflected = camp::classByName("scenario::MeshAnimationComponent");
    const std::vector<std::string> names{"Anim",         "Entity",        "Animation Speed",
                                         "Wanted Level", "Current Level", "Animation Finished"};
    // After the "Active" flag every component has.
    ASSERT_EQ(reflected.propertyCount(), names.size() + 1);
    EXPECT_EQ(reflected.property(0).name(), "Active");
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        EXPECT_EQ(reflected.property(index + 1).name(), names[index]);
    }
    camp::UserObject object(*controller);
    object.set("Anim", std::string("demo/animation/other"));
    EXPECT_EQ(controller->anim.getLocalAssetName(), "demo/animation/other");
    // Writing the finished flag changes nothing; with no movement running it reads true.
    object.set("Animation Finished", false);
    EXPECT_TRUE(object.get("Animation Finished").to<bool>());
}

} // namespace
