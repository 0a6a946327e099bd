/*
 * Finds and writes trigger state by global hash across the map scripts held by gMapScriptManager,
 * for multiplayer synchronisation.
 */
#include "multiplayer/GuiSyncTriggers.h"

#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/Script.h"

namespace multiplayer
{

script::Trigger* findRunningTrigger(std::uint32_t globalHash)
{
    if (script::gMapScriptManager == nullptr)
    {
        return nullptr;
    }
    for (script::MapScript* record : script::gMapScriptManager->mapScripts)
    {
        // Records without a handler are skipped, so only running scripts are searched;
        // storeInstruction below omits that check and also writes into scripts that are loaded but
        // not running.
        if (record == nullptr || record->handler == nullptr || record->script == nullptr)
        {
            continue;
        }
        if (script::Trigger* trigger = record->script->FindTriggerByHash(globalHash); trigger != nullptr)
        {
            return trigger;
        }
    }
    return nullptr;
}

void storeInstruction(std::uint32_t globalHash, const std::vector<std::uint64_t>& callerIds,
                      std::uint64_t targetId, std::uint32_t playerIndex)
{
    if (script::gMapScriptManager == nullptr)
    {
        return;
    }
    for (script::MapScript* record : script::gMapScriptManager->mapScripts)
    {
        if (record == nullptr || record->script == nullptr)
        {
            continue;
        }
        // Every match in every script is written, not just the first, so each trigger with this
        // hash carries the same callers, target and player.
        for (script::Trigger* trigger : record->script->FindTriggersByHash(globalHash))
        {
            trigger->syncCallerIds = callerIds;
            trigger->syncTargetId = targetId;
            trigger->syncPlayerIndex = playerIndex;
        }
    }
}

} // namespace multiplayer
