// Starting a script and its per-tick evaluation.
#include "scenario/runtime/ScenarioHandler.h"

#include "multiplayer/Peers.h"
#include "multiplayer/ScriptHandler.h"
#include "plugin/Log.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/network/OperationMessageHandler.h"

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <memory>
#include <span>
#include <string>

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

// What the effects of a trigger that fired in its script's own update make and keep counts for:
// an independent trigger runs on every peer alike; a host-side one, and the host's own side of a
// GUI-sync one, on the host alone. Single-player counts as either peer would, by the mode alone, so a
// mod meets its limits at the same points alone and in a session.
FillShare shareOfOwnRun(std::uint32_t multiplayerMode)
{
    return multiplayerMode == MP_Run_Independend ? FillShare::BOTH_PEERS : FillShare::ONE_PEER;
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
        // A script that shares a running one's parse gets its triggers as they stand: a key held
        // now is a press to the new start, as to a fresh parse.
        trigger.controlsSeenDown = ControlsSeenDown();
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
    script->time += arguments.getTimePassed();
    // Its turn comes at the start of an update; the triggers it has not yet evaluated keep the
    // messages they were due to see.
    if (waitsForTurn())
    {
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

    // The effects dispatcher marks this run: a script stopped meanwhile, this one
    // included, is freed when the dispatcher goes, so nothing of this handler is touched
    // after the block.
    {
        ScenarioEffects effects(this);
        EvaluateTriggers(effects, 0, false);
    }
}

bool ScenarioHandler::takeTurn()
{
    // A stopped script's waiting run goes with its handler.
    if (script == nullptr || mStopped)
    {
        return true;
    }
    bool done = false;
    // As in Update: nothing of this handler is touched after the block.
    {
        ScenarioEffects effects(this);
        if (mWaitingRun.empty() || !ResumeWaitingRun(effects))
        {
            done = EvaluateTriggers(effects, mNextTrigger, true);
        }
    }
    return done;
}

bool ScenarioHandler::ResumeWaitingRun(ScenarioEffects& effects)
{
    // It goes on counting for the share it began in.
    const std::uint32_t trigger = mWaitingRun.frames.front().triggerIndex;
    const UpdateBudget::ShareScope share(trigger < script->triggers.size()
                                             ? shareOfOwnRun(script->triggers[trigger].multiplayerMode)
                                             : FillShare::ONE_PEER);
    return effects.ResumeRun(mWaitingRun) == ScenarioEffects::RunEnd::CUT;
}

bool ScenarioHandler::EvaluateTriggers(ScenarioEffects& effects, std::size_t first, bool ranBefore)
{
    ScenarioConditions conditions(this);
    // The count is read anew before each trigger: effects may add triggers.
    // Asked again after effects ran: they may have ended the game.
    const em5::Player* localPlayer = localPlayerOfGame();
    const UpdateBudget& budget = UpdateBudget::get();
    // Whether it got anything of this update is read from the budget once it is stopped: every
    // fired trigger before that ran effects, since only effects spend the update.
    const std::uint64_t spentBefore = budget.effectRunsSpent();
    // Compared as addresses: the count of a vector of large records is a division.
    for (std::size_t index = first;
         !mStopped && script->triggers.data() + index < std::to_address(script->triggers.end()); ++index)
    {
        const bool isClient = localPlayer != nullptr && localPlayer->getPlayerIndex() != 0;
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
        // Once the update's effect runs are spent, the conditions wait unread with the rest: a
        // condition that holds uses its input (a press, the callers it writes) as it is read.
        if (!budget.effectRunsLeft()) [[unlikely]]
        {
            mNextTrigger = index;
            UpdateBudget::get().tellSpent();
            waitForTurn(!ranBefore && budget.effectRunsSpent() == spentBefore);
            return false;
        }
        const std::uint32_t globalHash = stored.globalHash;
        const std::span<Effect* const> triggerEffects(stored.effects);
        std::uint32_t counted = 0;
        const bool fired = conditions.EvaluateConditions(
            script->time - stored.lastFiredTime, stored.conditions,
            static_cast<std::uint32_t>(stored.requiredConditionCount), counted, &script->triggers[index]);
        if (fired)
        {
            deactivateUnlessLooped(script->triggers[index], script->time);
            // Fired: what the budget cuts of its effects runs in this handler's next turn.
            if (multiplayerMode == MP_Trigger_Runs_On_Hostside
                    ? effects.RunTriggerEffects(static_cast<std::uint32_t>(index), triggerEffects, globalHash,
                                                mWaitingRun) == ScenarioEffects::RunEnd::CUT
                    : FireInSessionMode(effects, index, localPlayer))
            {
                script->triggers[index].trueConditionCount = counted;
                mNextTrigger = index + 1;
                waitForTurn(false);
                return false;
            }
            localPlayer = localPlayerOfGame();
        }
        script->triggers[index].trueConditionCount = counted;
    }
    return true;
}

bool ScenarioHandler::FireInSessionMode(ScenarioEffects& effects, std::size_t index,
                                        const em5::Player* localPlayer)
{
    Trigger& firing = script->triggers[index];
    const std::uint32_t globalHash = firing.globalHash;
    const std::span<Effect* const> triggerEffects(firing.effects);
    if (firing.multiplayerMode == MP_GUI_Sync && localPlayer != nullptr)
    {
        if (localPlayer->getPlayerIndex() != 0)
        {
            // The GUI-sync condition wrote this tick's callers and target into the stored trigger
            // while it was evaluated. Sending runs no effect.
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
            return false;
        }
        firing.syncPlayerIndex = 0;
    }
    // The host's own side of a GUI-sync trigger runs on the host alone.
    const UpdateBudget::ShareScope share(shareOfOwnRun(firing.multiplayerMode));
    return effects.RunTriggerEffects(static_cast<std::uint32_t>(index), triggerEffects, globalHash,
                                     mWaitingRun) == ScenarioEffects::RunEnd::CUT;
}

std::string ScenarioHandler::ScriptPath() const
{
    if (gMapScriptManager != nullptr)
    {
        for (const MapScript* record : gMapScriptManager->mapScripts)
        {
            if (record != nullptr && record->handler == this)
            {
                return record->globalNameBase.empty() ? record->fullPath : record->globalNameBase;
            }
        }
    }
    // A trigger's global name is its script's, "/", its own.
    if (script != nullptr && !script->triggers.empty())
    {
        const Trigger& any = script->triggers.front();
        const std::size_t own = any.globalName.size() - std::min(any.globalName.size(), any.name.size() + 1);
        return any.globalName.substr(0, own);
    }
    return "a script";
}

std::string ScenarioHandler::DescribeTrigger(std::uint32_t globalHash) const
{
    const Trigger* trigger = script != nullptr ? script->FindTriggerByHash(globalHash) : nullptr;
    return (trigger != nullptr ? "trigger \"" + trigger->name + "\" of " : std::string("a trigger of ")) +
           ScriptPath();
}

std::string ScenarioHandler::turnOwner() const
{
    return "The triggers of " + ScriptPath();
}

std::uint32_t ScenarioHandler::turnJob() const
{
    return updateJobProxy.getJobId();
}

} // namespace script
