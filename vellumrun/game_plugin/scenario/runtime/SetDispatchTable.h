#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace script
{

// One table per condition or effect set: each of the set's names with the factory
// that makes its record and the handler that runs it. Names are matched exactly.
// `Run` is the set's uniform handler signature; a null handler marks a name whose
// record the set makes but the runtime runs itself.
template <typename Record, typename Run> class SetDispatchTable
{
public:
    using Create = Record* (*)(const std::vector<std::string>& tokens);

    struct Entry
    {
        std::string_view name;
        Create create;
        Run run;
    };

    SetDispatchTable(std::initializer_list<Entry> entries) : mEntries(entries)
    {
        for (const Entry& entry : mEntries)
        {
            mIndex.emplace(entry.name, &entry);
        }
    }
    SetDispatchTable(const SetDispatchTable&) = delete;
    SetDispatchTable& operator=(const SetDispatchTable&) = delete;

    // Null for a name that is not the set's own.
    const Entry* find(std::string_view name) const
    {
        const auto found = mIndex.find(name);
        return found == mIndex.end() ? nullptr : found->second;
    }

    // A new record named after token 0, or null when the name is foreign.
    Record* create(const std::vector<std::string>& tokens) const
    {
        const Entry* entry = tokens.empty() ? nullptr : find(tokens[0]);
        if (entry == nullptr)
        {
            return nullptr;
        }
        // A factory may refuse its own name (an argument that names nothing).
        Record* record = entry->create(tokens);
        if (record != nullptr)
        {
            record->name = tokens[0];
        }
        return record;
    }

    // The names in declaration order, as listings show them.
    const std::vector<Entry>& getEntries() const { return mEntries; }

private:
    const std::vector<Entry> mEntries;
    std::unordered_map<std::string_view, const Entry*> mIndex;
};

} // namespace script
