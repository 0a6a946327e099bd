#pragma once

#include "qsf/Qsf.h"

#include <string>
#include <vector>

namespace host::testing
{

// What the host still holds whose code is the library that `librarySymbol` lies in: one
// line per object or callback, naming where it is held and its type. A plug-in's shut-down
// and uninstall, after the host's releasePluginObjects, must leave this empty, or unloading
// the library would leave the host to run code that is gone. The plug-in object itself, and
// camp's classes (which no host can take back), are not counted.
std::vector<std::string> heldPluginCode(qsf::Qsf& host, const void* librarySymbol);

} // namespace host::testing
