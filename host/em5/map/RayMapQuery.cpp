/*
 * Resolves a normalized window point to the entity under it. The map geometry's per-pixel answer
 * is tried first, and a camera ray is cast only when there is none. The request is stored in a
 * static before any lookup, so tests can read it even when nothing is hit.
 */
#include "em5/map/RayMapQuery.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/map/Entity.h"
#include "qsf/map/query/CameraRay.h"

namespace em5
{

bool RayMapQuery::getEntityUnderNormalizedMousePosition(const glm::vec2& normalizedPosition,
                                                        RayMapQueryResponse& response,
                                                        const std::set<std::uint64_t>* ignoredEntityIds) const
{
    ZavudavorEda* application = ZavudavorEda::getInstance();
    if (application == nullptr)
    {
        return false;
    }
    const qsf::RenderWindow& window = application->getRenderWindow();
    const glm::ivec2 pixel = window.nearestPixel(normalizedPosition);
    const int x = pixel.x;
    const int y = pixel.y;
    sLastRequest = Request{x, y, response.flags};
    if (const std::optional<std::uint64_t> id = mMap.getGeometry().getEntityAtPixel(x, y))
    {
        // An ignored entity at the pixel ends the query with no hit: no ray is cast to look behind
        // it, and response.entity keeps its earlier value.
        if (ignoredEntityIds != nullptr && ignoredEntityIds->count(*id) != 0)
        {
            return false;
        }
        response.entity = mMap.getEntityById(*id);
        return response.entity != nullptr;
    }
    const std::optional<qsf::CameraRayHit> hit = qsf::castCameraRay(mMap, window, x, y, ignoredEntityIds);
    response.entity = hit ? hit->entity : nullptr;
    return response.entity != nullptr;
}

} // namespace em5
