#pragma once

#include "scenario/runtime/KeptText.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

namespace script
{

// A script's entity list: each id once, in the order added. Its ids, BYTES_PER_ID each, are counted
// in what the scripts keep while it holds them; it is written only through its members, so nothing
// grows it uncounted. An add or a removal costs time near-linear in the list and the ids, never
// their product, and weighs it on the update's budget.
class EntityIdList
{
public:
    // What one id keeps: the id.
    static constexpr std::size_t BYTES_PER_ID = sizeof(std::uint64_t);
    // What the kept-text limit's line names when it refuses ids.
    static constexpr std::string_view KEEPER = "Entity list";

    using value_type = std::uint64_t;
    using const_iterator = std::vector<std::uint64_t>::const_iterator;

    EntityIdList() = default;
    // A list given its ids at once, each kept once and counted without asking the limit, as a
    // KeptString given its text: a store is given its values so.
    // NOLINTNEXTLINE(google-explicit-constructor)
    EntityIdList(std::initializer_list<std::uint64_t> ids) { keepUnasked(ids); }
    // NOLINTNEXTLINE(google-explicit-constructor)
    EntityIdList(const std::vector<std::uint64_t>& ids) { keepUnasked(ids); }
    EntityIdList(const EntityIdList&) = default;
    EntityIdList(EntityIdList&& other) noexcept;
    EntityIdList& operator=(const EntityIdList&) = default;
    EntityIdList& operator=(EntityIdList&& other) noexcept;
    ~EntityIdList() = default;

    // Appends each id the list does not hold yet, in order. What the list grows by is asked of the
    // kept-text limit first, in place of `replaced` bytes the caller gives back at once; when it is
    // refused no id is added. The ids are not a view of this list, which grows.
    void add(std::span<const std::uint64_t> ids, std::size_t replaced = 0);
    // Removes each of the ids; they may be a view of this list.
    void remove(std::span<const std::uint64_t> ids);
    void clear();

    const std::vector<std::uint64_t>& ids() const { return mIds; }
    std::size_t size() const { return mIds.size(); }
    bool empty() const { return mIds.empty(); }
    std::uint64_t operator[](std::size_t position) const { return mIds[position]; }
    const_iterator begin() const { return mIds.begin(); }
    const_iterator end() const { return mIds.end(); }
    const KeptText& kept() const { return mKept; }

    bool operator==(const EntityIdList& other) const { return mIds == other.mIds; }
    friend bool operator==(const EntityIdList& list, const std::vector<std::uint64_t>& ids)
    {
        return list.mIds == ids;
    }

private:
    void keepUnasked(std::span<const std::uint64_t> ids);
    // Appends the ids the list does not hold yet, searched as add() weighs it.
    void appendNew(std::span<const std::uint64_t> ids);

    std::vector<std::uint64_t> mIds;
    KeptText mKept;
};

} // namespace script
