#pragma once

#include <string_view>

namespace script
{

// Files a mod's script names are downloaded content: a path may only be relative and
// must not climb out of the working folder ("a/../b.json" and "a/.." stay, "../b.json" and
// "/tmp/b.json" do not). Decided on the text alone; nothing is looked up on disk.
bool staysInWorkingFolder(std::string_view path);

} // namespace script
