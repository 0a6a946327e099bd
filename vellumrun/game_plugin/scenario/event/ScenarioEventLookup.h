#pragma once

#include <cstdint>
#include <vector>

namespace em5
{
class FreeplayEvent;
}

namespace script
{

class ScenarioEvent;

// The host's current freeplay events that are script events, in the order of the host's map.
std::vector<ScenarioEvent*> currentScenarioEvents();

// The host's current freeplay event of that id; null for 0 and once the event has ended.
em5::FreeplayEvent* currentFreeplayEvent(std::uint32_t id);

} // namespace script
