#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace script
{

// A script file as the file system tells of it: which file, however a path spells it or
// whatever link leads to it, and how it stood. Starts of one file share a parse while the file
// stands as it was parsed, so an author who edits a script between two starts gets the edit.
struct ScriptFileStamp
{
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNanoseconds = 0;

    auto operator<=>(const ScriptFileStamp&) const = default;
};

// Links followed; nothing when the path leads nowhere.
std::optional<ScriptFileStamp> stampOfPath(const std::string& path);

} // namespace script
