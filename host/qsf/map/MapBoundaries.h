#pragma once

#include <glm/vec2.hpp>
#include <rapidjson/document.h>

#include <optional>
#include <string>
#include <utility>

namespace qsf
{
namespace mapfile
{

// A map's optional "Boundaries": two opposite corners as positions, whose heights do not count,
// for example ["-60 0 -40", "80 0 60"], read as the lower and the upper corner on the ground into
// `boundaries`, which stays empty without them. False with a message in `error` when they are not
// two positions.
bool readBoundaries(const rapidjson::Value& mapTree,
                    std::optional<std::pair<glm::vec2, glm::vec2>>& boundaries, std::string& error);

} // namespace mapfile
} // namespace qsf
