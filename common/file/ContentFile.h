#pragma once

#include "file/FileDescriptor.h"
#include "file/RegularFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

// Mods are downloaded content: a name in one may be a link to /dev/zero, a named pipe or a
// file of gigabytes. Every file a mod holds or a script names is opened here, which takes
// only regular files within a size limit and never waits on a pipe or opens a device.
namespace vellumrun::file
{

// Far above any hand-written or exported file (the largest maps, pools and documents played
// are about 10 MB), and a bound on what one read costs before the text is even parsed.
inline constexpr std::uintmax_t MAX_CONTENT_FILE_BYTES = std::uintmax_t(64) << 20;

inline constexpr const char* NOT_A_REGULAR_FILE = "not a regular file";

// False, with the reason in `error`, for a size beyond MAX_CONTENT_FILE_BYTES.
inline bool withinSizeLimit(std::uintmax_t size, std::string& error)
{
    if (size <= MAX_CONTENT_FILE_BYTES)
    {
        return true;
    }
    error = "larger than " + std::to_string(MAX_CONTENT_FILE_BYTES) + " bytes";
    return false;
}

// Why a name could not be opened, as an author can act on it: missing, or not to be read.
inline std::string openFailure(int error)
{
    switch (error)
    {
    case ENOENT:
    case ENOTDIR:
        return "cannot open file: there is no such file";
    case EACCES:
    case EPERM:
        return "cannot open file: the host may not read it";
    default:
        return "cannot open file: " + std::generic_category().message(error);
    }
}

// Whether a link that is the last part of a name is followed or refused.
enum class LastLink
{
    FOLLOW,
    REFUSE
};

// A regular file within the size limit, open for reading.
class ContentFile
{
public:
    // `name` in the folder open as `folder` (AT_FDCWD: a path from the working directory);
    // nothing, with the reason in `error`, for anything but a regular file within the limit.
    static std::optional<ContentFile> open(int folder, const std::string& name, LastLink lastLink,
                                           std::string& error)
    {
        OpenedFile opened = openRegularFile(folder, name.c_str(), lastLink == LastLink::FOLLOW);
        if (!opened.file)
        {
            error = opened.error != 0 ? openFailure(opened.error) : NOT_A_REGULAR_FILE;
            return std::nullopt;
        }
        const auto size = static_cast<std::uintmax_t>(opened.status.st_size);
        if (!withinSizeLimit(size, error))
        {
            return std::nullopt;
        }
        return ContentFile(std::move(opened.file), size);
    }

    static std::optional<ContentFile> open(const std::string& path, std::string& error)
    {
        return open(AT_FDCWD, path, LastLink::FOLLOW, error);
    }

    // Up to `size` bytes into `buffer`, 0 at the end; nothing, with the reason in `error`, when
    // the file cannot be read or has grown beyond the limit since it was opened.
    std::optional<std::size_t> read(char* buffer, std::size_t size, std::string& error)
    {
        ssize_t count = 0;
        do
        {
            count = ::read(mFile.get(), buffer, size);
        } while (count < 0 && errno == EINTR);
        if (count < 0)
        {
            error = "cannot read file";
            return std::nullopt;
        }
        mRead += static_cast<std::uintmax_t>(count);
        if (!withinSizeLimit(mRead, error))
        {
            return std::nullopt;
        }
        return static_cast<std::size_t>(count);
    }

    // The size it had when opened.
    std::uintmax_t size() const { return mSize; }

    // Back to the start, for a second reading.
    bool rewind(std::string& error)
    {
        if (::lseek(mFile.get(), 0, SEEK_SET) != 0)
        {
            error = "cannot read file";
            return false;
        }
        mRead = 0;
        return true;
    }

    // The whole file into `text`.
    bool readAll(std::string& text, std::string& error)
    {
        constexpr std::size_t BLOCK = std::size_t(1) << 16;
        text.clear();
        text.reserve(static_cast<std::size_t>(mSize) + BLOCK);
        for (;;)
        {
            const std::size_t start = text.size();
            text.resize(start + BLOCK);
            const std::optional<std::size_t> count = read(text.data() + start, BLOCK, error);
            text.resize(start + count.value_or(0));
            if (!count)
            {
                return false;
            }
            if (*count == 0)
            {
                return true;
            }
        }
    }

private:
    ContentFile(FileDescriptor file, std::uintmax_t size) : mFile(std::move(file)), mSize(size) {}

    FileDescriptor mFile;
    std::uintmax_t mSize;
    std::uintmax_t mRead = 0;
};

// The whole content file `name` in the folder open as `folder` into `text`; false with the
// reason in `error`.
inline bool readContentFile(int folder, const std::string& name, LastLink lastLink, std::string& text,
                            std::string& error)
{
    std::optional<ContentFile> file = ContentFile::open(folder, name, lastLink, error);
    return file && file->readAll(text, error);
}

// The same for a path from the working directory, links followed.
inline bool readContentFile(const std::string& path, std::string& text, std::string& error)
{
    return readContentFile(AT_FDCWD, path, LastLink::FOLLOW, text, error);
}

} // namespace vellumrun::file
