#pragma once

#include "qsf/renderer/animation/CodeSkeleton.h"

#include <OgreBone.h>
#include <OgreSkeleton.h>

#include <memory>

namespace effects_testing
{

// A master skeleton of two bones, built without a render system: "Master_Bone" at
// 1 2 3 with the child "Arm" one unit above it.
inline Ogre::SkeletonPtr makeTestSkeleton()
{
    auto skeleton = std::make_shared<qsf::CodeSkeleton>("test_skeleton");
    Ogre::Bone* master = skeleton->createBone("Master_Bone");
    master->setPosition(1.0f, 2.0f, 3.0f);
    Ogre::Bone* arm = skeleton->createBone("Arm");
    arm->setPosition(0.0f, 1.0f, 0.0f);
    master->addChild(arm);
    skeleton->setBindingPose();
    return skeleton;
}

} // namespace effects_testing
