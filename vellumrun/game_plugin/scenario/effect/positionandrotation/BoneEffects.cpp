/*
 * Builds the records for the bone effects from script tokens using two helper templates.
 * newBoneRecord reads the entity list from token 1 and the bone name from token 2. newVectorRecord
 * adds a vector from token 3, with "0 0 0" as the fallback. Set rotation, rotate and set scale all
 * return a plain BoneEffect and differ only in their description, so the record type alone does
 * not tell them apart. Set position adds a relative flag at token 4, set to origin reads two reset
 * flags at tokens 3 and 4, and release reads only the bone fields.
 */
#include "scenario/effect/positionandrotation/BoneEffects.h"

namespace script::positionandrotation
{

namespace
{
using records::newRecord;
using records::readFlag;
using records::readText;
using records::Tokens;

// The first two parameters every bone effect shares.
template <typename Record> Record* newBoneRecord(const Tokens& tokens, const char* description)
{
    auto* record = newRecord<Record>("Bones", description);
    record->entityList = readText(tokens, 1, "EntityList", "EntityList", "List of affected entities");
    record->boneName = readText(tokens, 2, "Master_Bone", "BoneName", "Name of the affected Bone");
    return record;
}

// Record must have entityList, boneName and vector fields, since it goes through newBoneRecord
// first.
template <typename Record> Record* newVectorRecord(const Tokens& tokens, const char* description)
{
    auto* record = newBoneRecord<Record>(tokens, description);
    record->vector = readText(tokens, 3, "0 0 0", "vector (xyz)", "Vector in xyz space");
    return record;
}
} // namespace

Effect* createSetBoneRotation(const Tokens& tokens)
{
    return newVectorRecord<BoneEffect>(tokens, "Sets the rotation");
}

Effect* createSetBonePosition(const Tokens& tokens)
{
    auto* record = newVectorRecord<SetBonePositionEffect>(tokens, "Sets the position");
    // When token 4 is left out the flag is false, which the help text calls absolute position.
    record->relativPosition = readFlag(tokens, 4, false, "RelativPosition",
                                       "True = relativ position and false is the absolute position");
    return record;
}

Effect* createRotateBone(const Tokens& tokens)
{
    return newVectorRecord<BoneEffect>(tokens, "modifies the current rotation");
}

Effect* createSetBoneToOrigin(const Tokens& tokens)
{
    auto* record = newBoneRecord<SetBoneToOriginEffect>(
        tokens, "Resets the transformation of the bone (but not the scale)");
    // Both reset flags default to true, so a bare set-to-origin resets both position and rotation.
    record->resetPosition = readFlag(tokens, 3, true, "ResetPosition");
    record->resetRotation = readFlag(tokens, 4, true, "ResetRotation");
    return record;
}

Effect* createSetBoneScale(const Tokens& tokens)
{
    return newVectorRecord<BoneEffect>(tokens, "Scales the bone");
}

Effect* createReleaseBone(const Tokens& tokens)
{
    return newBoneRecord<BoneEffect>(
        tokens,
        "Releases the bone from manual control and makes it possible for Animations to use this bone again");
}

} // namespace script::positionandrotation
