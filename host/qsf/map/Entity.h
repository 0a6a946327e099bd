#pragma once

#include "qsf/map/Prototype.h"

#include <cstdint>

namespace qsf
{

class Map;

class Entity : public Prototype
{
public:
    explicit Entity(std::uint64_t id);

    // No two entities of the process share it: what tells an entity from an earlier one that
    // had its id (a map loaded over another reuses the ids).
    std::uint64_t getCreationNumber() const { return mCreationNumber; }

    // Bits of em5::UnitFlag. The game derives them from a unit's state; here a test
    // or a map sets them and em5::EntityHelper answers from them.
    std::uint32_t getUnitFlags() const { return mUnitFlags; }
    void setUnitFlags(std::uint32_t flags) { mUnitFlags = flags; }

    // A hidden entity is not drawn; a change is shown as "[ENTITY] <id> hidden" or "shown".
    bool isHidden() const { return mHidden; }
    void setHidden(bool hidden);

    CAMP_RTTI()

protected:
    void onComponentAdded(Component& component) override;
    void onComponentRemoved(Component& component) override;

private:
    friend class Map;

    std::uint64_t mCreationNumber;
    // The map that lists it, told of its components; null once the map no longer does.
    Map* mMap = nullptr;
    std::uint32_t mUnitFlags = 0;
    bool mHidden = false;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Entity)
