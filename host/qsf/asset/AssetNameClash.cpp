/*
 * Builds warning texts about two mod files whose local asset names clash. Each file is named by
 * its type word and path, and the text says whether the names are equal or only share a hash.
 */
#include "qsf/asset/AssetNameClash.h"

namespace qsf
{

namespace
{

std::string named(const AssetNameHolder& holder)
{
    return std::string(assetTypeName(holder.type)) + " " + holder.file;
}

// What the one named first has, told of the other's name.
std::string hasTheName(const std::string& name, const std::string& otherName)
{
    // For names "a" and "a" this gives ` has the same "LocalAssetName" a`; for "a" and "b" it
    // gives ` has the "LocalAssetName" a, with the same hash as b`.
    return name == otherName ? " has the same \"LocalAssetName\" " + name
                             : " has the \"LocalAssetName\" " + name + ", with the same hash as " + otherName;
}

} // namespace

const char* assetTypeName(AssetType type)
{
    switch (type)
    {
    case AssetType::MAP:
        return "map";
    case AssetType::PREFAB:
        return "prefab";
    case AssetType::ANIMATION:
        return "animation";
    }
    // Reached only for a value outside the three enumerators, since each case returns.
    return "asset";
}

std::string sameNameInOneMod(const AssetNameHolder& earlier, const AssetNameHolder& later)
{
    // The later file leads the message, and the earlier file's name is the one quoted first.
    return named(later) + ": " + named(earlier) + hasTheName(earlier.name, later.name);
}

std::string passedOverForLaterMod(const AssetNameHolder& earlier, const AssetNameHolder& later,
                                  const std::string& laterMod)
{
    return named(earlier) + " is passed over: " + named(later) + " of the later mod " + laterMod +
           hasTheName(later.name, earlier.name);
}

} // namespace qsf
