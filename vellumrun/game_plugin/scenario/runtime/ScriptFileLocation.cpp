#include "scenario/runtime/ScriptFileLocation.h"

#include "scenario/runtime/WorkingFolderPath.h"

#include "file/FileId.h"

#include "em5/plugin/Plugin.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace script
{

namespace
{

namespace fs = std::filesystem;
using vellumrun::file::FileDescriptor;
using vellumrun::file::idOf;
using vellumrun::file::idOfOpen;
using FolderId = vellumrun::file::FileId;

// The working folder, and the folder the host mounted the mods from: the one that holds
// every mod's folder.
std::vector<FolderId> allowedFolders()
{
    std::vector<std::string> paths = {"."};
    if (em5::Plugin* game = em5::Plugin::getInstance(); game != nullptr)
    {
        for (const auto& [id, mod] : game->getModSystem().getMods())
        {
            std::string modsFolder = fs::path(mod.getProjectFolder()).parent_path().string();
            if (std::find(paths.begin(), paths.end(), modsFolder) == paths.end())
            {
                paths.push_back(std::move(modsFolder));
            }
        }
    }
    std::vector<FolderId> folders;
    for (const std::string& path : paths)
    {
        struct stat status = {};
        if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        {
            folders.push_back(idOf(status));
        }
    }
    return folders;
}

// Whether the open `folder` is one of `allowed` or lies below one, walking up through ".."
// as the kernel has it.
bool liesWithin(int folder, const std::vector<FolderId>& allowed)
{
    // More levels than a path the kernel resolves can have.
    constexpr int MAX_LEVELS = 4096;
    FileDescriptor parent;
    int current = folder;
    for (int level = 0; level < MAX_LEVELS; ++level)
    {
        const std::optional<FolderId> id = idOfOpen(current);
        if (!id)
        {
            return false;
        }
        if (std::find(allowed.begin(), allowed.end(), *id) != allowed.end())
        {
            return true;
        }
        FileDescriptor up(::openat(current, "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        const std::optional<FolderId> upId = up ? idOfOpen(up.get()) : std::nullopt;
        // The root is its own parent.
        if (!upId || *upId == *id)
        {
            return false;
        }
        parent = std::move(up);
        current = parent.get();
    }
    return false;
}

} // namespace

std::optional<ScriptFileLocation> locateScriptFile(const std::string& path)
{
    if (!staysInWorkingFolder(path))
    {
        return std::nullopt;
    }
    const fs::path given(path);
    ScriptFileLocation location;
    location.name = given.filename().string();
    // "sub/", "." and "sub/.." name a folder whatever lies on disk.
    if (location.name.empty() || location.name == "." || location.name == "..")
    {
        location.error = "names a folder, not a file";
        return location;
    }
    const std::string folder = given.has_parent_path() ? given.parent_path().string() : ".";
    // Opened as the kernel resolves it, and judged as opened.
    location.folder = FileDescriptor(::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!location.folder)
    {
        location.error = "cannot open the folder " + folder + ": " + std::generic_category().message(errno);
        return location;
    }
    if (!liesWithin(location.folder.get(), allowedFolders()))
    {
        return std::nullopt;
    }
    return location;
}

} // namespace script
