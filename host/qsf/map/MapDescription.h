#pragma once

#include <camp/value.hpp>
#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace camp
{
class Property;
}

namespace qsf
{

class CodeSkeleton;

namespace mapfile
{

// A map file read and checked whole, before anything is built from it: what building needs,
// each value already converted to what it sets. Reading asks nothing of the running game, so every
// mode judges a map alike and a game can judge one before it ends; besides the file it asks only
// camp's classes and the host's actions (a plan's names), which the host and the plug-ins' install
// register alike in every mode, and the mounted mods' prefabs (an order info's "Prefab"), which
// mounting the mods registers before any map is read. Building from it refuses no content.

// A property's value: one value, or a list's items.
struct PropertySetting
{
    // camp's registry keeps its properties for the whole process.
    const camp::Property* property = nullptr;
    camp::Value value;
    std::vector<camp::Value> items;
    bool isList = false;
};

struct ComponentDescription
{
    std::uint32_t componentId = 0;
    std::vector<PropertySetting> properties;
};

struct EntityDescription
{
    // The id a start on this map gives it: its "Id", or the next unused one when it has none.
    std::uint64_t id = 0;
    bool idGiven = false;
    std::optional<bool> hidden;
    std::optional<bool> burning;
    std::optional<bool> civilPerson;
    std::shared_ptr<CodeSkeleton> skeleton;
    std::vector<ComponentDescription> components;
};

// The most persons a vehicle's whole crew may ask for, its start personnel counts added up: far
// above a real crew and cheap to make, where counts in the millions would freeze the frame that
// makes the crew.
inline constexpr std::uint32_t MAX_CREW_SIZE = 1000;

struct OrderInfoDescription
{
    std::string name;
    std::optional<std::string> prefab;
    std::optional<std::string> miniMapIconType;
    std::vector<std::pair<std::string, std::uint32_t>> startPersonnel;
    // For the local player's unit pool, when the game has a local player.
    std::optional<int> maxAvailable;
};

struct MapDescription
{
    // How messages name the map: its "LocalAssetName", or its file when it gives none (a file
    // loaded without a mod).
    std::string name;
    // For the game, when there is one.
    std::vector<OrderInfoDescription> orderInfos;
    // The lower and upper corner on the ground, when the map has boundaries.
    std::optional<std::pair<glm::vec2, glm::vec2>> boundaries;
    std::vector<EntityDescription> entities;
    std::vector<std::pair<std::string, std::vector<std::uint64_t>>> layers;
};

} // namespace mapfile
} // namespace qsf
