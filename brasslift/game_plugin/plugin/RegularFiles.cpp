#include "plugin/RegularFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

namespace testplugin
{

namespace
{

class FileDescriptor
{
public:
    explicit FileDescriptor(int descriptor) : mDescriptor(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : mDescriptor(other.mDescriptor)
    {
        other.mDescriptor = -1;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (mDescriptor >= 0)
        {
            ::close(mDescriptor);
        }
    }

    int get() const { return mDescriptor; }
    bool isOpen() const { return mDescriptor >= 0; }
    // Closes now, so that an error the close reports is not lost; false with errno set then.
    bool close()
    {
        const int descriptor = mDescriptor;
        mDescriptor = -1;
        return ::close(descriptor) == 0;
    }

private:
    int mDescriptor;
};

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

// The name checked before it is opened, and what was opened checked again, in case the
// name was replaced in between. O_NONBLOCK keeps even that case from waiting.
FileDescriptor openRegularFile(const std::filesystem::path& file, std::error_code& error)
{
    struct stat status
    {
    };
    if (::stat(file.c_str(), &status) != 0)
    {
        error = lastError();
        return FileDescriptor(-1);
    }
    if (S_ISREG(status.st_mode))
    {
        FileDescriptor descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
        if (!descriptor.isOpen())
        {
            error = lastError();
            return descriptor;
        }
        if (::fstat(descriptor.get(), &status) == 0 && S_ISREG(status.st_mode))
        {
            return descriptor;
        }
    }
    error = S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory)
                                    : std::make_error_code(std::errc::invalid_argument);
    return FileDescriptor(-1);
}

bool writeAll(int descriptor, const char* data, std::size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
        {
            continue;
        }
        if (written <= 0)
        {
            if (written == 0)
            {
                errno = EIO;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies the whole of `in` into `out`; the failure names which side failed.
std::optional<CopyFailure> copyContent(int in, int out, const std::filesystem::path& source,
                                       const std::filesystem::path& target)
{
    std::vector<char> buffer(64 * 1024);
    for (;;)
    {
        const ssize_t read = ::read(in, buffer.data(), buffer.size());
        if (read < 0 && errno == EINTR)
        {
            continue;
        }
        if (read < 0)
        {
            return CopyFailure{source, lastError(), true};
        }
        if (read == 0)
        {
            return std::nullopt;
        }
        if (!writeAll(out, buffer.data(), static_cast<std::size_t>(read)))
        {
            return CopyFailure{target, lastError(), false};
        }
    }
}

} // namespace

NameHolds whatNameHolds(const std::filesystem::path& name)
{
    struct stat status
    {
    };
    if (::stat(name.c_str(), &status) != 0)
    {
        return NameHolds::Nothing;
    }
    if (!S_ISREG(status.st_mode))
    {
        return NameHolds::NotAFile;
    }
    std::error_code error;
    return openRegularFile(name, error).isOpen() ? NameHolds::ReadableFile : NameHolds::UnreadableFile;
}

std::optional<CopyFailure> copyIntoNewFile(const std::filesystem::path& source,
                                           const std::filesystem::path& target)
{
    std::error_code error;
    FileDescriptor in = openRegularFile(source, error);
    if (!in.isOpen())
    {
        return CopyFailure{source, error, true};
    }
    if (::unlink(target.c_str()) != 0 && errno != ENOENT)
    {
        return CopyFailure{target, lastError(), false};
    }
    FileDescriptor out(
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600));
    if (!out.isOpen())
    {
        return CopyFailure{target, lastError(), false};
    }
    // The copy gets the source's permissions, as a plain file copy does.
    struct stat status
    {
    };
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
    if (failure)
    {
        ::unlink(target.c_str());
    }
    return failure;
}

} // namespace testplugin
