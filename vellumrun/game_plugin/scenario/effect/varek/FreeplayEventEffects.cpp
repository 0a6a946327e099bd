/*
 * Builds and runs three freeplay-event effects: switching freeplay events on or off, starting one
 * event by its path, and adding an event pool. The varek factories read fixed token positions,
 * starting at 1, into records. The ScenarioEffects_Varek methods later act on those records
 * through the em5 singletons. Nothing checks at parse time that an event or pool exists; a failure
 * at run time is only logged.
 */
#include "scenario/effect/varek/FreeplayEventEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"

#include "em5/debug/GameDebugGroup.h"
#include "em5/freeplay/FreeplaySystem.h"
#include "em5/plugin/Plugin.h"

namespace script::varek
{

Effect* createEnableFreeplayEvents(const Tokens& tokens)
{
    auto* record = newRecord<EnableFreeplayEventsEffect>("Events", "Enable or disable freeplay events");
    // Token 1 is read as a flag and defaults to true.
    record->enable = readFlag(tokens, 1, true, "Enable");
    return record;
}

Effect* createStartEvent(const Tokens& tokens)
{
    auto* record = newRecord<StartEventEffect>(
        "Events",
        "Enables you to trigger a freeplay event by it's path. In case the event was not found a log "
        "message will be send (version 1.5)");
    record->eventPath =
        readText(tokens, 1, "EventDefinition", "Event Definition", "Example: StandardEvents/Sabotage");
    record->unlockWinAndLose =
        readFlag(tokens, 2, false, "Unlock Win and Loose - Ability",
                 "If false - nothing happens, if true, you will be able to win and loose the event. Use this "
                 "on campaign scenarios which you want to set winable in freeplay");
    return record;
}

Effect* createAddFreeplayEventPool(const Tokens& tokens)
{
    auto* record = newRecord<AddFreeplayEventPoolEffect>("Events", "Adds a EventPool to the current map");
    record->eventPool = readText(tokens, 1, "em5/em5_eventpool/worldevents/MY_CUSTOM_WORLDEVENTPOOL",
                                 "Evenpool", "Have a look into the wiki");
    return record;
}

} // namespace script::varek

namespace script
{

using namespace varek;

void ScenarioEffects_Varek::EnableFreeplayEvents(EnableFreeplayEventsEffect& record, const EffectContext&)
{
    // The flag goes to the game's debug group, not to the freeplay system.
    em5::GameDebugGroup::getInstanceSafe().setActiveFreeplay(record.enable);
}

void ScenarioEffects_Varek::StartEvent(StartEventEffect& record, const EffectContext&)
{
    em5::FreeplaySystem& freeplaySystem = em5::Plugin::getInstanceSafe().getFreeplaySystem();
    // The path is first resolved through the handler, and the trigger info is built with false.
    const em5::FreeplayEvent* started = freeplaySystem.triggerEventByPath(
        record.eventPath.resolvedText(*handler), em5::FreeplayEventTriggerInfo(false));
    // A path that matches no event logs at info level and ends the effect, so the win and lose
    // flags are never touched.
    if (started == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Cant start the Event " << record.eventPath);
        return;
    }
    if (record.unlockWinAndLose)
    {
        // The flags go to whatever the event manager reports as its last event after the trigger;
        // when it reports none, nothing is unlocked.
        if (em5::FreeplayEvent* last = freeplaySystem.getEventManager().getLastEvent(); last != nullptr)
        {
            last->setCanLoseEvent(true);
            last->setCanWinEvent(true);
        }
    }
}

void ScenarioEffects_Varek::AddFreeplayEventPool(AddFreeplayEventPoolEffect& record, const EffectContext&)
{
    // The pool name is the parameter's text() as written, not resolvedText(). A false return is
    // only logged at info level.
    if (!em5::Plugin::getInstanceSafe().getFreeplaySystem().addEventPoolsByName(record.eventPool.text()))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Add eventpools by name failed to add your pool: " << record.eventPool);
    }
}

} // namespace script
