#pragma once

#include <filesystem>
#include <optional>
#include <ostream>

namespace testplugin
{

// What the dynamic loader says about the file that holds this library. The path is
// empty when it could not tell; result is the loader's answer either way.
struct OwnModuleFile
{
    std::filesystem::path path;
    int result = 0;
};

using OwnModuleFileLookup = OwnModuleFile (*)();

OwnModuleFile findOwnModuleFile();

// The folder "externals" beside the library, or beside the executable when the library's
// file cannot be found. Empty when neither can be found; every failure is told to errors.
std::optional<std::filesystem::path> findExternalsFolder(OwnModuleFileLookup lookup, std::ostream& errors);

} // namespace testplugin
