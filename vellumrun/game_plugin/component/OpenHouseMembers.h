#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace qsf
{
class Entity;
class Map;
} // namespace qsf

namespace script
{

// The OpenHouses of a map that each entity id belongs to: the house itself, an entity of its
// layers, its door or an entity of its default layer. Gathered in one pass over the houses,
// so looking up every id of a list costs what the houses hold once, not once per id.
class OpenHouseMembers
{
public:
    explicit OpenHouseMembers(qsf::Map& map);

    // The entity ids of the houses the id belongs to, each once, in map order.
    std::span<const std::uint64_t> housesOf(std::uint64_t id) const;
    // The entity of the first of them; null when none.
    qsf::Entity* firstHouse(std::uint64_t id) const;

private:
    qsf::Map& mMap;
    std::unordered_map<std::uint64_t, std::vector<std::uint64_t>> mHouses;
};

} // namespace script
