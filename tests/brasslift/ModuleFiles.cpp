/*
 * Helpers for the installer tests. They build content that differs per module, read and write
 * whole files, list folder entries, and stamp files by inode and modification time to show whether
 * a file was touched. They also change the working directory for a scope and restore it
 * afterwards.
 */
#include "ModuleFiles.h"

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace brasslift::testing
{

std::string moduleContent(std::size_t index)
{
    std::string content;
    // Index 1 gives 1021 bytes of (31 + 7 * position) % 256, then the three end bytes, 1024 in
    // all; index 0 gives nothing.
    for (std::size_t position = 0; position < index * 1021; ++position)
    {
        content.push_back(static_cast<char>((index * 31 + position * 7) % 256));
    }
    if (!content.empty())
    {
        // The length must be given because the literal starts with a zero byte.
        content += std::string("\0\r\n", 3);
    }
    return content;
}

void writeFile(const std::filesystem::path& file, const std::string& content)
{
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << content;
    if (!stream)
    {
        // Throws if the file could not be opened or the write failed.
        throw std::runtime_error("cannot write " + file.string());
    }
}

std::string readFile(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::set<std::string> folderEntries(const std::filesystem::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
    {
        names.insert(entry.path().filename().string());
    }
    return names;
}

FileStamp stamp(const std::filesystem::path& file)
{
    struct stat status
    {
    };
    // stat follows links; a missing file gives an all-zero stamp.
    if (::stat(file.c_str(), &status) != 0)
    {
        return {};
    }
    return {static_cast<unsigned long long>(status.st_ino), static_cast<long long>(status.st_mtim.tv_sec),
            static_cast<long long>(status.st_mtim.tv_nsec)};
}

FileStamp ageAndStamp(const std::filesystem::path& file)
{
    // Moves the modification time back a year before stamping.
    std::filesystem::last_write_time(file,
                                     std::filesystem::last_write_time(file) - std::chrono::hours(24 * 365));
    return stamp(file);
}

WorkingDirectory::WorkingDirectory(const std::filesystem::path& folder)
    : mPrevious(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

WorkingDirectory::~WorkingDirectory()
{
    std::error_code ignored;
    // The error_code form keeps the destructor from throwing if the old folder is gone.
    std::filesystem::current_path(mPrevious, ignored);
}

} // namespace brasslift::testing
