#pragma once

#include <filesystem>
#include <string>

namespace host::testing
{

// What a downloaded mod may hold where a file is read: none of it is a file to read.
enum class SpecialFile
{
    NAMED_PIPE,
    LINK_TO_DEVICE,
    TOO_LARGE,
    FOLDER
};

inline constexpr SpecialFile SPECIAL_FILES[] = {SpecialFile::NAMED_PIPE, SpecialFile::LINK_TO_DEVICE,
                                                SpecialFile::TOO_LARGE, SpecialFile::FOLDER};

// Makes `path`, in a folder that exists, in place of what was there (a file or an empty folder), a named
// pipe, a link to /dev/zero, a (sparse) regular file one byte larger than content files may be or an empty
// folder.
void makeSpecialFile(const std::filesystem::path& path, SpecialFile kind);

// Why the reader refuses it: "not a regular file" or "larger than ... bytes".
std::string refusal(SpecialFile kind);

} // namespace host::testing
