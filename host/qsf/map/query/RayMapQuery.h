#pragma once

#include "qsf/map/Map.h"
#include "qsf/map/query/CameraRay.h"
#include "qsf/window/RenderWindow.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <set>

namespace qsf
{

struct RayMapQueryResponse
{
    explicit RayMapQueryResponse(std::uint32_t responseFlags) : flags(responseFlags) {}

    std::uint32_t flags;
    // The point hit; the zero vector while nothing was hit.
    glm::vec3 position{0.0f, 0.0f, 0.0f};
};

// The first thing a ray through a window pixel hits: the map geometry's answer for the pixel
// where a test set one, else what the ray from the window's camera meets (castCameraRay).
class RayMapQuery
{
public:
    explicit RayMapQuery(const Map& map) : mMap(map) {}

    // The request of the last call, for tests: pixel, flags and whether entities were ignored.
    struct Request
    {
        int x;
        int y;
        std::uint32_t flags;
        bool ignoresEntities;
    };
    static const Request& getLastRequest() { return sLastRequest; }

    bool getFirstHitByRenderWindow(const RenderWindow& renderWindow, int x, int y,
                                   RayMapQueryResponse& response,
                                   const std::set<std::uint64_t>* ignoredEntityIds) const
    {
        sLastRequest = Request{x, y, response.flags, ignoredEntityIds != nullptr};
        std::optional<glm::vec3> hit = mMap.getGeometry().getRayHit(x, y);
        if (!hit)
        {
            if (const std::optional<CameraRayHit> cast =
                    castCameraRay(mMap, renderWindow, x, y, ignoredEntityIds))
            {
                hit = cast->position;
            }
        }
        if (!hit)
        {
            return false;
        }
        response.position = *hit;
        return true;
    }

    // The same ray through a point given from 0 to 1 across the window, from the top left.
    bool getFirstHitByRenderWindowNormalizedPosition(const RenderWindow& renderWindow,
                                                     const glm::vec2& normalizedPosition,
                                                     RayMapQueryResponse& response,
                                                     const std::set<std::uint64_t>* ignoredEntityIds) const
    {
        // Rounded, so a pixel's own normalized position leads back to that pixel.
        const glm::ivec2 pixel = renderWindow.nearestPixel(normalizedPosition);
        return getFirstHitByRenderWindow(renderWindow, pixel.x, pixel.y, response, ignoredEntityIds);
    }

private:
    const Map& mMap;
    inline static Request sLastRequest{0, 0, 0, false};
};

} // namespace qsf
