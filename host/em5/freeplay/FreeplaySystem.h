#pragma once

#include "em5/freeplay/FreeplayEventFactory.h"
#include "em5/freeplay/FreeplayEventManager.h"
#include "qsf/job/JobProxy.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace em5
{

// How an event is triggered.
struct FreeplayEventTriggerInfo
{
    explicit FreeplayEventTriggerInfo(bool scripted) : mScripted(scripted) {}
    bool mScripted;
};

// One event of an event pool: its definition's path and the event type its events get.
struct EventPoolEvent
{
    std::string path;
    std::string eventType;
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
    // The factory of scripted events, the plug-in's; a mod's pool events are made by it, as a mod
    // brings no code of its own.
    static constexpr const char* SCENARIO_EVENT_FACTORY = "script::ScenarioEventFactory";

    FreeplaySystem();

    FreeplayEventManager& getEventManager() { return mEventManager; }

    // The events of the definition get the event type (none when empty).
    void addEventDefinition(const std::string& path, const std::string& factoryClassName,
                            const std::string& eventType = {});
    // Null when the path names no definition, its factory class is unknown or it refuses.
    FreeplayEvent* triggerEventByPath(const std::string& path, const FreeplayEventTriggerInfo& triggerInfo);

    // A pool the game knows, with the scripted events it defines once added; a pool known
    // twice defines the events of both.
    void addKnownEventPool(const std::string& name, const std::vector<EventPoolEvent>& events = {});
    void clearKnownEventPools() { mKnownEventPools.clear(); }
    bool isKnownEventPool(const std::string& name) const { return mKnownEventPools.count(name) != 0; }
    // False for a pool the game does not know; the pool's events can be triggered from now on.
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
    // A new game starts as the first did: no events (their objectives go with them), no pool
    // added, so the added pools' events can no longer be triggered.
    void startNewGame();
    const std::map<std::string, std::unique_ptr<FreeplayEventFactory>>& getFactories() const
    {
        return mFactories;
    }

private:
    FreeplayEventFactory* getFactory(const std::string& path);
    void registerCheckJob();

    FreeplayEventManager mEventManager;
    struct Definition
    {
        std::string factoryClassName;
        std::string eventType;
    };

    std::map<std::string, Definition> mDefinitions;
    // Those of the added pools, for the game only; they hide a known definition of their path.
    std::map<std::string, Definition> mPoolDefinitions;
    std::map<std::string, std::unique_ptr<FreeplayEventFactory>> mFactories;
    std::map<std::string, std::vector<EventPoolEvent>> mKnownEventPools;
    std::set<std::string> mAddedEventPools;
    qsf::JobProxy mCheckJob;
    bool mChecksEnabled = false;
};

} // namespace em5
