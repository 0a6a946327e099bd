#pragma once

#include "scenario/runtime/PooledText.h"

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

// Where a named value was found: the identity of its store and its position there.
// A store takes a new identity whenever positions may move (a removal, clearing,
// assignment) and identities are never reused, so a slot kept by a record can only
// ever name the value it was taken for; anything else reads as unbound.
struct StoreSlot
{
    std::uint64_t storeId = 0;
    std::uint32_t position = 0;
};

// A fresh store identity; 0 is never handed out, so an empty slot matches no store.
inline std::uint64_t newStoreId()
{
    static std::uint64_t lastId = 0;
    return ++lastId;
}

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
    NamedStore(const NamedStore& other) : mEntries(other.mEntries), mSpelling(other.mSpelling) { reindex(); }
    NamedStore& operator=(const NamedStore& other)
    {
        if (this != &other)
        {
            mEntries = other.mEntries;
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
        return StoreSlot{mId, static_cast<std::uint32_t>(position)};
    }

    // The value a slot names, or null when the slot was taken from another store or
    // before positions last moved.
    T* at(const StoreSlot& slot) { return slot.storeId == mId ? &mEntries[slot.position].second : nullptr; }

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
        return true;
    }

    void clear()
    {
        mEntries.clear();
        reindex();
    }

private:
    std::string_view spelled(std::string_view name, std::string& respelled) const
    {
        return mSpelling != nullptr ? mSpelling(name, respelled) : name;
    }

    // Every position may have moved: a new identity, so no slot reaches a moved value.
    void reindex()
    {
        mPositions.clear();
        for (std::size_t position = 0; position < mEntries.size(); ++position)
        {
            mPositions.emplace(mEntries[position].first.str(), position);
        }
        mId = newStoreId();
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
        return position;
    }

    std::vector<Entry> mEntries;
    std::unordered_map<std::string_view, std::size_t, NameHash> mPositions;
    std::uint64_t mId = newStoreId();
    Spelling mSpelling = nullptr;
};

} // namespace script
