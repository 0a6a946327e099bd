/*
 * Counts text the scripts keep in main-map entities, one KeptText per entity id and place, and
 * gives it back once the entity goes. Entries sit in a vector, indexed by a hash map from (id,
 * place), so releaseGone can walk a few at a time from a cursor. An erase swaps in the last entry.
 * Each entry stores its entity's creation number; a different one means the id now names another
 * entity, whose count restarts.
 */
#include "scenario/runtime/EntityTexts.h"

#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"

#include <algorithm>

namespace script
{

namespace
{
std::uint64_t creationNumberOf(std::uint64_t entityId)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    // 0 stands for no entity. Entries are made only with a nonzero number, so stillThere reads 0
    // as gone.
    return host != nullptr ? host->getMainMap().getCreationNumberById(entityId) : 0;
}
} // namespace

EntityTexts& EntityTexts::get()
{
    static EntityTexts texts;
    return texts;
}

std::uint64_t EntityTexts::placeOf(std::string_view component, std::string_view property)
{
    // The component's hash fills the high half and the property's the low half.
    return (std::uint64_t{qsf::StringHash::calculate(component)} << 32) |
           qsf::StringHash::calculate(property);
}

bool EntityTexts::stillThere(const Entry& entry) const
{
    return creationNumberOf(entry.entityId) == entry.creationNumber;
}

std::size_t EntityTexts::keptIn(std::uint64_t entityId, std::uint64_t place) const
{
    const auto found = mPositions.find(Key{entityId, place});
    if (found == mPositions.end())
    {
        return 0;
    }
    const Entry& entry = mEntries[found->second];
    // A gone entity's leftover count is not offered as replaced bytes, since a write there is for
    // another entity.
    return stillThere(entry) ? entry.kept.bytes() : 0;
}

KeptText* EntityTexts::kept(std::uint64_t entityId, std::uint64_t place)
{
    const std::uint64_t creationNumber = creationNumberOf(entityId);
    if (creationNumber == 0)
    {
        return nullptr;
    }
    const auto found = mPositions.find(Key{entityId, place});
    if (found != mPositions.end())
    {
        Entry& entry = mEntries[found->second];
        if (entry.creationNumber != creationNumber)
        {
            // Another entity took the id: what the one before held went with it.
            entry.kept.releaseAll();
            entry.creationNumber = creationNumber;
        }
        return &entry.kept;
    }
    // The new entry's index is the vector's size before emplace_back.
    mPositions.emplace(Key{entityId, place}, mEntries.size());
    return &mEntries.emplace_back(Entry{entityId, creationNumber, place, KeptText()}).kept;
}

void EntityTexts::replace(std::uint64_t entityId, std::uint64_t place, std::size_t bytes)
{
    if (KeptText* kept = this->kept(entityId, place); kept != nullptr)
    {
        kept->replace(bytes);
    }
}

void EntityTexts::add(std::uint64_t entityId, std::uint64_t place, std::size_t bytes)
{
    if (KeptText* kept = this->kept(entityId, place); kept != nullptr)
    {
        kept->keep(bytes);
    }
}

void EntityTexts::remove(std::uint64_t entityId, std::uint64_t place, std::size_t bytes)
{
    if (KeptText* kept = this->kept(entityId, place); kept != nullptr)
    {
        kept->release(bytes);
    }
}

void EntityTexts::erase(std::size_t position)
{
    // Erased from the map first, while the entry's key is still at this position.
    mPositions.erase(Key{mEntries[position].entityId, mEntries[position].place});
    if (position + 1 != mEntries.size())
    {
        // The last entry fills the hole, so its index in the map must be rewritten.
        mEntries[position] = std::move(mEntries.back());
        mPositions[Key{mEntries[position].entityId, mEntries[position].place}] = position;
    }
    mEntries.pop_back();
}

void EntityTexts::releaseGone(std::size_t count)
{
    for (std::size_t looked = 0; looked < count && !mEntries.empty(); ++looked)
    {
        if (mCursor >= mEntries.size())
        {
            mCursor = 0;
        }
        // The cursor advances only past a kept entry; after an erase, the moved-in entry is looked
        // at in the same position.
        if (stillThere(mEntries[mCursor]))
        {
            ++mCursor;
        }
        else
        {
            // The last entry takes its place, and is looked at next.
            erase(mCursor);
        }
    }
}

void EntityTexts::releaseAllGone()
{
    std::erase_if(mEntries, [this](const Entry& entry) { return !stillThere(entry); });
    // Every survivor's index may have shifted, so the map is rebuilt and the cursor restarts.
    mPositions.clear();
    for (std::size_t position = 0; position < mEntries.size(); ++position)
    {
        mPositions.emplace(Key{mEntries[position].entityId, mEntries[position].place}, position);
    }
    mCursor = 0;
}

std::size_t EntityTexts::keptBytes() const
{
    std::size_t bytes = 0;
    for (const Entry& entry : mEntries)
    {
        bytes += entry.kept.bytes();
    }
    return bytes;
}

} // namespace script
