#pragma once

#include <cstddef>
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

using NamePositions = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

// Named values in creation order with a hash index beside them: a look-up costs the
// same however many names there are, and listings keep the order. Each name is held once.
template <typename T> class NamedStore
{
public:
    using Entry = std::pair<std::string, T>;

    const std::vector<Entry>& entries() const { return mEntries; }
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }

    T* find(std::string_view name)
    {
        const auto found = mPositions.find(name);
        return found != mPositions.end() ? &mEntries[found->second].second : nullptr;
    }
    const T* find(std::string_view name) const
    {
        const auto found = mPositions.find(name);
        return found != mPositions.end() ? &mEntries[found->second].second : nullptr;
    }

    // The value of that name, appended empty when missing. The reference holds until
    // the next append or erase.
    T& getOrCreate(std::string_view name)
    {
        if (T* existing = find(name); existing != nullptr)
        {
            return *existing;
        }
        mPositions.emplace(std::string(name), mEntries.size());
        mEntries.emplace_back(std::string(name), T{});
        return mEntries.back().second;
    }

    void set(std::string_view name, T value) { getOrCreate(name) = std::move(value); }

    // False when the name is missing. Costs a pass over the later names.
    bool erase(std::string_view name)
    {
        const auto found = mPositions.find(name);
        if (found == mPositions.end())
        {
            return false;
        }
        const std::size_t position = found->second;
        mPositions.erase(found);
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t later = position; later < mEntries.size(); ++later)
        {
            mPositions[mEntries[later].first] = later;
        }
        return true;
    }

    void clear()
    {
        mEntries.clear();
        mPositions.clear();
    }

private:
    std::vector<Entry> mEntries;
    NamePositions mPositions;
};

} // namespace script
