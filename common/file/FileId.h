#pragma once

#include <sys/stat.h>

#include <compare>
#include <optional>
#include <string>

namespace vellumrun::file
{

// What the file system knows a file or folder by, however a path spells it or whatever link
// leads to it.
struct FileId
{
    dev_t device;
    ino_t inode;
    auto operator<=>(const FileId&) const = default;
};

inline FileId idOf(const struct stat& status)
{
    return FileId{status.st_dev, status.st_ino};
}

// Links followed; nothing when the path leads nowhere.
inline std::optional<FileId> idOfPath(const std::string& path)
{
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0)
    {
        return std::nullopt;
    }
    return idOf(status);
}

inline std::optional<FileId> idOfOpen(int descriptor)
{
    struct stat status = {};
    if (::fstat(descriptor, &status) != 0)
    {
        return std::nullopt;
    }
    return idOf(status);
}

} // namespace vellumrun::file
