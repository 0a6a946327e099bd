#pragma once

#include "file/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <utility>

namespace vellumrun::file
{

// A name opened for reading only if it holds a regular file: `file` is open, or not open with
// `error` the system's reason (the name cannot be judged or opened), or 0 when the name holds
// something else, which `status` then shows.
struct OpenedFile
{
    FileDescriptor file;
    struct stat status = {};
    int error = 0;
};

// `name` in the folder open as `folder` (AT_FDCWD: a path from the working directory), a link as
// its last part followed or not, opened with `access` (O_RDONLY, or a writer's flags; with
// O_CREAT a missing name is made). The name is judged before it is opened: opening a pipe waits
// for a writer, and a device may act on it. What was opened is judged again, as the name may have
// been replaced in between; O_NONBLOCK keeps even that case from waiting.
inline OpenedFile openRegularFile(int folder, const char* name, bool followLastLink, int access = O_RDONLY)
{
    OpenedFile opened;
    if (::fstatat(folder, name, &opened.status, followLastLink ? 0 : AT_SYMLINK_NOFOLLOW) != 0)
    {
        if (errno != ENOENT || (access & O_CREAT) == 0)
        {
            opened.error = errno;
            return opened;
        }
    }
    else if (!S_ISREG(opened.status.st_mode))
    {
        return opened;
    }
    FileDescriptor file(::openat(
        folder, name, access | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (followLastLink ? 0 : O_NOFOLLOW), 0666));
    if (!file)
    {
        opened.error = errno;
        return opened;
    }
    if (::fstat(file.get(), &opened.status) != 0)
    {
        opened.error = errno;
        return opened;
    }
    if (S_ISREG(opened.status.st_mode))
    {
        opened.file = std::move(file);
    }
    return opened;
}

} // namespace vellumrun::file
