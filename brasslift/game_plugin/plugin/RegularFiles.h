#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace testplugin
{

// What a name in a folder stands for, found without opening anything but a regular file:
// opening a FIFO waits for a writer, opening a device may act on it.
enum class NameHolds
{
    Nothing,
    ReadableFile,
    UnreadableFile,
    // A folder, FIFO, device or socket.
    NotAFile,
};
NameHolds whatNameHolds(const std::filesystem::path& name);

// The file a copy could not read or write, and the system's reason.
struct CopyFailure
{
    std::filesystem::path file;
    std::error_code error;
    bool inSource = false;
};

// Copies a regular source into a file made new at `target`. Whatever stands at that name
// is removed first (a link itself, never what it points to), and the new file is created
// exclusively without following a link, so the copy lands at that name and nowhere else.
// A failed copy leaves nothing at `target`.
std::optional<CopyFailure> copyIntoNewFile(const std::filesystem::path& source,
                                           const std::filesystem::path& target);

} // namespace testplugin
