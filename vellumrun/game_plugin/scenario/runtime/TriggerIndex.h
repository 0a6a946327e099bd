#pragma once

#include "scenario/runtime/NamedStore.h"
#include "scenario/runtime/Trigger.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script
{

// Where the first trigger of each local name and of each global hash stands in file
// order, so a look-up costs the same however many triggers a script has. Names and
// hashes are those of the script as read. The index is built again when it finds the
// triggers added, removed or moved to new storage, or the trigger it names no longer
// carrying the name or hash; code that changes names or hashes in place otherwise
// builds it again itself (Script::IndexTriggers).
class TriggerIndex
{
public:
    void Build(const std::vector<Trigger>& triggers);
    // The first trigger of that name or hash, or null.
    Trigger* FindByName(std::vector<Trigger>& triggers, std::string_view name);
    Trigger* FindByHash(std::vector<Trigger>& triggers, std::uint32_t globalHash);

private:
    template <typename Key, typename Map, typename Matches>
    Trigger* find(std::vector<Trigger>& triggers, const Map& positions, const Key& key, Matches matches);
    bool IsBuiltFor(const std::vector<Trigger>& triggers) const;

    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> mByName;
    std::unordered_map<std::uint32_t, std::size_t> mByHash;
    const Trigger* mIndexedData = nullptr;
    std::size_t mIndexedCount = 0;
    bool mBuilt = false;
};

} // namespace script
