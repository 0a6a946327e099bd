#pragma once

#include <string>

namespace script
{

// When this library was built: "Mmm dd yyyy, hh:mm:ss", the day padded with a blank.
std::string getBuildStamp();

} // namespace script
