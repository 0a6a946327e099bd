#pragma once

#include "qsf/plugin/Plugin.h"

namespace testplugin
{

// Puts the image library's modules into the working directory as soon as the host
// creates it; apart from that it is the host's plug-in frame.
class Plugin : public qsf::Plugin
{
public:
    Plugin();

    const char* getName() const override;
    const char* getVendor() const override;
    const char* getDescription() const override;

protected:
    bool onInstall() override;
    bool onStartup() override;
    void onShutdown() override;
    void onUninstall() override;

public:
    ~Plugin() override;

private:
    void installExternalDlls();
};

} // namespace testplugin
