#pragma once

#include <string>
#include <utility>

namespace em5
{

// Names the map a game session plays.
class MapIdentifier
{
public:
    MapIdentifier() = default;
    static MapIdentifier fromLocalAssetName(std::string localAssetName)
    {
        MapIdentifier identifier;
        identifier.mLocalAssetName = std::move(localAssetName);
        return identifier;
    }

    // Empty when it names no map.
    const std::string& getLocalAssetName() const { return mLocalAssetName; }

private:
    std::string mLocalAssetName;
};

} // namespace em5
