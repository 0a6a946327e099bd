#pragma once

#include <cstdint>
#include <map>
#include <memory>

namespace qsf
{

// Something a pluginable manager holds under the string hash of its class name.
class Pluginable
{
public:
    virtual ~Pluginable() = default;
};

class PluginableManager
{
public:
    // Null when nothing is held under that id.
    Pluginable* getPluginableById(std::uint32_t id) const
    {
        const auto found = mPluginables.find(id);
        return found != mPluginables.end() ? found->second.get() : nullptr;
    }
    void addPluginable(std::uint32_t id, std::unique_ptr<Pluginable> pluginable)
    {
        mPluginables[id] = std::move(pluginable);
    }
    void removePluginable(std::uint32_t id) { mPluginables.erase(id); }

private:
    std::map<std::uint32_t, std::unique_ptr<Pluginable>> mPluginables;
};

// The groups of the game's settings.
class SettingsGroupManager : public PluginableManager
{
public:
    // Holds the game's settings group.
    SettingsGroupManager();
};

} // namespace qsf
