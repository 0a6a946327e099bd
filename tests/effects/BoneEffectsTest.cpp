/*
 * Checks the six bone effects of PositionAndRotationEffects against a test skeleton: the
 * vocabulary they document, the pose Ogre reports after each effect or chain of effects, how
 * release hands a bone back, how entity lists and string variables resolve, how missing entities,
 * skeletons and bones are passed over, and what the frame shows of changed bones. The fixture
 * builds the skeleton, and animatedEntity attaches it to a fresh entity through a
 * MeshAnimationComponent. Effects run as token vectors through the fixture's run, and each bone is
 * then read straight from the entity's skeleton instance. Log lines and shown events are read back
 * from the fixture and compared whole.
 */
#include "EffectVocabulary.h"
#include "EffectsFixture.h"
#include "SceneEntities.h"
#include "TestSkeleton.h"

#include "qsf/Qsf.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "scenario/effect/positionandrotation/PositionAndRotationEffects.h"

#include <OgreBone.h>
#include <OgreSkeletonInstance.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::placeEntity;
using Tokens = std::vector<std::string>;

// The exact line the vector parser logs when a position argument has two numbers instead of three;
// the tests compare whole log lines against it, so its wording must match character for character.
const std::string BAD_VECTOR_LINE = "ScenarioHandler::SplitVecInXYZ: cant read your Position argument. "
                                    "Expected 3 parameters (like \"100.5 0 70\")  and got 2 parameters";

// A turn of `radians` about the up axis, the first of the three angles.
Ogre::Quaternion yaw(float radians)
{
    return Ogre::Quaternion(Ogre::Radian(radians), Ogre::Vector3::UNIT_Y);
}

// Compares axis by axis within 1e-4, which absorbs float rounding in Ogre's transforms but still
// catches a wrong axis; `what` names the case in any failure.
void expectNear(const Ogre::Vector3& actual, const Ogre::Vector3& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

// For unit quaternions a dot product of magnitude 1 means the same orientation; 1e-4 allows for
// rounding.
void expectNear(const Ogre::Quaternion& actual, const Ogre::Quaternion& expected, const std::string& what)
{
    // q and -q are the same turn.
    EXPECT_NEAR(std::abs(actual.Dot(expected)), 1.0f, 1e-4f) << what << ": " << actual << " vs " << expected;
}

// Bones are read through each entity's own skeleton instance, so posing one entity leaves the
// others alone, which the per-case fresh entities in the pose test rely on.
class BoneEffectsTest : public EffectsFixture
{
protected:
    BoneEffectsTest() : skeleton(effects_testing::makeTestSkeleton()) {}

    // An entity whose mesh has the test skeleton.
    qsf::Entity& animatedEntity()
    {
        qsf::Entity& entity = placeEntity(0.0f);
        // The skeleton must be set before any bone effect runs, because bone() dereferences the
        // skeleton instance and the bone without checking them.
        entity.createComponent<qsf::MeshAnimationComponent>()->setSkeleton(skeleton);
        return entity;
    }

    static Ogre::Bone& bone(const qsf::Entity& entity, const std::string& name = "Master_Bone")
    {
        // Defaults to Master_Bone, the bone most cases pose; the test skeleton also has Arm, which
        // the pose cases expect to stay untouched.
        return *entity.getComponent<qsf::MeshAnimationComponent>()->getSkeletonInstance()->getBone(name);
    }

    // Effects take entity ids as decimal text, so this is the form spliced into token lists.
    std::string id(const qsf::Entity& entity) { return std::to_string(entity.getId()); }

    Ogre::SkeletonPtr skeleton;
};

// Checks the table's order and, for each effect, the category and the parameter list that
// documenting it yields; each parameter reads as type, name and default, e.g.
// b:RelativPosition=false.
TEST_F(BoneEffectsTest, TheSetDocumentsItsSixEffectsInOrder)
{
    const std::string bone = "s:EntityList=EntityList|s:BoneName=Master_Bone";
    const std::vector<effects_testing::Vocabulary> expected{
        {"SetBoneRotation", "Bones", bone + "|s:vector (xyz)=0 0 0"},
        {"SetBonePosition", "Bones", bone + "|s:vector (xyz)=0 0 0|b:RelativPosition=false"},
        {"RotateBone", "Bones", bone + "|s:vector (xyz)=0 0 0"},
        {"SetBoneToOrigin", "Bones", bone + "|b:ResetPosition=true|b:ResetRotation=true"},
        {"SetBoneScale", "Bones", bone + "|s:vector (xyz)=0 0 0"},
        {"ReleaseBone", "Bones", bone},
    };
    const auto& entries = script::PositionAndRotationEffects::table().getEntries();
    ASSERT_EQ(entries.size(), expected.size());
    for (std::size_t index = 0; index < expected.size(); ++index)
    {
        EXPECT_EQ(entries[index].name, expected[index].name);
        script::Effect* record = nullptr;
        const script::DictionaryEntry entry =
            effects_testing::document<script::PositionAndRotationEffects>(expected[index].name, record);
        // Ownership is taken before the null check so that a failing ASSERT, which returns from
        // the test, cannot leave a non-null record undeleted.
        const std::unique_ptr<script::Effect> owned(record);
        ASSERT_NE(record, nullptr) << expected[index].name;
        EXPECT_EQ(record->category, expected[index].category);
        EXPECT_EQ(effects_testing::listParameters(entry).parameters, expected[index].parameters);
    }
}

TEST_F(BoneEffectsTest, EachEffectPosesTheBoneAsOgreReportsIt)
{
    struct Case
    {
        const char* what;
        std::vector<Tokens> effects; // the entity's id is inserted as the first argument
        Ogre::Vector3 position;
        Ogre::Quaternion orientation;
        Ogre::Vector3 scale;
    };
    // start is the position the test skeleton gives Master_Bone, with identity orientation and
    // unit scale, as the cases that leave them untouched show.
    const Ogre::Vector3 start(1.0f, 2.0f, 3.0f);
    const Ogre::Quaternion none = Ogre::Quaternion::IDENTITY;
    const Ogre::Vector3 one = Ogre::Vector3::UNIT_SCALE;
    // Worked values: relative position adds (1, 1, -1) to (1, 2, 3), giving (2, 3, 2); two turns
    // of 0.25 about Y add to 0.5; a turn after a set rotation is multiplied on the right, so it
    // turns about the bone's own axes; SetBoneScale with only the id falls to its default 0 0 0;
    // SetBoneToOrigin restores the start position and identity but keeps scale 2.
    const std::vector<Case> cases{
        {"rotation", {{"SetBoneRotation", "Master_Bone", "0.5 0 0"}}, start, yaw(0.5f), one},
        {"rotation replaces",
         {{"SetBoneRotation", "Master_Bone", "0.5 0 0"}, {"SetBoneRotation", "Master_Bone", "0.25 0 0"}},
         start,
         yaw(0.25f),
         one},
        {"tilt is the second angle",
         {{"SetBoneRotation", "Master_Bone", "0 0.5 0"}},
         start,
         Ogre::Quaternion(Ogre::Radian(0.5f), Ogre::Vector3::UNIT_X),
         one},
        {"absolute position", {{"SetBonePosition", "Master_Bone", "4 5 6"}}, {4.0f, 5.0f, 6.0f}, none, one},
        {"relative position",
         {{"SetBonePosition", "Master_Bone", "1 1 -1", "true"}},
         {2.0f, 3.0f, 2.0f},
         none,
         one},
        {"turns add up",
         {{"RotateBone", "Master_Bone", "0.25 0 0"}, {"RotateBone", "Master_Bone", "0.25 0 0"}},
         start,
         yaw(0.5f),
         one},
        {"turn in the bone's own frame",
         {{"SetBoneRotation", "Master_Bone", "0.5 0 0"}, {"RotateBone", "Master_Bone", "0 0.5 0"}},
         start,
         yaw(0.5f) * Ogre::Quaternion(Ogre::Radian(0.5f), Ogre::Vector3::UNIT_X),
         one},
        {"no turn",
         {{"SetBoneRotation", "Master_Bone", "0.5 0 0"}, {"RotateBone", "Master_Bone", "0 0 0"}},
         start,
         yaw(0.5f),
         one},
        {"scale", {{"SetBoneScale", "Master_Bone", "2 3 4"}}, start, none, {2.0f, 3.0f, 4.0f}},
        {"default scale collapses", {{"SetBoneScale"}}, start, none, Ogre::Vector3::ZERO},
        {"origin resets both but not the scale",
         {{"SetBonePosition", "Master_Bone", "9 9 9"},
          {"SetBoneRotation", "Master_Bone", "1 0 0"},
          {"SetBoneScale", "Master_Bone", "2 2 2"},
          {"SetBoneToOrigin"}},
         start,
         none,
         {2.0f, 2.0f, 2.0f}},
        {"origin of the position only",
         {{"SetBonePosition", "Master_Bone", "9 9 9"},
          {"SetBoneRotation", "Master_Bone", "1 0 0"},
          {"SetBoneToOrigin", "Master_Bone", "true", "false"}},
         start,
         yaw(1.0f),
         one},
        {"origin of the rotation only",
         {{"SetBonePosition", "Master_Bone", "9 9 9"},
          {"SetBoneRotation", "Master_Bone", "1 0 0"},
          {"SetBoneToOrigin", "Master_Bone", "false", "true"}},
         {9.0f, 9.0f, 9.0f},
         none,
         one},
    };
    for (const Case& testCase : cases)
    {
        // A new entity per case keeps the pose of one case out of the next.
        const qsf::Entity& entity = animatedEntity();
        // Tokens is taken by value so the id is inserted into a copy and the case table stays as
        // written.
        for (Tokens tokens : testCase.effects)
        {
            // The id goes right after the effect name; for a case listing only the name it becomes
            // the sole argument and the rest fall to their defaults.
            tokens.insert(tokens.begin() + 1, id(entity));
            run(tokens);
        }
        const Ogre::Bone& master = bone(entity);
        expectNear(master.getPosition(), testCase.position, testCase.what);
        expectNear(master.getOrientation(), testCase.orientation, testCase.what);
        expectNear(master.getScale(), testCase.scale, testCase.what);
        // Posing takes the named bone over by hand; Arm stays under animation in every case.
        EXPECT_TRUE(master.isManuallyControlled()) << testCase.what;
        EXPECT_FALSE(bone(entity, "Arm").isManuallyControlled()) << testCase.what;
    }
    // No case may log, not even the one that collapses the scale to zero.
    EXPECT_TRUE(log().getLines().empty());
}

TEST_F(BoneEffectsTest, ReleaseHandsTheBoneBackAsItStands)
{
    const qsf::Entity& entity = animatedEntity();
    run({"SetBonePosition", id(entity), "Master_Bone", "4 5 6"});
    ASSERT_TRUE(bone(entity).isManuallyControlled());

    // Release gives the bone back to animation control but leaves the pose the effect set, here
    // (4, 5, 6).
    run({"ReleaseBone", id(entity), "Master_Bone"});
    EXPECT_FALSE(bone(entity).isManuallyControlled());
    expectNear(bone(entity).getPosition(), {4.0f, 5.0f, 6.0f}, "release keeps the pose");
}

TEST_F(BoneEffectsTest, BoneNamesAndEntityListsResolveAsScriptsWriteThem)
{
    const qsf::Entity& first = animatedEntity();
    const qsf::Entity& second = animatedEntity();
    // Both entities go into the list named EntityList, which is also the default list name the
    // vocabulary documents.
    handler->AddEntityToList("EntityList", first.getId());
    handler->AddEntityToList("EntityList", second.getId());
    handler->SetStringVariable("limb", "Arm");

    // The default list is the one called EntityList; string variables name the bone.
    run({"SetBoneScale", "EntityList", "svar(limb", "2 2 2"});
    expectNear(bone(first, "Arm").getScale(), {2.0f, 2.0f, 2.0f}, "first");
    expectNear(bone(second, "Arm").getScale(), {2.0f, 2.0f, 2.0f}, "second");

    // Release uses the name as written: "svar(limb" names no bone.
    run({"ReleaseBone", "EntityList", "svar(limb"});
    EXPECT_TRUE(bone(first, "Arm").isManuallyControlled());
    // Only the plain bone name releases, and it does so on every entity in the list.
    run({"ReleaseBone", "EntityList", "Arm"});
    EXPECT_FALSE(bone(first, "Arm").isManuallyControlled());
    EXPECT_FALSE(bone(second, "Arm").isManuallyControlled());
}

TEST_F(BoneEffectsTest, MissingEntitiesSkeletonsAndBonesAreSkippedSilently)
{
    const qsf::Entity& animated = animatedEntity();
    const qsf::Entity& plain = placeEntity(0.0f);
    // The list holds a skeleton entity, an id with no entity and an entity without a mesh
    // animation component; only the first has bones.
    const std::string ids = id(animated) + " 999 " + id(plain);

    // Finger is no bone of the test skeleton, so this run changes no pose and logs nothing.
    run({"SetBonePosition", ids, "Finger", "4 5 6"});
    run({"SetBonePosition", ids, "Master_Bone", "4 5"});
    // One line only: the missing id and the skeleton-less entity never reach the vector parse, so
    // the line is logged once per bone actually found.
    EXPECT_EQ(logTexts(), std::vector<std::string>{BAD_VECTOR_LINE});
    // The entity without one got a mesh animation component, started; the bad vector left the bone in place.
    const auto* created = plain.getComponent<qsf::MeshAnimationComponent>();
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->isRunning());
    expectNear(bone(animated).getPosition(), {1.0f, 2.0f, 3.0f}, "unchanged");
    // The bone is taken over even though its vector was refused.
    EXPECT_TRUE(bone(animated).isManuallyControlled());
}

TEST_F(BoneEffectsTest, ABadVectorIsReportedOncePerBone)
{
    const qsf::Entity& first = animatedEntity();
    const qsf::Entity& second = animatedEntity();
    run({"RotateBone", id(first) + " " + id(second), "Master_Bone", "1 2"});
    // Two entities with one Master_Bone each give two lines for the same bad vector.
    EXPECT_EQ(countLogLines(BAD_VECTOR_LINE), 2u);
}

TEST_F(BoneEffectsTest, TheFrameShowsChangedBonesOnce)
{
    const qsf::Entity& entity = animatedEntity();
    run({"SetBonePosition", id(entity), "Master_Bone", "4 5 6"});
    // The second call finds nothing changed since the first, so only one pose event appears.
    qsf::showChangedBonesOfMainMap();
    qsf::showChangedBonesOfMainMap();
    // The release event appears with no further frame call, as the second expected line shows.
    run({"ReleaseBone", id(entity), "Master_Bone"});
    const std::string subject = "[BONE] Master_Bone on entity " + id(entity);
    // The orientation prints as 1 0 0 0, the identity, since only the position was set.
    EXPECT_EQ(host().getShownEvents().getLines(),
              (std::vector<std::string>{subject + ": position 4 5 6, orientation 1 0 0 0, scale 1 1 1",
                                        subject + ": released"}));
}

} // namespace
