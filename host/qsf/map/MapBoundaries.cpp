/*
 * Reads a map's optional "Boundaries" list into a rectangle on the ground. Each item is parsed as
 * a position text, exactly two are required, and they are sorted per axis into a low and a high
 * corner, keeping x and z.
 */
#include "qsf/map/MapBoundaries.h"

#include "qsf/math/VectorText.h"

#include "json/JsonDocument.h"

#include <camp/error.hpp>
#include <glm/common.hpp>

#include <vector>

namespace qsf::mapfile
{

bool readBoundaries(const rapidjson::Value& mapTree,
                    std::optional<std::pair<glm::vec2, glm::vec2>>& boundaries, std::string& error)
{
    using namespace vellumrun::json;
    boundaries.reset();
    const JsonValue* given = member(mapTree, "Boundaries");
    if (given == nullptr)
    {
        return true;
    }
    std::vector<glm::vec3> corners;
    try
    {
        // Corners are the items of a list, each one value.
        for (rapidjson::SizeType index = 0; given->IsArray() && index < given->Size(); ++index)
        {
            // An item with children ends the loop, so too few corners are read and the count check
            // refuses the list.
            if (childCount((*given)[index]) != 0)
            {
                break;
            }
            corners.push_back(parseVectorText(textOf((*given)[index])));
        }
    }
    catch (const camp::Error& exception)
    {
        error = "\"Boundaries\" has a corner that is not a position: " + std::string(exception.what());
        return false;
    }
    if (corners.size() != 2 || childCount(*given) != 2)
    {
        error = "\"Boundaries\" must be a list of two corners, such as [\"-60 0 -40\", \"80 0 60\"]";
        return false;
    }
    // Per axis, so corner order does not count: "80 0 60" and "-60 0 -40" give (-60, -40) and (80,
    // 60).
    const glm::vec3 low = glm::min(corners[0], corners[1]);
    const glm::vec3 high = glm::max(corners[0], corners[1]);
    boundaries.emplace(glm::vec2(low.x, low.z), glm::vec2(high.x, high.z));
    return true;
}

} // namespace qsf::mapfile
