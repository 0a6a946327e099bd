#pragma once

#include "qsf/base/InsertionOrderedMap.h"

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace qsf::detail
{

// Registrations of callbacks under a key, in registration order. Dispatch walks a
// snapshot and holds each entry while its callback runs, so a callback may register,
// unregister or destroy proxies (its own included) and emit again; an entry removed
// meanwhile is skipped.
template <typename Key, typename Callback> class CallbackRegistry
{
public:
    struct Entry
    {
        CallbackRegistry* registry;
        Key key;
        Callback callback;
    };
    using EntryPtr = std::shared_ptr<Entry>;

    CallbackRegistry() = default;
    CallbackRegistry(const CallbackRegistry&) = delete;
    CallbackRegistry& operator=(const CallbackRegistry&) = delete;

    ~CallbackRegistry()
    {
        for (const auto& [key, entry] : mEntries)
        {
            entry->registry = nullptr;
        }
    }

    EntryPtr add(Key key, Callback callback)
    {
        EntryPtr entry = std::make_shared<Entry>(Entry{this, std::move(key), std::move(callback)});
        mEntries.insert(entry.get(), entry);
        return entry;
    }

    // Constant time: tearing down many registrations, one by one, stays linear.
    void remove(const EntryPtr& entry)
    {
        entry->registry = nullptr;
        mEntries.erase(entry.get());
    }

    template <typename Match, typename Invoke> void dispatch(Match match, Invoke invoke)
    {
        std::vector<EntryPtr> snapshot;
        for (const auto& [key, entry] : mEntries)
        {
            if (match(entry->key))
            {
                snapshot.push_back(entry);
            }
        }
        for (const EntryPtr& entry : snapshot)
        {
            if (entry->registry == this)
            {
                invoke(entry->callback);
            }
        }
    }

    template <typename Match> std::size_t count(Match match) const
    {
        std::size_t matching = 0;
        for (const auto& [key, entry] : mEntries)
        {
            matching += match(entry->key) ? 1 : 0;
        }
        return matching;
    }

    // In registration order.
    std::vector<EntryPtr> getEntries() const
    {
        std::vector<EntryPtr> entries;
        entries.reserve(mEntries.size());
        for (const auto& [key, entry] : mEntries)
        {
            entries.push_back(entry);
        }
        return entries;
    }

private:
    InsertionOrderedMap<const Entry*, EntryPtr> mEntries;
};

// The owner side of one registration: unregisters when it goes.
template <typename Registry> class RegistrationHandle
{
public:
    RegistrationHandle() = default;
    RegistrationHandle(const RegistrationHandle&) = delete;
    RegistrationHandle& operator=(const RegistrationHandle&) = delete;
    ~RegistrationHandle() { release(); }

    void hold(typename Registry::EntryPtr entry)
    {
        release();
        mEntry = std::move(entry);
    }

    void release()
    {
        if (mEntry != nullptr && mEntry->registry != nullptr)
        {
            mEntry->registry->remove(mEntry);
        }
        mEntry.reset();
    }

    bool isHeld() const { return mEntry != nullptr && mEntry->registry != nullptr; }
    const typename Registry::Entry* get() const { return isHeld() ? mEntry.get() : nullptr; }
    typename Registry::Entry* get() { return isHeld() ? mEntry.get() : nullptr; }

private:
    typename Registry::EntryPtr mEntry;
};

} // namespace qsf::detail
