#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qsf
{

// What an InsertionOrderedMap holds when it only needs its keys.
struct NoValue
{
};

// Values by key, walked in the order their keys were added. Adding, finding and removing
// one key cost constant time, so a container that content fills and empties one item at a
// time (a map's entities, a parent's children, a registry's callbacks) stays linear.
template <typename Key, typename Value = NoValue> class InsertionOrderedMap
{
public:
    using Item = std::pair<const Key, Value>;
    using Items = std::list<Item>;
    using const_iterator = typename Items::const_iterator;
    using iterator = typename Items::iterator;

    InsertionOrderedMap() = default;
    InsertionOrderedMap(const InsertionOrderedMap&) = delete;
    InsertionOrderedMap& operator=(const InsertionOrderedMap&) = delete;
    // A list keeps its items, and so the positions that point at them, when it moves.
    InsertionOrderedMap(InsertionOrderedMap&&) = default;
    InsertionOrderedMap& operator=(InsertionOrderedMap&&) = default;

    // Adds the key behind the others; false, changing nothing, when it is already there.
    bool insert(const Key& key, Value value = Value())
    {
        if (mPositions.count(key) != 0)
        {
            return false;
        }
        mItems.emplace_back(key, std::move(value));
        mPositions.emplace(key, std::prev(mItems.end()));
        return true;
    }

    // False when the key is not there.
    bool erase(const Key& key)
    {
        const auto found = mPositions.find(key);
        if (found == mPositions.end())
        {
            return false;
        }
        mItems.erase(found->second);
        mPositions.erase(found);
        return true;
    }

    // Null when the key is not there.
    Value* find(const Key& key)
    {
        const auto found = mPositions.find(key);
        return found != mPositions.end() ? &found->second->second : nullptr;
    }
    const Value* find(const Key& key) const
    {
        const auto found = mPositions.find(key);
        return found != mPositions.end() ? &found->second->second : nullptr;
    }
    bool contains(const Key& key) const { return mPositions.count(key) != 0; }

    std::size_t size() const { return mItems.size(); }
    bool empty() const { return mItems.empty(); }
    // Empties the container and hands its items over, in order: what they hold may be
    // destroyed once the container no longer lists them.
    Items takeAll()
    {
        mPositions.clear();
        return std::exchange(mItems, Items());
    }

    // The keys, in order.
    std::vector<Key> keys() const
    {
        std::vector<Key> keys;
        keys.reserve(mItems.size());
        for (const Item& item : mItems)
        {
            keys.push_back(item.first);
        }
        return keys;
    }

    iterator begin() { return mItems.begin(); }
    iterator end() { return mItems.end(); }
    const_iterator begin() const { return mItems.begin(); }
    const_iterator end() const { return mItems.end(); }

private:
    Items mItems;
    std::unordered_map<Key, iterator> mPositions;
};

} // namespace qsf
