/*
 * Constructing the plug-in copies the image library's modules from the externals folder into the
 * process's working directory. The remaining hooks accept every step and do nothing. Every report
 * goes to standard error, one whole line at a time.
 */
#include "plugin/Plugin.h"

#include "plugin/DllInstaller.h"
#include "plugin/ErrorLine.h"
#include "plugin/ExternalsFolder.h"

#include "em5/plugin/PluginVersion.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

namespace testplugin
{

// The install runs in the constructor, so it is finished before the host can call any hook.
Plugin::Plugin() : qsf::Plugin(new em5::PluginVersion())
{
    installExternalDlls();
}

const char* Plugin::getName() const
{
    return "ZAVUDAVOR EDA user-defined plugin";
}

const char* Plugin::getVendor() const
{
    return "Unknown";
}

const char* Plugin::getDescription() const
{
    return "User-defined plugin description";
}

bool Plugin::onInstall()
{
    return true;
}

bool Plugin::onStartup()
{
    return true;
}

void Plugin::onShutdown() {}

void Plugin::onUninstall() {}

Plugin::~Plugin() = default;

void Plugin::installExternalDlls()
{
    // The host has no way to hear about a failure here, so nothing may escape to it.
    try
    {
        const auto sourceFolder = findExternalsFolder(&findOwnModuleFile, std::cerr);
        if (!sourceFolder)
        {
            // No folder means the failure was already reported.
            return;
        }
        std::error_code error;
        // The non-throwing overload lets an unreadable working directory get its own message
        // instead of the generic one below.
        const std::filesystem::path workingDirectory = std::filesystem::current_path(error);
        if (error)
        {
            writeErrorLine(std::cerr,
                           std::string("Cannot read the working directory, no external modules installed: ") +
                               error.message());
            return;
        }
        DllInstaller(*sourceFolder, workingDirectory, std::cerr).installAll();
    }
    catch (const std::exception& exception)
    {
        // Only std::exception is caught, e.g. filesystem_error or bad_alloc from path and string
        // work.
        writeErrorLine(std::cerr, std::string("Installing the external modules failed: ") + exception.what());
    }
}

} // namespace testplugin
