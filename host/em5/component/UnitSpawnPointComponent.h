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
class Transform;
} // namespace qsf

namespace em5
{

// A place where units may be spawned; its list names the order infos it serves.
class SpawnPointComponent : public qsf::Component
{
public:
    using qsf::Component::Component;

    const std::vector<std::string>& getList() const { return mList; }
    void setList(const std::vector<std::string>& list) { mList = list; }

    // A random person of the spawn pool, new on the map at the transform: a civilian with
    // health, shown as a "[PERSON]" line. Null while the game's spawn pools give nobody
    // (em5::Game::canSpawnPersons) or no game runs. The flag is not used by the stand-in.
    static qsf::Entity* spawnRandomAt(const qsf::Transform& transform, qsf::Map& map,
                                      const std::string& spawnPool, bool flag);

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
