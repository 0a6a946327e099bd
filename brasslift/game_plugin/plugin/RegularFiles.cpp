/*
 * Inspects and copies regular files with POSIX calls. whatNameHolds classifies a path by stat and
 * a trial open. copyIntoNewFile opens the source as a regular file, creates the target
 * exclusively, copies its permissions and bytes through a 64 KiB buffer, and unlinks the target on
 * any failure. A failure comes back as a CopyFailure holding the failing file, its error and
 * whether it was the source.
 */
#include "plugin/RegularFiles.h"

#include "file/FileDescriptor.h"
#include "file/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>
#include <vector>

namespace testplugin
{

namespace
{

using vellumrun::file::FileDescriptor;

std::error_code lastError()
{
    // Reads errno at once, so it must be called straight after the failing call.
    return {errno, std::generic_category()};
}

// Only a regular file: a folder is refused as one, anything else as an invalid argument.
FileDescriptor openRegularFile(const std::filesystem::path& file, std::error_code& error)
{
    vellumrun::file::OpenedFile opened = vellumrun::file::openRegularFile(AT_FDCWD, file.c_str(), true);
    if (opened.error != 0)
    {
        error = std::error_code(opened.error, std::generic_category());
    }
    else if (!opened.file)
    {
        error = S_ISDIR(opened.status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                               : std::make_error_code(std::errc::invalid_argument);
    }
    // Moved out even on failure, when it is empty; callers test it.
    return std::move(opened.file);
}

// Copies the whole of `in` into `out`; the failure names which side failed.
std::optional<CopyFailure> copyContent(int in, int out, const std::filesystem::path& source,
                                       const std::filesystem::path& target)
{
    std::vector<char> buffer(64 * 1024);
    for (;;)
    {
        const ssize_t read = ::read(in, buffer.data(), buffer.size());
        // A read interrupted by a signal is retried rather than reported.
        if (read < 0 && errno == EINTR)
        {
            continue;
        }
        if (read < 0)
        {
            return CopyFailure{source, lastError(), true};
        }
        // A read of 0 means end of file: the copy is complete.
        if (read == 0)
        {
            return std::nullopt;
        }
        if (const int failure = vellumrun::file::writeAll(
                out, std::string_view(buffer.data(), static_cast<std::size_t>(read)));
            failure != 0)
        {
            return CopyFailure{target, std::error_code(failure, std::generic_category()), false};
        }
    }
}

} // namespace

NameHolds whatNameHolds(const std::filesystem::path& name)
{
    struct stat status
    {
    };
    // stat follows symbolic links, so a link to a readable file counts as one.
    if (::stat(name.c_str(), &status) != 0)
    {
        return NameHolds::Nothing;
    }
    if (!S_ISREG(status.st_mode))
    {
        return NameHolds::NotAFile;
    }
    std::error_code error;
    // Opening is the readability test; its error is not needed.
    return openRegularFile(name, error) ? NameHolds::ReadableFile : NameHolds::UnreadableFile;
}

std::optional<CopyFailure> copyIntoNewFile(const std::filesystem::path& source,
                                           const std::filesystem::path& target)
{
    std::error_code error;
    FileDescriptor in = openRegularFile(source, error);
    if (!in)
    {
        return CopyFailure{source, error, true};
    }
    // Removes a leftover target, e.g. from an earlier failed copy; a missing target is fine.
    if (::unlink(target.c_str()) != 0 && errno != ENOENT)
    {
        return CopyFailure{target, lastError(), false};
    }
    // O_EXCL with O_NOFOLLOW fails on any file or link that appears after the unlink instead of
    // writing through it. The mode 0600 holds until fchmod.
    FileDescriptor out(
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
    if (!out)
    {
        return CopyFailure{target, lastError(), false};
    }
    // The copy gets the source's permissions, as a plain file copy does.
    struct stat status
    {
    };
    // If fstat fails, the copy keeps 0600; fchmod's result is not checked.
    if (::fstat(in.get(), &status) == 0)
    {
        ::fchmod(out.get(), status.st_mode & 0777);
    }
    std::optional<CopyFailure> failure = copyContent(in.get(), out.get(), source, target);
    // A full disk may show only when the data is closed.
    if (!out.close() && !failure)
    {
        failure = CopyFailure{target, lastError(), false};
    }
    // On any failure the half-written target is unlinked.
    if (failure)
    {
        ::unlink(target.c_str());
    }
    return failure;
}

} // namespace testplugin
