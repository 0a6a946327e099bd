#pragma once

#include <OgreBone.h>
#include <OgreSkeleton.h>

#include <memory>

namespace effects_testing
{

// A skeleton built in code. Without a resource manager it is never loaded, so OGRE's
// unloading would leave its bones behind; it frees them itself.
class CodeSkeleton : public Ogre::Skeleton
{
public:
    CodeSkeleton() : Ogre::Skeleton(nullptr, "test_skeleton", 0, "General") {}
    ~CodeSkeleton() override { unloadImpl(); }
};

// A master skeleton of two bones, built without a render system: "Master_Bone" at
// 1 2 3 with the child "Arm" one unit above it.
inline Ogre::SkeletonPtr makeTestSkeleton()
{
    auto skeleton = std::make_shared<CodeSkeleton>();
    Ogre::Bone* master = skeleton->createBone("Master_Bone");
    master->setPosition(1.0f, 2.0f, 3.0f);
    Ogre::Bone* arm = skeleton->createBone("Arm");
    arm->setPosition(0.0f, 1.0f, 0.0f);
    master->addChild(arm);
    skeleton->setBindingPose();
    return skeleton;
}

} // namespace effects_testing
