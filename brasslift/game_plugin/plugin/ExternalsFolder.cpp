/*
 * Finds the folder named externals next to this shared library by asking the dynamic loader which
 * file holds moduleAnchor. When the loader cannot say, the executable's path from /proc/self/exe
 * is used instead. Both failures are written as single lines to the error stream.
 */
#include "plugin/ExternalsFolder.h"

#include "plugin/ErrorLine.h"

#include <dlfcn.h>

#include <string>
#include <system_error>

namespace testplugin
{

namespace
{

// Only its address matters: it tells the loader which library to look up.
__attribute__((noinline)) void moduleAnchor() {}

} // namespace

OwnModuleFile findOwnModuleFile()
{
    Dl_info info{};
    // dladdr returns 0 when the address lies in no loaded object. An empty file name also counts
    // as unknown, and the result is kept for the message.
    const int result = dladdr(reinterpret_cast<void*>(&moduleAnchor), &info);
    if (result == 0 || info.dli_fname == nullptr || *info.dli_fname == '\0')
    {
        return {{}, result};
    }
    return {info.dli_fname, result};
}

std::optional<std::filesystem::path> findExternalsFolder(OwnModuleFileLookup lookup, std::ostream& errors)
{
    const OwnModuleFile module = lookup();
    std::filesystem::path moduleFile = module.path;
    if (moduleFile.empty())
    {
        writeErrorLine(errors, std::string("GetModuleHandle returned ") + std::to_string(module.result));
        std::error_code error;
        // Linux-specific: the symbolic link gives the running executable's file.
        moduleFile = std::filesystem::read_symlink("/proc/self/exe", error);
        if (error)
        {
            writeErrorLine(errors,
                           std::string("Cannot find the executable's file, no external modules installed: ") +
                               error.message());
            return std::nullopt;
        }
    }
    // For example, /opt/game/lib/libplugin.so gives /opt/game/lib/externals.
    return moduleFile.parent_path() / "externals";
}

} // namespace testplugin
