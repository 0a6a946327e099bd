#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qsf
{
class Entity;
class Map;
struct Transform;
} // namespace qsf

namespace em5
{

// A place where units may be spawned; its list names the order infos it serves.
class SpawnPointComponent : public qsf::Component
{
public:
    using qsf::Component::Component;

    const std::vector<std::string>& getList() const { return mList; }
    // The reflected "List", which a map fills.
    std::vector<std::string>& getList() { return mList; }
    void setList(const std::vector<std::string>& list) { mList = list; }

    // An entity of a prefab drawn from the game's spawn pool, made on the map at the
    // transform and shown as a "[SPAWN]" line, then announced by EM5_SPAWN_ENTITY with its id;
    // null without a game, for an empty pool or an unknown prefab. The last argument is not
    // used by the stand-in.
    static qsf::Entity* spawnRandomAt(const qsf::Transform& transform, qsf::Map& map,
                                      std::uint32_t spawnPoolId, bool flag);

private:
    std::vector<std::string> mList;
};

class UnitSpawnPointComponent : public SpawnPointComponent
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::UnitSpawnPointComponent");

    using SpawnPointComponent::SpawnPointComponent;

    CAMP_RTTI()
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::UnitSpawnPointComponent)
