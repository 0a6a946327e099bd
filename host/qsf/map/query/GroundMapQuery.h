#pragma once

#include "qsf/map/Map.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>

namespace qsf
{

// The height of the ground below a point, as the map's geometry answers it.
class GroundMapQuery
{
public:
    GroundMapQuery(const Map& map, std::uint32_t groundFilter) : mMap(map), mGroundFilter(groundFilter) {}

    std::uint32_t getGroundFilter() const { return mGroundFilter; }

    // False, with `height` untouched, where there is no ground.
    bool getHeightAt(const glm::vec3& position, float& height, bool useTerrainOnly) const
    {
        static_cast<void>(position);
        static_cast<void>(useTerrainOnly);
        const std::optional<float> ground = mMap.getGeometry().getGroundHeight();
        if (!ground)
        {
            return false;
        }
        height = *ground;
        return true;
    }

private:
    const Map& mMap;
    std::uint32_t mGroundFilter;
};

} // namespace qsf
