/*
 * Keeps the index of string views valid across copies and moves: a copy rebuilds it over its own
 * deque, since copied views would still point into the source, while a move carries it along
 * because the deque's elements stay where they are.
 */
#include "scenario/runtime/ValueList.h"

#include <utility>

namespace script
{

ValueList::ValueList(const ValueList& other) : mValues(other.mValues), mKept(other.mKept)
{
    reindex();
}

ValueList::ValueList(ValueList&& other) noexcept
    : mValues(std::move(other.mValues)), mIndex(std::move(other.mIndex)), mKept(std::move(other.mKept))
{
    // Leaves the source an empty list.
    other.clear();
}

ValueList& ValueList::operator=(const ValueList& other)
{
    if (this != &other)
    {
        mValues = other.mValues;
        mKept = other.mKept;
        reindex();
    }
    return *this;
}

ValueList& ValueList::operator=(ValueList&& other) noexcept
{
    if (this != &other)
    {
        mValues = std::move(other.mValues);
        mIndex = std::move(other.mIndex);
        mKept = std::move(other.mKept);
        other.clear();
    }
    return *this;
}

bool ValueList::add(std::string value)
{
    if (mIndex.contains(value))
    {
        return false;
    }
    // Counted before the move below, which would leave value empty.
    mKept.keep(bytesOf(value));
    mIndex.insert(mValues.emplace_back(std::move(value)));
    return true;
}

void ValueList::clear()
{
    mIndex.clear();
    mValues.clear();
    mKept.releaseAll();
}

void ValueList::reindex()
{
    mIndex.clear();
    for (const std::string& value : mValues)
    {
        mIndex.insert(value);
    }
}

} // namespace script
