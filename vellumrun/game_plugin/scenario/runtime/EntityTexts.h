#pragma once

#include "scenario/runtime/KeptText.h"
#include "scenario/runtime/UpdateBudget.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script
{

// Text the scripts wrote into the entities of the main map (a component property, which a name is
// too, or an array property's entries), counted in what the scripts keep while the entity holds
// it. A place is the pair of a component's and a property's names. An entity is found again by its
// id and creation number, never by a pointer; what went with its entity is given back when this
// next looks: a few places each update, all of them once an update before a write is refused,
// and at a game start. A component removed from an entity that stays keeps its count until the
// entity goes.
class EntityTexts
{
public:
    // How many places an update looks at, from where the last look stopped.
    static constexpr std::size_t LOOKED_AT_EACH_UPDATE = 64;

    static EntityTexts& get();

    static std::uint64_t placeOf(std::string_view component, std::string_view property);

    // What the scripts keep in that place of the entity; 0 for an entity not on the main map.
    std::size_t keptIn(std::uint64_t entityId, std::uint64_t place) const;
    // A text of `bytes` written there, in place of all the scripts kept there.
    void replace(std::uint64_t entityId, std::uint64_t place, std::size_t bytes);
    // An entry of `bytes` added there, or one removed.
    void add(std::uint64_t entityId, std::uint64_t place, std::size_t bytes);
    void remove(std::uint64_t entityId, std::uint64_t place, std::size_t bytes);

    // Writes a text of `bytes` there through `write` when the update's budget lets the scripts keep it
    // in place of what they kept there, and counts it; false when refused.
    template <typename Write>
    bool write(std::string_view effect, std::uint64_t entityId, std::uint64_t place, std::size_t bytes,
               Write&& write)
    {
        if (!UpdateBudget::get().takeKeptText(effect, bytes, keptIn(entityId, place)))
        {
            return false;
        }
        write();
        replace(entityId, place, bytes);
        return true;
    }

    // Gives back what went with its entity, looking at `count` places.
    void releaseGone(std::size_t count);
    void releaseAllGone();
    // What is counted, by a walk of the places.
    std::size_t keptBytes() const;

private:
    struct Entry
    {
        std::uint64_t entityId;
        std::uint64_t creationNumber;
        std::uint64_t place;
        KeptText kept;
    };
    struct Key
    {
        std::uint64_t entityId;
        std::uint64_t place;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash
    {
        std::size_t operator()(const Key& key) const noexcept
        {
            return std::hash<std::uint64_t>{}(key.entityId * 0x9E3779B97F4A7C15ull ^ key.place);
        }
    };

    // The place's count for the entity there now; null for an entity not on the main map.
    KeptText* kept(std::uint64_t entityId, std::uint64_t place);
    void erase(std::size_t position);
    bool stillThere(const Entry& entry) const;

    std::vector<Entry> mEntries;
    std::unordered_map<Key, std::size_t, KeyHash> mPositions;
    std::size_t mCursor = 0;
};

} // namespace script
