/*
 * Tests three scripted actions pushed onto the fixture unit's plan: playing a local sound, setting
 * a camp property from text, and waiting until a property reads a given text. A GaugeComponent
 * with a text property and a float property is declared to camp once. A new gauge is added to the
 * unit in every test. The tests then step the plan and check the audio manager's playbacks, the
 * shown lines, the info log and the gauge's fields.
 */
#include "ActionsFixture.h"

#include "action/PlayLocalSoundWithCustomVolume.h"
#include "action/SetCampPropertyAction.h"
#include "action/WaitUntilPropertyIsValue.h"

#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <camp/class.hpp>
#include <camp/classbuilder.hpp>

#include <string>
#include <vector>

namespace
{

// A component with reflected properties of the kinds scripts watch and set.
class GaugeComponent : public qsf::Component
{
public:
    // This is the StringHash of the same name the actions are given, so lookups by
    // "test::GaugeComponent" and destroyComponentById both reach this component.
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("test::GaugeComponent");

    using qsf::Component::Component;

    std::string label;
    // The level starts at 1, which the wait tests compare against as text.
    float level = 1.0f;

    CAMP_RTTI()
};

} // namespace

CAMP_TYPE_NONCOPYABLE(GaugeComponent)

namespace
{

using actions_testing::ActionsFixture;

class ScriptedActionsTest : public ActionsFixture
{
protected:
    ScriptedActionsTest()
    {
        // A camp declaration holds for the whole process, so the static guard declares the class
        // only once, even though each test builds a new fixture.
        static const bool declared = []
        {
            camp::Class::declare<GaugeComponent>("test::GaugeComponent")
                .base<qsf::Component>()
                .property("Label", &GaugeComponent::label)
                .property("Level", &GaugeComponent::level);
            return true;
        }();
        (void)declared;
        gauge = unit->createComponent<GaugeComponent>();
    }

    script::PlayLocalSoundWithCustomVolume& pushSound(const std::string& file, bool loop, bool waitForFinish)
    {
        auto& sound = actions->pushAction<script::PlayLocalSoundWithCustomVolume>(100);
        // After the file come volume 0.5, reference distance 5 and maximum distance 50, which the
        // spatial test reads back.
        sound.Init(file, 0.5f, 5.0f, 50.0f, loop, waitForFinish);
        return sound;
    }

    GaugeComponent* gauge = nullptr;
};

TEST_F(ScriptedActionsTest, SoundFileGetsOggAppendedOnlyWhenItHasNoneAnywhere)
{
    // Each pair is the file given and the file expected to play. ".ogg" is added only when the
    // name holds it nowhere, so an empty name plays as ".ogg".
    const std::vector<std::pair<std::string, std::string>> cases{
        {"audio/alarm", "audio/alarm.ogg"},
        {"audio/alarm.ogg", "audio/alarm.ogg"},
        {"audio/alarm.ogg.bak", "audio/alarm.ogg.bak"},
        {"", ".ogg"},
    };
    for (const auto& [file, played] : cases)
    {
        pushSound(file, false, false);
    }
    runPlan();
    const auto& playbacks = host().getAudioManager().getPlaybacks();
    // There is one playback per pushed action, in plan order, so playback i belongs to case i.
    ASSERT_EQ(playbacks.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i)
    {
        EXPECT_EQ(playbacks[i].file, cases[i].second);
    }
}

TEST_F(ScriptedActionsTest, SoundPlaysSpatiallyAtItsEntityScaledByTheEffectsVolume)
{
    host().getAudioManager().getAudioSettingsGroup().setMixerChannelSFXVolume(0.8f);
    pushSound("audio/alarm", true, false);
    step();

    const qsf::AudioPlayback& playback = host().getAudioManager().getPlaybacks().at(0);
    EXPECT_TRUE(playback.spatial);
    EXPECT_TRUE(playback.loop);
    EXPECT_EQ(playback.contextEntityId, unit->getId());
    // The expected volume is 0.5 × 0.8 × 0.6 = 0.24.
    EXPECT_FLOAT_EQ(playback.volume, 0.5f * 0.8f * 0.6f);
    EXPECT_FLOAT_EQ(playback.referenceDistance, 5.0f);
    EXPECT_FLOAT_EQ(playback.maxDistance, 50.0f);
}

TEST_F(ScriptedActionsTest, OneShotNotWaitedForEndsOnTheNextUpdateAndKeepsPlaying)
{
    pushSound("audio/bell", false, false);
    step();
    // After one step, the started action is still in the plan. It leaves on the next step, and its
    // sound keeps playing.
    EXPECT_EQ(actions->getPlanSize(), 1u);
    step();
    EXPECT_EQ(actions->getPlanSize(), 0u);
    EXPECT_TRUE(host().getAudioManager().getPlaybacks().at(0).playing);
}

TEST_F(ScriptedActionsTest, SoundWaitedForEndsWhenTheSoundHasEnded)
{
    pushSound("audio/bell", false, true);
    // The sound ends during the third tick, after the action's update.
    EXPECT_EQ(runPlan(), 4);
    // The sound's end line comes before the action's finish line.
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "[ACTION] start script::PlayLocalSoundWithCustomVolume on entity 1",
                           "[SOUND] play audio/bell.ogg on entity 1 at volume 0.3",
                           "[SOUND] end audio/bell.ogg on entity 1",
                           "[ACTION] finish script::PlayLocalSoundWithCustomVolume on entity 1",
                       }));
}

TEST_F(ScriptedActionsTest, LoopingSoundStopsWhenItsActionEndsOrIsAborted)
{
    pushSound("audio/siren", true, false);
    runPlan();
    // A looping sound that is not waited for stops when its action ends.
    EXPECT_FALSE(host().getAudioManager().getPlaybacks().at(0).playing);

    pushSound("audio/siren", true, true);
    step(3);
    EXPECT_TRUE(host().getAudioManager().getPlaybacks().at(1).playing);
    // Clearing the plan aborts the running wait at once and stops its sound before any further
    // step.
    actions->clearPlan();
    EXPECT_FALSE(host().getAudioManager().getPlaybacks().at(1).playing);
    // Only the last two shown lines are compared: first the abort, then the stop.
    EXPECT_EQ(std::vector<std::string>(shown().end() - 2, shown().end()),
              (std::vector<std::string>{"[ACTION] abort script::PlayLocalSoundWithCustomVolume on entity 1",
                                        "[SOUND] stop audio/siren.ogg on entity 1"}));
}

TEST_F(ScriptedActionsTest, CampPropertyIsSetFromTextWhenItsTurnComes)
{
    actions->pushAction<script::SetCampPropertyAction>(100).Init(unit->getId(), "test::GaugeComponent",
                                                                 "Level", "2.5");
    // Pushing the action changes nothing. The text is written into the property only when the
    // action runs in the next step.
    EXPECT_FLOAT_EQ(gauge->level, 1.0f);
    step();
    EXPECT_FLOAT_EQ(gauge->level, 2.5f);
    EXPECT_EQ(actions->getPlanSize(), 0u);
}

TEST_F(ScriptedActionsTest, CampPropertyActionEndsQuietlyWithoutEntityOrComponentAndLogsCampErrors)
{
    actions->pushAction<script::SetCampPropertyAction>(100).Init(4242, "test::GaugeComponent", "Level", "2");
    actions->pushAction<script::SetCampPropertyAction>(100).Init(unit->getId(), "qsf::MeshComponent", "Mesh",
                                                                 "x");
    // The first action names a missing entity (4242) and the second a component the unit lacks.
    // Both end without an info line.
    step(2);
    EXPECT_TRUE(infoLines().empty());

    actions->pushAction<script::SetCampPropertyAction>(100).Init(unit->getId(), "test::GaugeComponent",
                                                                 "Nothing", "2");
    actions->pushAction<script::SetCampPropertyAction>(100).Init(unit->getId(), "test::GaugeComponent",
                                                                 "Level", "high");
    step(2);
    // An unknown property and a text that does not parse each log one info line, and the level
    // stays at 1.
    EXPECT_EQ(infoLines().size(), 2u);
    EXPECT_EQ(actions->getPlanSize(), 0u);
    EXPECT_FLOAT_EQ(gauge->level, 1.0f);
}

TEST_F(ScriptedActionsTest, WaitHoldsThePlanUntilThePropertyReadsExactlyAsWanted)
{
    // A float of 1 reads "1": "1.0" is another text.
    actions->pushAction<script::WaitUntilPropertyIsValue>(100).Init(qsf::StringHash("test::GaugeComponent"),
                                                                    qsf::StringHash("Level"), "1.0");
    step(3);
    EXPECT_EQ(actions->getPlanSize(), 1u);
    // A wait on Level ignores a change to the label. clearPlan then removes that wait before the
    // next case.
    gauge->label = "done";
    actions->clearPlan();

    actions->pushAction<script::WaitUntilPropertyIsValue>(100).Init(qsf::StringHash("test::GaugeComponent"),
                                                                    qsf::StringHash("Label"), "ready");
    step();
    EXPECT_EQ(actions->getPlanSize(), 1u);
    gauge->label = "ready";
    step();
    EXPECT_EQ(actions->getPlanSize(), 0u);

    actions->pushAction<script::WaitUntilPropertyIsValue>(100).Init(qsf::StringHash("test::GaugeComponent"),
                                                                    qsf::StringHash("Level"), "1");
    step();
    // Level already reads "1", so the wait ends in its first step. No case in this test logs an
    // info line.
    EXPECT_EQ(actions->getPlanSize(), 0u);
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(ScriptedActionsTest, WaitAbortsAtStartWithoutComponentOrPropertyAndEndsWhenTheComponentGoes)
{
    actions->pushAction<script::WaitUntilPropertyIsValue>(100).Init(qsf::StringHash("qsf::MeshComponent"),
                                                                    qsf::StringHash("Mesh"), "x");
    actions->pushAction<script::WaitUntilPropertyIsValue>(100).Init(qsf::StringHash("test::GaugeComponent"),
                                                                    qsf::StringHash("Nothing"), "x");
    // The two waits abort one per step, each with its own info line.
    step(2);
    EXPECT_EQ(infoLines(),
              (std::vector<std::string>{
                  "WaitUntilPropertyIsValue has been aborted because the component does not exist",
                  "WaitUntilPropertyIsValue has been aborted because the property does not exist"}));

    actions->pushAction<script::WaitUntilPropertyIsValue>(100).Init(qsf::StringHash("test::GaugeComponent"),
                                                                    qsf::StringHash("Label"), "never");
    step();
    // When the component goes during a wait, the wait ends on the next step without adding a third
    // info line.
    unit->destroyComponentById(GaugeComponent::COMPONENT_ID);
    step();
    EXPECT_EQ(actions->getPlanSize(), 0u);
    EXPECT_EQ(infoLines().size(), 2u);
}

} // namespace
