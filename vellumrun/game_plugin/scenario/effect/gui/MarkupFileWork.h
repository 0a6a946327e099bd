#pragma once

#include <string>

namespace script
{

struct Effect;

// For an effect that loads the markup file a document name means: takes the update's runs for parsing
// it, before it is loaded (takeFileWork). A name that means no file costs nothing here: its load fails
// at once.
bool takeMarkupFileWork(const Effect& record, const std::string& fileName);

} // namespace script
