#include "EffectsFixture.h"
#include "SceneEntities.h"
#include "TestSkeleton.h"

#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"

#include <OgreBone.h>
#include <OgreSkeletonInstance.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::placeEntity;
using Tokens = std::vector<std::string>;

// Effects whose numbers would move, turn or scale a transform, a bone or a unit's goal: a
// number that is not finite, given or reached by adding, refuses the effect with one line
// naming it, and the scene stays exactly as it was.
class NonFiniteNumbersTest : public EffectsFixture
{
protected:
    // An entity at 1 2 3 whose mesh has the test skeleton, a parent to link to and an action
    // component, so that each effect finds what it changes.
    qsf::Entity& sceneEntity()
    {
        qsf::Entity& entity = placeEntity(glm::vec3(1.0f, 2.0f, 3.0f));
        entity.createComponent<qsf::MeshAnimationComponent>()->setSkeleton(
            effects_testing::makeTestSkeleton());
        entity.createComponent<qsf::ActionComponent>();
        return entity;
    }

    // What the effects could change, as text.
    static std::string sceneOf(const qsf::Entity& entity)
    {
        std::ostringstream scene;
        const auto* transform = entity.getComponent<qsf::TransformComponent>();
        scene << transform->getPositionText() << " | " << transform->getRotationText();
        const Ogre::SkeletonInstance* skeleton =
            entity.getComponent<qsf::MeshAnimationComponent>()->getSkeletonInstance();
        for (const char* name : {"Master_Bone", "Arm"})
        {
            const Ogre::Bone* bone = skeleton->getBone(name);
            scene << " | " << bone->getPosition() << bone->getOrientation() << bone->getScale();
        }
        scene << " | link " << (entity.getComponent<qsf::LinkComponent>() != nullptr);
        scene << " | actions " << entity.getComponent<qsf::ActionComponent>()->getPlanSize();
        return scene.str();
    }
};

TEST_F(NonFiniteNumbersTest, AnEffectGivenANumberThatIsNotFiniteChangesNothing)
{
    struct Case
    {
        Tokens before; // run first, where a number is reached by adding; "ID" names the entity
        Tokens effect;
        std::string numbers;
    };
    const std::vector<Case> cases{
        {{}, {"SetBonePosition", "ID", "Master_Bone", "nan nan nan"}, "nan nan nan"},
        {{"SetBonePosition", "ID", "Master_Bone", "3e38 0 0"},
         {"SetBonePosition", "ID", "Master_Bone", "3e38 0 0", "true"},
         "inf 0 0"},
        {{}, {"SetBoneScale", "ID", "Arm", "nan 1 1"}, "nan 1 1"},
        {{}, {"SetBoneRotation", "ID", "Arm", "nan 0 0"}, "nan 0 0"},
        {{}, {"RotateBone", "ID", "Arm", "0 inf 0"}, "0 inf 0"},
        {{}, {"SetTransform", "ID", "true", "0 nan 0"}, "0 nan 0"},
        {{}, {"SetTransform", "ID", "true", "4 5 6", "true", "0 0 -inf"}, "0 0 -inf"},
        {{}, {"RotateObject", "ID", "nan 0 0"}, "nan 0 0 nan"},
        {{}, {"RotateObject", "ID", "3e38 3e38 0"}, "3e+38 3e+38 0 inf"},
        {{}, {"SetLocalTransform", "ID", "PARENT", "true", "nan 0 0"}, "nan 0 0"},
        {{}, {"SetLocalTransform", "ID", "PARENT", "false", "0 0 0", "true", "0 nan 0"}, "0 nan 0"},
        {{}, {"MoveAction", "ID", "AT_FRONT", "100", "1 0 0", "0 nan 0"}, "0 nan 0"},
    };
    for (const Case& testCase : cases)
    {
        const qsf::Entity& entity = sceneEntity();
        const std::string parent = std::to_string(placeEntity(0.0f).getId());
        const auto withIds = [&](Tokens tokens)
        {
            for (std::string& token : tokens)
            {
                token = token == "ID" ? std::to_string(entity.getId()) : token == "PARENT" ? parent : token;
            }
            return tokens;
        };
        if (!testCase.before.empty())
        {
            run(withIds(testCase.before));
        }
        const std::string before = sceneOf(entity);
        log().clear();
        run(withIds(testCase.effect));
        EXPECT_EQ(sceneOf(entity), before) << testCase.effect[0] << " " << testCase.numbers;
        EXPECT_EQ(logTexts(),
                  std::vector<std::string>{testCase.effect[0] + ": refused, a number is not finite (" +
                                           testCase.numbers + "); nothing changed"});
    }
}

} // namespace
