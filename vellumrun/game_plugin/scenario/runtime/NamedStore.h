#pragma once

#include "scenario/runtime/PooledText.h"
#include "scenario/runtime/StoreLayout.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace script
{

// Hashes a name given as any string form, so an index can be searched without
// building a std::string.
struct NameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept
    {
        return std::hash<std::string_view>{}(name);
    }
};

// Where a named value was found: the layout of its store and its position there. A
// layout names every name of a store in order, so a slot reads in any store of its
// layout, whichever entry's it is, and in no other: once positions move (a removal,
// clearing) or the names differ, it reads as unbound.
struct StoreSlot
{
    StoreLayout layout = 0;
    std::uint32_t position = 0;
};

// Named values in creation order with a hash index beside them: a look-up costs the
// same however many names there are, and listings keep the order. Names are pooled
// texts, which scripts' parameters already hold, so a name costs no copy of its own.
template <typename T> class NamedStore
{
public:
    using Entry = std::pair<PooledText, T>;
    // How a store spells every name it is given, so two spellings of one name meet: the
    // name itself, or a view of `respelled`.
    using Spelling = std::string_view (*)(std::string_view name, std::string& respelled);

    NamedStore() = default;
    explicit NamedStore(Spelling spelling) : mSpelling(spelling) {}
    NamedStore(const NamedStore& other)
        : mEntries(other.mEntries), mLayout(other.mLayout), mSpelling(other.mSpelling)
    {
        reindex();
    }
    NamedStore& operator=(const NamedStore& other)
    {
        if (this != &other)
        {
            mEntries = other.mEntries;
            mLayout = other.mLayout;
            mSpelling = other.mSpelling;
            reindex();
        }
        return *this;
    }

    const std::vector<Entry>& entries() const { return mEntries; }
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }

    T* find(std::string_view name)
    {
        std::string respelled;
        const auto found = mPositions.find(spelled(name, respelled));
        return found != mPositions.end() ? &mEntries[found->second].second : nullptr;
    }
    const T* find(std::string_view name) const
    {
        std::string respelled;
        const auto found = mPositions.find(spelled(name, respelled));
        return found != mPositions.end() ? &mEntries[found->second].second : nullptr;
    }

    // The value of that name, appended empty when missing. The reference holds until
    // the next append or erase.
    T& getOrCreate(std::string_view name) { return mEntries[positionOf(name)].second; }

    // The slot of that name, appended empty when missing.
    StoreSlot slotOf(std::string_view name)
    {
        const std::size_t position = positionOf(name);
        return StoreSlot{mLayout, static_cast<std::uint32_t>(position)};
    }

    // The value a slot names, or null when the slot was taken from a store of another
    // layout.
    T* at(const StoreSlot& slot)
    {
        return slot.layout == mLayout ? &mEntries[slot.position].second : nullptr;
    }

    void set(std::string_view name, T value) { getOrCreate(name) = std::move(value); }

    // False when the name is missing. Costs a pass over the later names.
    bool erase(std::string_view name)
    {
        std::string respelled;
        const auto found = mPositions.find(spelled(name, respelled));
        if (found == mPositions.end())
        {
            return false;
        }
        const std::size_t position = found->second;
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(position));
        // The later entries moved.
        reindex();
        relayout();
        return true;
    }

    void clear()
    {
        mEntries.clear();
        reindex();
        relayout();
    }

private:
    std::string_view spelled(std::string_view name, std::string& respelled) const
    {
        return mSpelling != nullptr ? mSpelling(name, respelled) : name;
    }

    void reindex()
    {
        mPositions.clear();
        for (std::size_t position = 0; position < mEntries.size(); ++position)
        {
            mPositions.emplace(mEntries[position].first.str(), position);
        }
    }

    // Positions moved: the layout of the names as they now stand, which another store
    // holding them alike shares.
    void relayout()
    {
        mLayout = EMPTY_LAYOUT;
        for (const Entry& entry : mEntries)
        {
            mLayout = layoutAfter(mLayout, entry.first.str());
        }
    }

    std::size_t positionOf(std::string_view given)
    {
        std::string respelled;
        const std::string_view name = spelled(given, respelled);
        const auto found = mPositions.find(name);
        if (found != mPositions.end())
        {
            return found->second;
        }
        const std::size_t position = mEntries.size();
        const PooledText key(name);
        mEntries.emplace_back(key, T{});
        mPositions.emplace(key.str(), position);
        mLayout = layoutAfter(mLayout, key.str());
        return position;
    }

    std::vector<Entry> mEntries;
    std::unordered_map<std::string_view, std::size_t, NameHash> mPositions;
    StoreLayout mLayout = EMPTY_LAYOUT;
    Spelling mSpelling = nullptr;
};

} // namespace script
