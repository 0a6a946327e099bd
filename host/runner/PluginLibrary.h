#pragma once

#include "qsf/plugin/Plugin.h"

#include <memory>
#include <string>

namespace host::runner
{

// A plug-in library opened with dlopen and the plug-in object its export made.
// The object is destroyed before the library is closed; closing leaves the library
// mapped, since camp keeps the classes it declared until the process ends.
class PluginLibrary
{
public:
    // Null with a message in `error` when the library or its export cannot be had.
    static std::unique_ptr<PluginLibrary> load(const std::string& path, const std::string& exportName,
                                               std::string& error);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    qsf::Plugin& getPlugin() { return *mPlugin; }
    void destroyPlugin() { mPlugin.reset(); }

private:
    PluginLibrary(void* handle, qsf::Plugin* plugin) : mHandle(handle), mPlugin(plugin) {}

    void* mHandle;
    std::unique_ptr<qsf::Plugin> mPlugin;
};

} // namespace host::runner
