#pragma once

#include <string>
#include <utility>

namespace em5
{

// A prefab name drawn from a spawn pool. Only an entity em5::MapHelper makes from the draw itself
// shows as spawned: the name taken out of it is a plain name, so a draw that made nothing marks
// nothing, in this game or the next.
class SpawnPoolDraw
{
public:
    SpawnPoolDraw() = default;
    explicit SpawnPoolDraw(std::string name) : mName(std::move(name)) {}

    const std::string& getName() const { return mName; }
    bool empty() const { return mName.empty(); }

private:
    std::string mName;
};

} // namespace em5
