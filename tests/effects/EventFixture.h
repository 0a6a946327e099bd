#pragma once

#include "EffectsFixture.h"

#include "scenario/event/ScenarioEvent.h"
#include "scenario/event/ScenarioEventFactory.h"

#include "em5/freeplay/FreeplayEventManager.h"
#include "em5/job/Jobs.h"
#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"
#include "qsf/map/Map.h"

#include <string>
#include <vector>

namespace effects_testing
{

// A game whose freeplay system knows the script event's classes, as after the plug-in's install.
class EventFixture : public EffectsFixture
{
protected:
    EventFixture()
    {
        script::ScenarioEventFactory::declareCampClass();
        script::ScenarioEvent::declareCampClass();
        host().setMode(qsf::HostMode::GAME);
        host().getShownEvents().clear();
    }

    em5::FreeplayEventManager& events()
    {
        return em5::Plugin::getInstanceSafe().getFreeplaySystem().getEventManager();
    }

    // The script event with that unique id, or null.
    script::ScenarioEvent* scenarioEvent(std::int32_t uniqueId)
    {
        for (const auto& [id, current] : events().getCurrentEvents())
        {
            auto* typed = dynamic_cast<script::ScenarioEvent*>(current);
            if (typed != nullptr && typed->uniqueId == uniqueId)
            {
                return typed;
            }
        }
        return nullptr;
    }

    // One simulation step of the game.
    void step(double seconds = 0.1) { tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(seconds)); }

    const std::vector<std::string>& shown() { return host().getShownEvents().getLines(); }

    // The entity of that id, made when missing.
    qsf::Entity& entity(std::uint64_t id)
    {
        qsf::Map& map = host().getMainMap();
        qsf::Entity* found = map.getEntityById(id);
        return found != nullptr ? *found : *map.createEntityWithId(id);
    }
};

} // namespace effects_testing
