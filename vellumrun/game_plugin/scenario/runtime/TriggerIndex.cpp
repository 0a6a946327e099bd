#include "scenario/runtime/TriggerIndex.h"

namespace script
{

void TriggerIndex::Build(const std::vector<Trigger>& triggers)
{
    mByName.clear();
    mByHash.clear();
    mByName.reserve(triggers.size());
    mByHash.reserve(triggers.size());
    // emplace keeps the first position of a name or hash: the earlier trigger wins.
    for (std::size_t position = 0; position < triggers.size(); ++position)
    {
        mByName.emplace(triggers[position].name, position);
        mByHash.emplace(triggers[position].globalHash, position);
    }
    mIndexedData = triggers.data();
    mIndexedCount = triggers.size();
    mBuilt = true;
}

bool TriggerIndex::IsBuiltFor(const std::vector<Trigger>& triggers) const
{
    return mBuilt && mIndexedData == triggers.data() && mIndexedCount == triggers.size();
}

template <typename Key, typename Map, typename Matches>
Trigger* TriggerIndex::find(std::vector<Trigger>& triggers, const Map& positions, const Key& key,
                            Matches matches)
{
    // At most two rounds: the second one on an index just built from the triggers.
    for (int round = 0; round < 2; ++round)
    {
        if (round == 1 || !IsBuiltFor(triggers))
        {
            Build(triggers);
        }
        const auto found = positions.find(key);
        if (found == positions.end())
        {
            return nullptr;
        }
        Trigger& trigger = triggers[found->second];
        if (matches(trigger))
        {
            return &trigger;
        }
    }
    return nullptr;
}

Trigger* TriggerIndex::FindByName(std::vector<Trigger>& triggers, std::string_view name)
{
    return find(triggers, mByName, name, [name](const Trigger& trigger) { return trigger.name == name; });
}

Trigger* TriggerIndex::FindByHash(std::vector<Trigger>& triggers, std::uint32_t globalHash)
{
    return find(triggers, mByHash, globalHash,
                [globalHash](const Trigger& trigger) { return trigger.globalHash == globalHash; });
}

} // namespace script
