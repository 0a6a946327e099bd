#pragma once

#include "em5/freeplay/FreeplayEventFactory.h"
#include "em5/freeplay/FreeplayEventManager.h"
#include "qsf/job/JobProxy.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace em5
{

// How an event is triggered.
struct FreeplayEventTriggerInfo
{
    explicit FreeplayEventTriggerInfo(bool scripted) : mScripted(scripted) {}
    bool mScripted;
};

// The game's freeplay: event definitions by path, each made by the factory class its
// definition names (made through camp, so a plug-in's class serves once installed), the
// running events, and the event pools a map may add. While a game runs it checks the
// objectives of its running events on every simulation step and ends the events they end.
class FreeplaySystem
{
public:
    // The definition the game knows for the scripted event.
    static constexpr const char* SCENARIO_EVENT_DEFINITION = "ScenarioEvent_Definition/ScenarioEvent";

    FreeplaySystem();

    FreeplayEventManager& getEventManager() { return mEventManager; }

    void addEventDefinition(const std::string& path, const std::string& factoryClassName);
    // Null when the path names no definition, its factory class is unknown or it refuses.
    FreeplayEvent* triggerEventByPath(const std::string& path, const FreeplayEventTriggerInfo& triggerInfo);

    void addKnownEventPool(const std::string& name) { mKnownEventPools.insert(name); }
    // False for a pool the game does not know.
    bool addEventPoolsByName(const std::string& name);
    const std::set<std::string>& getAddedEventPools() const { return mAddedEventPools; }

    // Starts and stops the objective checks; the host's game does this. The check job is
    // registered while the game has events that the system triggered.
    void startChecks();
    void stopChecks();
    // One simulation step: every running event checks its objectives, ended events go.
    void updateEvents(float timePassed);

    // The running events go, and so do the factories made for them: both may be a
    // plug-in's code. A factory is made again when an event next needs it.
    void destroyEventsAndFactories();
    const std::map<std::string, std::unique_ptr<FreeplayEventFactory>>& getFactories() const
    {
        return mFactories;
    }

private:
    FreeplayEventFactory* getFactory(const std::string& path);
    void registerCheckJob();

    FreeplayEventManager mEventManager;
    std::map<std::string, std::string> mDefinitions;
    std::map<std::string, std::unique_ptr<FreeplayEventFactory>> mFactories;
    std::set<std::string> mKnownEventPools;
    std::set<std::string> mAddedEventPools;
    qsf::JobProxy mCheckJob;
    bool mChecksEnabled = false;
};

} // namespace em5
