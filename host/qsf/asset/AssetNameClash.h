#pragma once

#include "qsf/asset/Asset.h"

#include <string>

namespace qsf
{

// "map", "prefab" or "animation", as messages name an asset's type.
const char* assetTypeName(AssetType type);

// A mod's file that takes a local asset name, as messages about two files of one name name it.
struct AssetNameHolder
{
    AssetType type;
    std::string file;
    std::string name;
};

// The asset manager tells names apart by their hash only, so two files clash when their names
// have one hash; the message names both names where they differ.

// "<later> <file>: <earlier> <file> has the same "LocalAssetName" <name>", or "... has the
// "LocalAssetName" <earlier name>, with the same hash as <later name>".
std::string sameNameInOneMod(const AssetNameHolder& earlier, const AssetNameHolder& later);

// "<earlier> <file> is passed over: <later> <file> of the later mod <mod> has the same
// "LocalAssetName" <name>", or "... has the "LocalAssetName" <later name>, with the same hash as
// <earlier name>".
std::string passedOverForLaterMod(const AssetNameHolder& earlier, const AssetNameHolder& later,
                                  const std::string& laterMod);

} // namespace qsf
