#include "qsf/map/MapBoundaries.h"

#include "qsf/math/VectorText.h"

#include <camp/error.hpp>
#include <glm/common.hpp>

#include <vector>

namespace qsf::mapfile
{

bool readBoundaries(const boost::property_tree::ptree& mapTree,
                    std::optional<std::pair<glm::vec2, glm::vec2>>& boundaries, std::string& error)
{
    boundaries.reset();
    const auto given = mapTree.find("Boundaries");
    if (given == mapTree.not_found())
    {
        return true;
    }
    std::vector<glm::vec3> corners;
    try
    {
        for (const auto& [key, corner] : given->second)
        {
            if (!key.empty() || !corner.empty())
            {
                break;
            }
            corners.push_back(parseVectorText(corner.data()));
        }
    }
    catch (const camp::Error& exception)
    {
        error = "\"Boundaries\" has a corner that is not a position: " + std::string(exception.what());
        return false;
    }
    if (corners.size() != 2 || given->second.size() != 2)
    {
        error = "\"Boundaries\" must be a list of two corners, such as [\"-60 0 -40\", \"80 0 60\"]";
        return false;
    }
    const glm::vec3 low = glm::min(corners[0], corners[1]);
    const glm::vec3 high = glm::max(corners[0], corners[1]);
    boundaries.emplace(glm::vec2(low.x, low.z), glm::vec2(high.x, high.z));
    return true;
}

} // namespace qsf::mapfile
