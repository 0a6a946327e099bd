#pragma once

#include <vector>

namespace script
{

class ScenarioEvent;

// The host's current freeplay events that are script events, in the order of the host's map.
std::vector<ScenarioEvent*> currentScenarioEvents();

} // namespace script
