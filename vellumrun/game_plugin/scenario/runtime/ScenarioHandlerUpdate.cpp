// Starting a script and its per-tick evaluation.
#include "scenario/runtime/ScenarioHandler.h"

#include "multiplayer/Peers.h"
#include "multiplayer/ScriptHandler.h"
#include "plugin/Log.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/network/OperationMessageHandler.h"

#include <boost/bind/bind.hpp>

#include <span>

namespace script
{

namespace
{
using ::multiplayer::localPlayerOfGame;

// How many triggers ahead the records are asked for: about the time one memory
// access takes, measured in evaluated triggers.
constexpr std::size_t PREFETCH_DISTANCE = 4;

// The parser leaves a trigger's records spread over the heap. While one trigger is
// evaluated, the memory is asked for the records of a later one, and two steps
// ahead for the record lists of a later one still, so reading the lists for the
// records does not wait either.
void prefetchAhead(const std::vector<Trigger>& triggers, std::size_t index)
{
    if (index + 2 * PREFETCH_DISTANCE < triggers.size())
    {
        const Trigger& later = triggers[index + 2 * PREFETCH_DISTANCE];
        __builtin_prefetch(later.conditions.data());
        __builtin_prefetch(later.effects.data());
    }
    if (index + PREFETCH_DISTANCE >= triggers.size())
    {
        return;
    }
    constexpr std::size_t CACHE_LINE = 64;
    constexpr std::size_t LINES_PER_RECORD = 4;
    const auto prefetch = [](const void* record)
    {
        const char* bytes = static_cast<const char*>(record);
        for (std::size_t line = 0; line < LINES_PER_RECORD; ++line)
        {
            __builtin_prefetch(bytes + line * CACHE_LINE);
        }
    };
    const Trigger& next = triggers[index + PREFETCH_DISTANCE];
    for (const Condition* record : next.conditions)
    {
        prefetch(record);
    }
    for (const Effect* record : next.effects)
    {
        prefetch(record);
    }
}

void deactivateUnlessLooped(Trigger& trigger, qsf::Time now)
{
    trigger.lastFiredTime = now;
    if (!trigger.looped)
    {
        trigger.active = false;
    }
}
} // namespace

void ScenarioHandler::StartScript(std::uint32_t mode)
{
    if (script == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "ScenarioHandler: Scriptpointer is not valid");
        return;
    }
    script->time = qsf::Time::ZERO;
    for (Trigger& trigger : script->triggers)
    {
        trigger.active = trigger.initiallyActive;
        trigger.looped = trigger.initiallyLooped;
        trigger.lastFiredTime = qsf::Time::ZERO;
    }
    if (gScenarioMessageReciever != nullptr)
    {
        gScenarioMessageReciever->RegisterScenarioHandler(this);
    }
    using boost::placeholders::_1;
    updateJobProxy.registerAt(mode == 1 ? em5::Jobs::SIMULATION_LOGIC : em5::Jobs::REALTIME_GUI_DEBUG,
                              boost::bind(&ScenarioHandler::Update, this, _1),
                              qsf::jobs::JobConfiguration(2));
}

void ScenarioHandler::Update(const qsf::JobArguments& arguments)
{
    if (script == nullptr)
    {
        updateJobProxy.unregister();
        VELLUMRUN_LOG(qsf::LOG_INFO, "There is no loaded script");
        return;
    }
    if (gScenarioMessageReciever != nullptr)
    {
        if (em5::Game::getInstance() != nullptr)
        {
            gScenarioMessageReciever->LatchSpawnAndEquipmentEvents(this);
            gScenarioMessageReciever->LatchSelectionChanged(this);
            gScenarioMessageReciever->LatchTriggerActivations(this);
        }
        else if (em5::ZavudavorEda::getInstance() == nullptr)
        {
            gScenarioMessageReciever->LatchTriggerActivations(this);
        }
    }
    script->time += arguments.getTimePassed();

    // The effects dispatcher marks this run: a script stopped meanwhile, this one
    // included, is freed when the dispatcher goes, so nothing of this handler is touched
    // after the block.
    {
        ScenarioEffects effects(this);
        ScenarioConditions conditions(this);
        // The count is read anew before each trigger: effects may add triggers.
        // Asked again after effects ran: they may have ended the game.
        const em5::Player* localPlayer = localPlayerOfGame();
        const UpdateBudget& budget = UpdateBudget::get();
        for (std::size_t index = 0; !mStopped && index < script->triggers.size(); ++index)
        {
            const bool isClient = localPlayer != nullptr && localPlayer->getPlayerIndex() != 0;
            const bool isHost = localPlayer != nullptr && localPlayer->getPlayerIndex() == 0;
            prefetchAhead(script->triggers, index);
            // What evaluation reads, taken before any condition or effect can change the
            // stored trigger. The record lists are the parsed script's and stay where they
            // are while the trigger vector grows, so they are read in place.
            const Trigger& stored = script->triggers[index];
            const std::uint32_t multiplayerMode = stored.multiplayerMode;
            if ((isClient && multiplayerMode == MP_Trigger_Runs_On_Hostside) || !stored.active)
            {
                continue;
            }
            const std::uint32_t globalHash = stored.globalHash;
            const std::span<Effect* const> triggerEffects(stored.effects);
            std::uint32_t counted = 0;
            const bool fired = conditions.EvaluateConditions(
                script->time - stored.lastFiredTime, stored.conditions,
                static_cast<std::uint32_t>(stored.requiredConditionCount), counted, &script->triggers[index]);
            // A trigger that would fire once the update's effect runs are spent waits, with the rest,
            // for the next update, rather than fire with no effect.
            if (fired && !budget.effectRunsLeft())
            {
                break;
            }
            if (fired)
            {
                Trigger& firing = script->triggers[index];
                if (isClient && multiplayerMode == MP_GUI_Sync)
                {
                    deactivateUnlessLooped(firing, script->time);
                    // The GUI-sync condition wrote this tick's callers and target into the
                    // stored trigger while it was evaluated.
                    auto* sender = dynamic_cast<multiplayer::ScriptHandler*>(
                        em5::multiplayer::OperationMessageHandlerManager::getHandlerById(
                            multiplayer::ScriptHandler::OPERATION_MESSAGE_ID, false));
                    if (sender != nullptr)
                    {
                        sender->SendTriggerToHost(globalHash,
                                                  static_cast<std::uint8_t>(localPlayer->getPlayerIndex()),
                                                  firing.syncCallerIds, firing.syncTargetId);
                    }
                    else
                    {
                        VELLUMRUN_LOG(qsf::LOG_INFO, "Cant send Instructions (GUISYNC)");
                    }
                }
                else
                {
                    if (isHost && multiplayerMode == MP_GUI_Sync)
                    {
                        firing.syncPlayerIndex = 0;
                    }
                    deactivateUnlessLooped(firing, script->time);
                    effects.ExecuteEffects(triggerEffects, globalHash);
                    localPlayer = localPlayerOfGame();
                }
            }
            script->triggers[index].trueConditionCount = counted;
        }
    }
}

} // namespace script
