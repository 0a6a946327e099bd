#pragma once

#include "scenario/runtime/NamedStore.h"
#include "scenario/runtime/Trigger.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script
{

// Where the first trigger of each local name and of each global hash stands in file
// order, and where the next trigger of the same hash follows, so a look-up costs the
// same however many triggers a script has. Names and hashes are those of the script as
// read. The index is built again when it finds the triggers added, removed or moved to
// new storage, or a trigger it names no longer carrying the name or hash; code that
// changes names or hashes in place otherwise builds it again itself
// (Script::IndexTriggers).
class TriggerIndex
{
public:
    void Build(const std::vector<Trigger>& triggers);
    // The first trigger of that name or hash, or null.
    Trigger* FindByName(std::vector<Trigger>& triggers, std::string_view name);
    Trigger* FindByHash(std::vector<Trigger>& triggers, std::uint32_t globalHash);
    // Every trigger of that hash, in file order.
    std::vector<Trigger*> FindAllByHash(std::vector<Trigger>& triggers, std::uint32_t globalHash);

private:
    template <typename Result, typename LookUp>
    Result onCurrentIndex(const std::vector<Trigger>& triggers, LookUp lookUp);
    // A look-up answers nothing when it finds the index out of date.
    template <typename Key, typename Map, typename Field>
    static std::optional<Trigger*> first(std::vector<Trigger>& triggers, const Map& positions, const Key& key,
                                         Field Trigger::*field);
    std::optional<std::vector<Trigger*>> allOfHash(std::vector<Trigger>& triggers, std::uint32_t globalHash);
    bool IsBuiltFor(const std::vector<Trigger>& triggers) const;

    static constexpr std::size_t NO_POSITION = static_cast<std::size_t>(-1);

    std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>> mByName;
    std::unordered_map<std::uint32_t, std::size_t> mByHash;
    // Per position: the position of the next trigger with the same hash, or NO_POSITION.
    std::vector<std::size_t> mNextOfHash;
    const Trigger* mIndexedData = nullptr;
    std::size_t mIndexedCount = 0;
    bool mBuilt = false;
};

} // namespace script
