#pragma once

namespace qsf
{

// Values of the "AssetType" tag: which kind of asset a property names.
struct QsfAssetTypes
{
    static constexpr const char* SKELETON = "skeleton";
};

} // namespace qsf
