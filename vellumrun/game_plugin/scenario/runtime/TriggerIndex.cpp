/*
 * Maps each local name and each global hash to the position of its first trigger in file order,
 * and chains the further positions of each hash through mNextOfHash. Build fills these from the
 * vector and records its data pointer and size. Every Find goes through onCurrentIndex, which
 * builds again when the vector's storage or size has changed, and once more when a look-up lands
 * on a trigger that no longer carries the key.
 */
#include "scenario/runtime/TriggerIndex.h"

#include <optional>
#include <utility>

namespace script
{

void TriggerIndex::Build(const std::vector<Trigger>& triggers)
{
    mByName.clear();
    mByHash.clear();
    mByName.reserve(triggers.size());
    mByHash.reserve(triggers.size());
    // Every position starts as the end of its chain; an earlier trigger of the same hash links to
    // it below.
    mNextOfHash.assign(triggers.size(), NO_POSITION);
    // Walked from the last trigger back, so each hash ends on its first position and
    // every position links to the next one of its hash.
    for (std::size_t position = triggers.size(); position-- > 0;)
    {
        // insert_or_assign in reverse order leaves the earliest position of a repeated name.
        // Example: names a, b, a at 0, 1, 2: a maps to 2 first, then to 0.
        mByName.insert_or_assign(triggers[position].name, position);
        const auto [entry, added] = mByHash.try_emplace(triggers[position].globalHash, position);
        if (!added)
        {
            // The hash already heads a chain at a later position, so this position links to it and
            // becomes the head. Example: hash h at 1 and 4: visiting 4 maps h to 4; visiting 1
            // sets mNextOfHash[1] = 4 and maps h to 1.
            mNextOfHash[position] = entry->second;
            entry->second = position;
        }
    }
    mIndexedData = triggers.data();
    mIndexedCount = triggers.size();
    mBuilt = true;
}

// Checks only storage and count; a trigger renamed in place is caught by the look-ups' own key
// check.
bool TriggerIndex::IsBuiltFor(const std::vector<Trigger>& triggers) const
{
    return mBuilt && mIndexedData == triggers.data() && mIndexedCount == triggers.size();
}

// The look-up answers nothing when the index has gone out of date; it then runs once
// more on an index just built from the triggers.
template <typename Result, typename LookUp>
Result TriggerIndex::onCurrentIndex(const std::vector<Trigger>& triggers, LookUp lookUp)
{
    if (!IsBuiltFor(triggers))
    {
        Build(triggers);
    }
    if (std::optional<Result> result = lookUp())
    {
        return std::move(*result);
    }
    // A second build after a stale answer; a key still missing then gives Result(), which is null
    // or an empty vector.
    Build(triggers);
    return lookUp().value_or(Result());
}

template <typename Key, typename Map, typename Field>
std::optional<Trigger*> TriggerIndex::first(std::vector<Trigger>& triggers, const Map& positions,
                                            const Key& key, Field Trigger::*field)
{
    const auto found = positions.find(key);
    if (found == positions.end())
    {
        // An optional that holds null: the key is absent from an up-to-date index, so no build
        // follows.
        return nullptr;
    }
    Trigger& trigger = triggers[found->second];
    // The stored position no longer holds the key, so nullopt asks onCurrentIndex to build again.
    if (trigger.*field != key)
    {
        return std::nullopt;
    }
    return &trigger;
}

std::optional<std::vector<Trigger*>> TriggerIndex::allOfHash(std::vector<Trigger>& triggers,
                                                             std::uint32_t globalHash)
{
    std::vector<Trigger*> found;
    const auto start = mByHash.find(globalHash);
    if (start == mByHash.end())
    {
        return found;
    }
    for (std::size_t position = start->second; position != NO_POSITION; position = mNextOfHash[position])
    {
        // A link that reaches a trigger of another hash makes the whole chain suspect, so the
        // partial list is dropped.
        if (triggers[position].globalHash != globalHash)
        {
            return std::nullopt;
        }
        found.push_back(&triggers[position]);
    }
    return found;
}

Trigger* TriggerIndex::FindByName(std::vector<Trigger>& triggers, std::string_view name)
{
    return onCurrentIndex<Trigger*>(triggers, [&] { return first(triggers, mByName, name, &Trigger::name); });
}

Trigger* TriggerIndex::FindByHash(std::vector<Trigger>& triggers, std::uint32_t globalHash)
{
    return onCurrentIndex<Trigger*>(triggers, [&]
                                    { return first(triggers, mByHash, globalHash, &Trigger::globalHash); });
}

std::vector<Trigger*> TriggerIndex::FindAllByHash(std::vector<Trigger>& triggers, std::uint32_t globalHash)
{
    return onCurrentIndex<std::vector<Trigger*>>(triggers, [&] { return allOfHash(triggers, globalHash); });
}

} // namespace script
