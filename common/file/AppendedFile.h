#pragma once

#include "file/ContentFile.h"
#include "file/FileDescriptor.h"
#include "file/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

// A file that grows line by line (a log) is appended to where it lies, not rewritten, yet a
// name in the working folder may be a named pipe, a device or a link to anywhere: such a name
// is refused, never waited on nor written through.
namespace vellumrun::file
{

// `name` in the folder open as `folder` (AT_FDCWD: a path from the working directory) open for
// appending, made when missing, only if it holds a regular file of its own: not through a link at
// that name, even one that leads nowhere. As in openRegularFile, the name is judged before it is
// opened and what was opened is judged again; O_NONBLOCK keeps a pipe put there meanwhile from
// making the open wait. `emptied`: the file is emptied once judged.
inline OpenedFile openAppendedFile(int folder, const char* name, bool emptied)
{
    OpenedFile opened;
    if (::fstatat(folder, name, &opened.status, AT_SYMLINK_NOFOLLOW) == 0)
    {
        if (!S_ISREG(opened.status.st_mode))
        {
            return opened;
        }
    }
    else if (errno != ENOENT)
    {
        opened.error = errno;
        return opened;
    }
    FileDescriptor file(::openat(
        folder, name, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666));
    if (!file || ::fstat(file.get(), &opened.status) != 0)
    {
        opened.error = errno;
        return opened;
    }
    if (!S_ISREG(opened.status.st_mode))
    {
        return opened;
    }
    if (emptied && ::ftruncate(file.get(), 0) != 0)
    {
        opened.error = errno;
        return opened;
    }
    opened.file = std::move(file);
    return opened;
}

// Why a file was not appended to: the system's error number, or 0 when its name holds
// something other than a regular file.
struct AppendFailure
{
    int error = 0;

    std::string reason() const
    {
        return error == 0 ? NOT_A_REGULAR_FILE
                          : "cannot write file: " + std::generic_category().message(error);
    }
};

// Appends the whole `text` to the file opened as openAppendedFile opens it; nothing when it was.
inline std::optional<AppendFailure> appendToFile(int folder, const char* name, std::string_view text,
                                                 bool emptied = false)
{
    OpenedFile opened = openAppendedFile(folder, name, emptied);
    if (!opened.file)
    {
        return AppendFailure{opened.error};
    }
    if (const int failure = writeAll(opened.file.get(), text); failure != 0)
    {
        return AppendFailure{failure};
    }
    if (!opened.file.close())
    {
        return AppendFailure{errno};
    }
    return std::nullopt;
}

} // namespace vellumrun::file
