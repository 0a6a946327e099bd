#pragma once

#include "scenario/runtime/KeptText.h"
#include "scenario/runtime/NamedStore.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace script
{

// A script's value list: each value once, in the order added. An index finds a value, so an add
// costs the same however long the list is. Its values, each with BYTES_PER_KEPT_VALUE for its
// entry, are counted in what the scripts keep while it holds them.
class ValueList
{
public:
    ValueList() = default;
    ValueList(const ValueList& other);
    ValueList(ValueList&& other) noexcept;
    ValueList& operator=(const ValueList& other);
    ValueList& operator=(ValueList&& other) noexcept;
    ~ValueList() = default;

    static std::size_t bytesOf(std::string_view value)
    {
        return value.size() + FillLimit::BYTES_PER_KEPT_VALUE;
    }

    bool contains(std::string_view value) const { return mIndex.contains(value); }
    // False, and nothing kept, when the list holds the value already.
    bool add(std::string value);
    void clear();

    std::size_t size() const { return mValues.size(); }
    bool empty() const { return mValues.empty(); }
    const std::string& operator[](std::size_t position) const { return mValues[position]; }
    auto begin() const { return mValues.begin(); }
    auto end() const { return mValues.end(); }
    std::vector<std::string> copy() const { return {mValues.begin(), mValues.end()}; }
    const KeptText& kept() const { return mKept; }

private:
    void reindex();

    // A deque keeps its values in place as it grows, so the index may view them.
    std::deque<std::string> mValues;
    std::unordered_set<std::string_view, NameHash, std::equal_to<>> mIndex;
    KeptText mKept;
};

} // namespace script
