#include "em5/freeplay/FreeplaySystem.h"

#include "em5/freeplay/FreeplayEvent.h"
#include "em5/job/Jobs.h"
#include "qsf/job/JobArguments.h"
#include "shown/ShownEvents.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/userobject.hpp>

#include <exception>
#include <vector>

namespace em5
{

FreeplaySystem::FreeplaySystem()
{
    addEventDefinition(SCENARIO_EVENT_DEFINITION, SCENARIO_EVENT_FACTORY);
}

void FreeplaySystem::addEventDefinition(const std::string& path, const std::string& factoryClassName,
                                        const std::string& eventType)
{
    mDefinitions[path] = {factoryClassName, eventType};
    mPoolDefinitions.erase(path);
    mFactories.erase(path);
}

FreeplayEventFactory* FreeplaySystem::getFactory(const std::string& path)
{
    if (const auto made = mFactories.find(path); made != mFactories.end())
    {
        return made->second.get();
    }
    // An added pool's definition hides a known one of its path.
    const Definition* definition = nullptr;
    for (const auto* definitions : {&mPoolDefinitions, &mDefinitions})
    {
        if (const auto found = definitions->find(path); definition == nullptr && found != definitions->end())
        {
            definition = &found->second;
        }
    }
    if (definition == nullptr)
    {
        return nullptr;
    }
    try
    {
        const camp::UserObject object = camp::classByName(definition->factoryClassName).construct();
        auto* factory = object.pointer() != nullptr ? &object.get<FreeplayEventFactory>() : nullptr;
        if (factory == nullptr)
        {
            return nullptr;
        }
        factory->setDefinitionEventType(definition->eventType);
        return (mFactories[path] = std::unique_ptr<FreeplayEventFactory>(factory)).get();
    }
    catch (const std::exception&)
    {
        // A plug-in's factory class that is not installed (yet).
        return nullptr;
    }
}

void FreeplaySystem::destroyEventsAndFactories()
{
    // Each event is shut down as it goes. At a new game the fresh manager put in its place after
    // this would destroy the events as well, only without shutting them down.
    mEventManager.destroyAllEvents();
    mFactories.clear();
}

void FreeplaySystem::startNewGame()
{
    destroyEventsAndFactories();
    // Ids count from 1 again: what named an event by id went with the old game's map and scripts.
    mEventManager = FreeplayEventManager();
    mPoolDefinitions.clear();
    mAddedEventPools.clear();
    // Registered again by the new game's first event, behind the jobs of its start.
    mCheckJob.unregister();
}

FreeplayEvent* FreeplaySystem::triggerEventByPath(const std::string& path,
                                                  const FreeplayEventTriggerInfo& triggerInfo)
{
    (void)triggerInfo;
    FreeplayEventFactory* factory = getFactory(path);
    if (factory == nullptr)
    {
        return nullptr;
    }
    FreeplayEvent* made = factory->tryTriggerEvent();
    if (made == nullptr)
    {
        return nullptr;
    }
    FreeplayEvent& added = mEventManager.addEvent(std::unique_ptr<FreeplayEvent>(made));
    added.startEvent();
    registerCheckJob();
    return &added;
}

void FreeplaySystem::addKnownEventPool(const std::string& name, const std::vector<EventPoolEvent>& events)
{
    std::vector<EventPoolEvent>& known = mKnownEventPools[name];
    known.insert(known.end(), events.begin(), events.end());
}

bool FreeplaySystem::addEventPoolsByName(const std::string& name)
{
    const auto pool = mKnownEventPools.find(name);
    if (pool == mKnownEventPools.end())
    {
        return false;
    }
    if (mAddedEventPools.insert(name).second)
    {
        for (const EventPoolEvent& poolEvent : pool->second)
        {
            mPoolDefinitions[poolEvent.path] = {SCENARIO_EVENT_FACTORY, poolEvent.eventType};
            mFactories.erase(poolEvent.path);
        }
        host::show("EVENT", "pool " + name + ": added");
    }
    return true;
}

void FreeplaySystem::startChecks()
{
    mChecksEnabled = true;
    registerCheckJob();
}

void FreeplaySystem::registerCheckJob()
{
    // Only while a game runs with triggered events, so a game without any has no job of freeplay.
    if (!mChecksEnabled || mCheckJob.isValid() || mEventManager.getCurrentEvents().empty())
    {
        return;
    }
    mCheckJob.registerAt(Jobs::SIMULATION_LOGIC, [this](const qsf::JobArguments& arguments)
                         { updateEvents(arguments.getTimePassed().getSeconds()); });
}

void FreeplaySystem::stopChecks()
{
    mChecksEnabled = false;
    mCheckJob.unregister();
}

void FreeplaySystem::updateEvents(float timePassed)
{
    std::vector<std::uint32_t> ids;
    for (const auto& [id, freeplayEvent] : mEventManager.getCurrentEvents())
    {
        ids.push_back(id);
    }
    for (const std::uint32_t id : ids)
    {
        // A check may end or destroy other events.
        if (FreeplayEvent* freeplayEvent = mEventManager.getEventById(id);
            freeplayEvent != nullptr && freeplayEvent->isRunning())
        {
            freeplayEvent->checkObjectives(timePassed);
        }
    }
    for (const std::uint32_t id : ids)
    {
        const FreeplayEvent* freeplayEvent = mEventManager.getEventById(id);
        if (freeplayEvent != nullptr && (freeplayEvent->getState() == FreeplayEvent::State::SUCCESS ||
                                         freeplayEvent->getState() == FreeplayEvent::State::FAILED))
        {
            mEventManager.destroyEvent(id);
        }
    }
    if (mEventManager.getCurrentEvents().empty())
    {
        mCheckJob.unregister();
    }
}

} // namespace em5
