#pragma once

#include <algorithm>
#include <vector>

namespace qsf
{

class Plugin;

// The plug-ins the host has loaded, in load order. A plug-in object enters the list
// when it is created and leaves it when it is destroyed.
class PluginSystem
{
public:
    const std::vector<Plugin*>& getPlugins() const { return mPlugins; }

    void addPlugin(Plugin& plugin) { mPlugins.push_back(&plugin); }
    void removePlugin(Plugin& plugin) { std::erase(mPlugins, &plugin); }

private:
    std::vector<Plugin*> mPlugins;
};

} // namespace qsf
