/*
 * Finds events in the host plugin's freeplay event manager. Both functions answer empty or null
 * when the plugin instance is missing, so they can be called before the plugin exists.
 */
#include "scenario/event/ScenarioEventLookup.h"

#include "scenario/event/ScenarioEvent.h"

#include "em5/plugin/Plugin.h"

namespace script
{

std::vector<ScenarioEvent*> currentScenarioEvents()
{
    std::vector<ScenarioEvent*> found;
    em5::Plugin* plugin = em5::Plugin::getInstance();
    if (plugin == nullptr)
    {
        return found;
    }
    for (const auto& [id, current] : plugin->getFreeplaySystem().getEventManager().getCurrentEvents())
    {
        // Events are matched by the class name ScenarioEvent reports, which is what makes the
        // static_cast below fit.
        if (current->campClassName() == "script::ScenarioEvent")
        {
            found.push_back(static_cast<ScenarioEvent*>(current));
        }
    }
    return found;
}

em5::FreeplayEvent* currentFreeplayEvent(std::uint32_t id)
{
    em5::Plugin* plugin = em5::Plugin::getInstance();
    return plugin != nullptr && id != 0 ? plugin->getFreeplaySystem().getEventManager().getEventById(id)
                                        : nullptr;
}

} // namespace script
