#include "scenario/effect/varek/FreeplayEventEffects.h"

namespace script::varek
{

Effect* createEnableFreeplayEvents(const Tokens& tokens)
{
    auto* record = newRecord<EnableFreeplayEventsEffect>("Events", "Enable or disable freeplay events");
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
        readText(tokens, 1, "EventDefinition", "Event Definition", "Example: EM2017_StandardEvents/Sabotage");
    record->unlockWinAndLose = readFlag(tokens, 2, false, "Unlock Win and Loose - Ability");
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
