#pragma once

#include "scenario/runtime/RecordReaders.h"

namespace script::positionandrotation
{

// Also the record of ReleaseBone, which leaves the vector empty.
struct BoneEffect : Effect
{
    Parameter entityList;
    Parameter boneName;
    Parameter vector;
};

struct SetBonePositionEffect : BoneEffect
{
    bool relativPosition = false;
};

// The vector stays empty.
struct SetBoneToOriginEffect : BoneEffect
{
    bool resetPosition = true;
    bool resetRotation = true;
};

Effect* createSetBoneRotation(const records::Tokens& tokens);
Effect* createSetBonePosition(const records::Tokens& tokens);
Effect* createRotateBone(const records::Tokens& tokens);
Effect* createSetBoneToOrigin(const records::Tokens& tokens);
Effect* createSetBoneScale(const records::Tokens& tokens);
Effect* createReleaseBone(const records::Tokens& tokens);

} // namespace script::positionandrotation
