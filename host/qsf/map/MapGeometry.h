#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

namespace qsf
{

// What the stand-in knows of a map's ground and shape, set by a test or a map: the
// point a ray through a window pixel hits, the entity seen at a pixel, the ground
// height, and the boundaries.
class MapGeometry
{
public:
    // Nothing is hit through a pixel without an answer.
    void setRayHit(int x, int y, const glm::vec3& position) { mRayHits[{x, y}] = position; }
    std::optional<glm::vec3> getRayHit(int x, int y) const
    {
        const auto found = mRayHits.find({x, y});
        return found != mRayHits.end() ? std::optional<glm::vec3>(found->second) : std::nullopt;
    }

    // The entity (by id) a ray through a window pixel meets first; none without an answer.
    void setEntityAtPixel(int x, int y, std::optional<std::uint64_t> entityId)
    {
        if (entityId)
            mEntitiesAtPixels[{x, y}] = *entityId;
        else
            mEntitiesAtPixels.erase({x, y});
    }
    std::optional<std::uint64_t> getEntityAtPixel(int x, int y) const
    {
        const auto found = mEntitiesAtPixels.find({x, y});
        return found != mEntitiesAtPixels.end() ? std::optional<std::uint64_t>(found->second) : std::nullopt;
    }

    // One flat ground everywhere; without it no ground is found.
    void setGroundHeight(std::optional<float> height) { mGroundHeight = height; }
    std::optional<float> getGroundHeight() const { return mGroundHeight; }

    // Corners in x and z, both inclusive; without boundaries every point is inside.
    void setBoundaries(const glm::vec2& minimum, const glm::vec2& maximum)
    {
        mBoundaries = {minimum, maximum};
    }
    void clearBoundaries() { mBoundaries.reset(); }
    bool isInBoundaries(const glm::vec3& position) const
    {
        return !mBoundaries || (position.x >= mBoundaries->first.x && position.x <= mBoundaries->second.x &&
                                position.z >= mBoundaries->first.y && position.z <= mBoundaries->second.y);
    }

private:
    std::map<std::pair<int, int>, glm::vec3> mRayHits;
    std::map<std::pair<int, int>, std::uint64_t> mEntitiesAtPixels;
    std::optional<float> mGroundHeight;
    std::optional<std::pair<glm::vec2, glm::vec2>> mBoundaries;
};

} // namespace qsf
