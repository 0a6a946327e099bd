/*
 * Keeps a script's entity list of unique ids and charges each change to the update. appendNew
 * finds which ids are new: it searches in place for one id or a short list, and through a hash set
 * otherwise, spending list work on the update's budget either way. add asks the kept-text limit
 * for the new ids' bytes and takes the append back when refused. keepUnasked counts without
 * asking, and remove and clear give freed bytes back through mKept.
 */
#include "scenario/runtime/EntityIdList.h"

#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/UpdateBudget.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

namespace script
{

namespace
{

// A list this short is searched where it stands; past it a set of its ids pays.
constexpr std::size_t SEARCHED_IN_PLACE = 32;

} // namespace

// The source is left with no ids rather than a vector in an unspecified state.
EntityIdList::EntityIdList(EntityIdList&& other) noexcept
    : mIds(std::exchange(other.mIds, {})), mKept(std::move(other.mKept))
{
}

EntityIdList& EntityIdList::operator=(EntityIdList&& other) noexcept
{
    if (this != &other)
    {
        mIds = std::exchange(other.mIds, {});
        mKept = std::move(other.mKept);
    }
    return *this;
}

void EntityIdList::add(std::span<const std::uint64_t> ids, std::size_t replaced)
{
    const std::size_t before = mIds.size();
    appendNew(ids);
    // Only the appended tail is priced. Example: holding {1,2,3} and adding {2,5,5} appends one 5,
    // so 8 bytes are asked for.
    const std::size_t bytes = (mIds.size() - before) * BYTES_PER_ID;
    if (bytes == 0)
    {
        return;
    }
    // Appended first to learn what is new, and taken back when refused.
    if (!UpdateBudget::get().mayKeepText(KEEPER, bytes, replaced))
    {
        // appendNew only pushes to the end, so cutting back to the old size drops exactly the new
        // ids.
        mIds.resize(before);
        return;
    }
    mKept.keep(bytes);
}

void EntityIdList::remove(std::span<const std::uint64_t> ids)
{
    const std::size_t before = mIds.size();
    if (ids.size() == 1)
    {
        // A single id costs one comparison per entry held.
        spendWork(Work::LIST_ENTRIES_SEARCHED, before);
        // A copy: the id may be one of this list's.
        const std::uint64_t removed = ids.front();
        std::erase(mIds, removed);
    }
    else if (!ids.empty())
    {
        // Hashing makes the cost linear in the list plus the ids, rather than their product.
        spendWork(Work::LIST_ENTRIES, before + ids.size());
        // The ids are copied into the set before any erase moves entries, which is why they may be
        // a view of this list.
        const std::unordered_set<std::uint64_t> removed(ids.begin(), ids.end());
        std::erase_if(mIds, [&removed](std::uint64_t id) { return removed.contains(id); });
    }
    // Released by the count actually removed. Example: 10 held, 7 left gives back 24 bytes.
    mKept.release((before - mIds.size()) * BYTES_PER_ID);
}

void EntityIdList::clear()
{
    mIds.clear();
    mKept.releaseAll();
}

void EntityIdList::keepUnasked(std::span<const std::uint64_t> ids)
{
    appendNew(ids);
    // Only reached from the constructors, on an empty list, so the whole list's bytes are the new
    // ones.
    mKept.keep(mIds.size() * BYTES_PER_ID);
}

void EntityIdList::appendNew(std::span<const std::uint64_t> ids)
{
    if (ids.empty())
    {
        return;
    }
    // Example: 20 held and 10 given is 30, at most 32, so they are searched in place and charged
    // 200 searched entries. 25 held and 10 given goes to the set.
    if (ids.size() == 1 || mIds.size() + ids.size() <= SEARCHED_IN_PLACE)
    {
        spendWork(Work::LIST_ENTRIES_SEARCHED, mIds.size() * ids.size());
        for (const std::uint64_t id : ids)
        {
            if (std::find(mIds.begin(), mIds.end(), id) == mIds.end())
            {
                mIds.push_back(id);
            }
        }
        return;
    }
    spendWork(Work::LIST_ENTRIES, mIds.size() + ids.size());
    // insert's second is false both for an id held and for one given twice in ids.
    std::unordered_set<std::uint64_t> held(mIds.begin(), mIds.end());
    for (const std::uint64_t id : ids)
    {
        if (held.insert(id).second)
        {
            mIds.push_back(id);
        }
    }
}

} // namespace script
