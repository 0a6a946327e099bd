#pragma once

#include <rapidjson/document.h>

#include <cstdint>
#include <memory>
#include <string>

namespace qsf
{

class CodeSkeleton;

namespace mapfile
{

// An entity's "Skeleton" in a map file: its mesh's bones in order, each with its name, the
// name of a bone listed before it as its parent (none for a root) and its initial pose:
//
//     "Skeleton": [{"Name": "Master_Bone", "Position": "0 2 0"},
//                  {"Name": "Arm", "Parent": "Master_Bone", "Position": "0 1 0", "Rotation": "90 0 0"}]
//
// "Position" is "x y z" relative to the parent and "Rotation" "yaw pitch roll" in degrees,
// as a transform's; both default to "0 0 0". The entity's qsf::MeshAnimationComponent,
// made when missing, gets the skeleton when the map is built. Null with a message in `error`
// when a bone is not right.
std::shared_ptr<CodeSkeleton> readSkeleton(const rapidjson::Value& bones, std::uint64_t entityId,
                                           const std::string& where, std::string& error);

} // namespace mapfile
} // namespace qsf
