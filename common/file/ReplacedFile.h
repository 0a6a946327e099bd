#pragma once

#include "file/ContentFile.h"
#include "file/FileDescriptor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

namespace vellumrun::file
{

namespace detail
{

// A new file beside `name` that nothing else uses, and its name in `partName`.
inline FileDescriptor createPart(int folder, const std::string& name, std::string& partName)
{
    // Short enough that the suffix still fits in a file name.
    constexpr std::size_t KEPT_NAME_BYTES = 200;
    constexpr int ATTEMPTS = 100;
    for (int attempt = 0; attempt < ATTEMPTS; ++attempt)
    {
        partName = name.substr(0, KEPT_NAME_BYTES) + ".part-" + std::to_string(::getpid()) + "-" +
                   std::to_string(attempt);
        // Never through a link or into a file that is already there.
        FileDescriptor part(
            ::openat(folder, partName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (part)
        {
            return part;
        }
        if (errno != EEXIST)
        {
            break;
        }
    }
    // Nothing of that name is this writer's to remove.
    const int failure = errno;
    partName.clear();
    errno = failure;
    return FileDescriptor();
}

// 0, or why the writer may not write the existing regular file `name`, as the kernel
// judges it (mode, ownership, a read-only mount): a rename would replace even a file the
// writer may not write. Opened without truncating, and without waiting should it have
// become a pipe meanwhile.
inline int writePermission(int folder, const std::string& name)
{
    FileDescriptor file(
        ::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    return file ? 0 : errno;
}

} // namespace detail

// Writes `text` as the file `name` in the folder open as `folder` (AT_FDCWD: the working
// directory) so that a failed write (a full disk, a file-size limit) changes nothing: into a
// new file beside it, renamed into its place once whole. A file already there must be a
// regular file, not a link, that the writer may write; it keeps its permissions, and its owner
// where the writer may give it away. False with the reason in `error`.
inline bool replaceFile(int folder, const std::string& name, std::string_view text, std::string& error)
{
    struct stat status = {};
    const bool present = ::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0;
    if (present && !S_ISREG(status.st_mode))
    {
        error = NOT_A_REGULAR_FILE;
        return false;
    }
    int failure = !present && errno != ENOENT ? errno : 0;
    if (failure == 0 && present)
    {
        failure = detail::writePermission(folder, name);
    }
    std::string partName;
    FileDescriptor part;
    if (failure == 0)
    {
        part = detail::createPart(folder, name, partName);
        failure = part ? 0 : errno;
    }
    if (failure == 0 && present)
    {
        // Only root may give a file away; anyone else writes a file of their own.
        [[maybe_unused]] const bool givenAway = ::fchown(part.get(), status.st_uid, status.st_gid) == 0;
        if (::fchmod(part.get(), status.st_mode & 07777) != 0)
        {
            failure = errno;
        }
    }
    if (failure == 0)
    {
        failure = writeAll(part.get(), text);
    }
    if (failure == 0 && !part.close())
    {
        failure = errno;
    }
    if (failure == 0 && ::renameat(folder, partName.c_str(), folder, name.c_str()) != 0)
    {
        failure = errno;
    }
    if (failure == 0)
    {
        return true;
    }
    if (!partName.empty())
    {
        ::unlinkat(folder, partName.c_str(), 0);
    }
    error = "cannot write file: " + std::generic_category().message(failure);
    return false;
}

} // namespace vellumrun::file
