#pragma once

#include "file/FileDescriptor.h"

#include <fcntl.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace vellumrun::file
{

// A folder the host writes into or lists, open only if a folder lies at that very name: a link
// there, even one to a folder, is not followed, so what is written or read through the open
// folder lies inside it. The name is opened anew for each use, so a folder replaced meanwhile is
// judged again.
struct OwnFolder
{
    FileDescriptor folder;
    // 0 when open; else the system's error number (ENOENT: nothing at the name).
    int error = 0;

    std::string reason() const
    {
        // A link or anything else at the name: opened neither through nor as a folder.
        return error == ENOTDIR || error == ELOOP
                   ? "not a folder"
                   : "cannot open folder: " + std::generic_category().message(error);
    }
};

// `name` in the folder open as `parent` (AT_FDCWD: a path from the working directory).
inline OwnFolder openOwnFolder(int parent, const char* name)
{
    // O_DIRECTORY refuses a pipe or device before opening it, so nothing waits.
    OwnFolder opened{FileDescriptor(::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC))};
    if (!opened.folder)
    {
        opened.error = errno;
    }
    return opened;
}

} // namespace vellumrun::file
