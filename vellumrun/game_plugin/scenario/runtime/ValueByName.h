#pragma once

#include <ostream>
#include <string_view>

namespace script
{

class ScenarioHandler;

// Writes what a name stands for, taken from the first store holding an entry of exactly
// that name: the script's numbers (a stream's default form), texts, flags (1 or 0) and
// entity lists (ids joined by "/"), then the shared numbers and texts. A name that
// names nothing stands for itself. Nothing is created.
void writeValueNamedBy(std::ostream& out, ScenarioHandler& handler, std::string_view name);

} // namespace script
