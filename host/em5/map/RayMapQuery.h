#pragma once

#include "qsf/map/Map.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <set>

namespace qsf
{
class Entity;
}

namespace em5
{

struct RayMapQueryResponse
{
    explicit RayMapQueryResponse(std::uint32_t responseFlags) : flags(responseFlags) {}

    std::uint32_t flags;
    // The entity hit; null while nothing was hit.
    qsf::Entity* entity = nullptr;
};

// The game's picking: the entity under a point of the game window, given from 0 to 1
// across the window from the top left, for the nearest pixel: the map geometry's answer
// where a test set one, else the entity the ray from the window's camera meets first
// (none when it meets the ground). Nothing is hit without the game's GUI application.
class RayMapQuery
{
public:
    explicit RayMapQuery(qsf::Map& map) : mMap(map) {}

    // The request of the last call, for tests: pixel and flags.
    struct Request
    {
        int x;
        int y;
        std::uint32_t flags;
    };
    static const Request& getLastRequest() { return sLastRequest; }

    bool
    getEntityUnderNormalizedMousePosition(const glm::vec2& normalizedPosition, RayMapQueryResponse& response,
                                          const std::set<std::uint64_t>* ignoredEntityIds = nullptr) const;

private:
    qsf::Map& mMap;
    inline static Request sLastRequest{0, 0, 0};
};

} // namespace em5
