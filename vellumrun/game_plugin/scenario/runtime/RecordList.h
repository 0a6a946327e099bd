#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

namespace script
{

// A trigger's list of record pointers, read like a vector and copied by sharing: every entry
// of one script file copies the parsed triggers, and lists of ten thousand records would
// otherwise cost each entry its own copy. A write to a shared list first gives the writer a
// list of its own, so no copy sees another's change. The ends are kept beside the shared
// storage, so a read costs what a vector's does.
template <typename T> class RecordList
{
public:
    using value_type = T;
    using size_type = std::size_t;
    using const_iterator = const T*;
    using iterator = const_iterator;
    using const_reference = const T&;
    using reference = const_reference;

    RecordList() = default;
    RecordList(std::initializer_list<T> items) : RecordList(std::vector<T>(items)) {}
    explicit RecordList(std::vector<T> items) : mItems(std::make_shared<std::vector<T>>(std::move(items)))
    {
        refresh();
    }
    RecordList(const RecordList&) = default;
    RecordList& operator=(const RecordList&) = default;
    // A list moved from is empty, as a vector is.
    RecordList(RecordList&& other) noexcept
        : mItems(std::move(other.mItems)), mBegin(std::exchange(other.mBegin, nullptr)),
          mEnd(std::exchange(other.mEnd, nullptr))
    {
    }
    RecordList& operator=(RecordList&& other) noexcept
    {
        mItems = std::move(other.mItems);
        mBegin = std::exchange(other.mBegin, nullptr);
        mEnd = std::exchange(other.mEnd, nullptr);
        return *this;
    }

    const T* data() const { return mBegin; }
    const T* begin() const { return mBegin; }
    const T* end() const { return mEnd; }
    std::size_t size() const { return static_cast<std::size_t>(mEnd - mBegin); }
    bool empty() const { return mBegin == mEnd; }
    const T& operator[](std::size_t index) const { return mBegin[index]; }
    const T& at(std::size_t index) const
    {
        if (index >= size())
        {
            throw std::out_of_range("RecordList::at");
        }
        return mBegin[index];
    }
    const T& front() const { return *mBegin; }
    const T& back() const { return mEnd[-1]; }
    operator std::span<const T>() const { return {mBegin, mEnd}; }

    void push_back(T item)
    {
        own().push_back(std::move(item));
        refresh();
    }
    void resize(std::size_t count)
    {
        own().resize(count);
        refresh();
    }
    void clear() { *this = RecordList(); }

    // Whether both are one list: copies that no write has parted.
    bool SharesItemsWith(const RecordList& other) const
    {
        return mItems != nullptr && mItems == other.mItems;
    }

    friend bool operator==(const RecordList& left, const RecordList& right)
    {
        return std::equal(left.begin(), left.end(), right.begin(), right.end());
    }

private:
    // The storage, this list's alone; the ends stay valid should the write that follows throw.
    std::vector<T>& own()
    {
        if (mItems == nullptr)
        {
            mItems = std::make_shared<std::vector<T>>();
        }
        else if (mItems.use_count() > 1)
        {
            mItems = std::make_shared<std::vector<T>>(*mItems);
        }
        refresh();
        return *mItems;
    }
    void refresh()
    {
        mBegin = mItems->data();
        mEnd = mBegin + mItems->size();
    }

    std::shared_ptr<std::vector<T>> mItems;
    const T* mBegin = nullptr;
    const T* mEnd = nullptr;
};

} // namespace script
