#pragma once

#include "qsf/plugin/PluginVersionBase.h"

#include <memory>
#include <vector>

namespace camp
{
class Class;
}

namespace qsf
{

// Base of every plug-in object. The host drives install, start-up, shut-down and
// uninstall through the public operations; the plug-in implements the hooks.
class Plugin
{
public:
    // Takes ownership of the version object.
    explicit Plugin(PluginVersionBase* pluginVersion);
    Plugin(const Plugin&) = delete;
    Plugin& operator=(const Plugin&) = delete;

    virtual const char* getName() const = 0;
    virtual const char* getVendor() const = 0;
    virtual const char* getDescription() const = 0;

    bool install() { return onInstall(); }
    bool startup() { return onStartup(); }
    void shutdown() { onShutdown(); }
    void uninstall() { onUninstall(); }

    const PluginVersionBase* getPluginVersion() const { return mPluginVersion.get(); }
    // The classes the plug-in added during install, in order.
    const std::vector<const camp::Class*>& getCampClasses() const { return mCampClasses; }

protected:
    virtual bool onInstall() = 0;
    virtual bool onStartup() = 0;
    virtual void onShutdown() = 0;
    virtual void onUninstall() = 0;

    void addCampClass(const camp::Class& campClass) { mCampClasses.push_back(&campClass); }

public:
    virtual ~Plugin();

private:
    std::unique_ptr<PluginVersionBase> mPluginVersion;
    std::vector<const camp::Class*> mCampClasses;
};

} // namespace qsf
