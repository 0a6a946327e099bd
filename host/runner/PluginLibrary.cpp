#include "runner/PluginLibrary.h"

#include <dlfcn.h>

namespace host::runner
{

std::unique_ptr<PluginLibrary> PluginLibrary::load(const std::string& path, const std::string& exportName,
                                                   std::string& error)
{
    // camp's registry is the process's and cannot forget a class, so the classes a
    // plug-in declared (their constructors and properties are its code) outlive any
    // unloading: the library stays mapped until the process ends.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (handle == nullptr)
    {
        const char* reason = dlerror();
        error = "cannot load " + path + ": " + (reason != nullptr ? reason : "unknown reason");
        return nullptr;
    }
    using Factory = qsf::Plugin* (*)();
    auto factory = reinterpret_cast<Factory>(dlsym(handle, exportName.c_str()));
    if (factory == nullptr)
    {
        error = path + " has no export " + exportName;
        dlclose(handle);
        return nullptr;
    }
    qsf::Plugin* plugin = factory();
    if (plugin == nullptr)
    {
        error = exportName + " in " + path + " returned no plug-in";
        dlclose(handle);
        return nullptr;
    }
    return std::unique_ptr<PluginLibrary>(new PluginLibrary(handle, plugin));
}

PluginLibrary::~PluginLibrary()
{
    mPlugin.reset();
    dlclose(mHandle);
}

} // namespace host::runner
