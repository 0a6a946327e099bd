#pragma once

#include "file/FileDescriptor.h"

#include <optional>
#include <string>

namespace script
{

// A file a script names: the folder that holds it, open, and its name there. When the path
// names a folder, or that folder cannot be opened, `folder` is not open and `error` says why.
struct ScriptFileLocation
{
    vellumrun::file::FileDescriptor folder;
    std::string name;
    std::string error;
};

// Where `path` leads, or nothing when it leaves the working folder and the folder the
// mods were mounted from. Beyond the text (staysInWorkingFolder), the folder that holds
// the file is judged as the kernel resolves the path, so neither ".." after a link nor a
// link a mod ships leads out; the file itself is for the caller to open without following
// a link. A path that stays but names a folder ("sub/", ".", "sub/..") opens no folder.
std::optional<ScriptFileLocation> locateScriptFile(const std::string& path);

} // namespace script
