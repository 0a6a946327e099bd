#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace host::runner
{

// A longer line is listed in pieces of this many bytes, each as a line of its own: far above
// the longest the multiplayer log writes (a text of at most 65,535 bytes behind its stamp).
inline constexpr std::size_t MAX_LISTED_LINE_BYTES = std::size_t(128) << 10;

// Takes one line of a file, without its newline. File names are handed over as printableName
// gives them (shown/PrintableName.h), here and in the paths of unlisted files.
using ListedLine = std::function<void(const std::string& fileName, std::string_view line)>;
// Takes a file (or the folder) that cannot be listed, and why.
using UnlistedFile = std::function<void(const std::string& path, const std::string& reason)>;

// Lists the ".txt" files of `folder`, in name order, line by line whatever their size. These
// are the host's own files, yet nothing at their names is trusted: a link is not followed
// (not even `folder` itself), and a pipe or device is refused without waiting on it.
void listMultiplayerLogFiles(const std::string& folder, const ListedLine& line, const UnlistedFile& unlisted);

} // namespace host::runner
