#pragma once

#include "qsf/logic/Action.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>

namespace qsf
{

// Makes actions from their action ids: the host's own actions from the start, a
// plug-in's once it registers them at install, until it unregisters them at uninstall
// (their factories are the plug-in's code).
class ActionRegistry
{
public:
    using Factory = std::function<std::unique_ptr<Action>()>;

    ActionRegistry();

    // Replaces an earlier registration of the id.
    void registerAction(std::uint32_t actionId, Factory factory)
    {
        mFactories[actionId] = std::move(factory);
    }
    template <typename T> void registerAction(std::uint32_t actionId)
    {
        registerAction(actionId, [] { return std::make_unique<T>(); });
    }

    void unregisterAction(std::uint32_t actionId) { mFactories.erase(actionId); }

    bool isRegistered(std::uint32_t actionId) const { return mFactories.contains(actionId); }

    // Null for an id nobody registered.
    std::unique_ptr<Action> createAction(std::uint32_t actionId) const
    {
        const auto found = mFactories.find(actionId);
        return found != mFactories.end() ? found->second() : nullptr;
    }

    const std::unordered_map<std::uint32_t, Factory>& getFactories() const { return mFactories; }

private:
    std::unordered_map<std::uint32_t, Factory> mFactories;
};

} // namespace qsf
