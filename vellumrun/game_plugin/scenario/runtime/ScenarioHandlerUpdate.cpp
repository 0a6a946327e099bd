// Starting a script and its per-tick evaluation.
#include "scenario/runtime/ScenarioHandler.h"

#include "multiplayer/ScriptHandler.h"
#include "plugin/Log.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/Script.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "em5/job/Jobs.h"
#include "em5/network/OperationMessageHandler.h"

#include <boost/bind/bind.hpp>

#include <memory>

namespace script
{

namespace
{
// The local player of a running game: null in the editor, without a game, a player
// manager or a local player. Index 0 is the host and single play.
em5::Player* localPlayerOfGame()
{
    em5::Game* game = em5::Game::getInstance();
    em5::PlayerManager* players = game != nullptr ? game->getPlayerManager() : nullptr;
    return players != nullptr ? players->getLocalPlayer() : nullptr;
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

void ScenarioHandler::DeferUntilUpdateEnds(std::function<void()> work)
{
    if (mUpdating)
    {
        mDeferredWork.push_back(std::move(work));
    }
    else
    {
        work();
    }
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

    mUpdating = true;
    {
        const std::unique_ptr<ScenarioEffects> effects = std::make_unique<ScenarioEffects>(this);
        const std::unique_ptr<ScenarioConditions> conditions = std::make_unique<ScenarioConditions>(this);
        // The count is read anew before each trigger: effects may add triggers.
        for (std::size_t index = 0; index < script->triggers.size(); ++index)
        {
            // Asked per trigger: an effect may have ended the game meanwhile.
            const em5::Player* localPlayer = localPlayerOfGame();
            const bool isClient = localPlayer != nullptr && localPlayer->getPlayerIndex() != 0;
            const bool isHost = localPlayer != nullptr && localPlayer->getPlayerIndex() == 0;
            const Trigger copy = script->triggers[index];
            if (isClient && copy.multiplayerMode == MP_Trigger_Runs_On_Hostside)
            {
                continue;
            }
            if (!copy.active)
            {
                continue;
            }
            std::uint32_t counted = 0;
            const bool fired = conditions->EvaluateConditions(
                script->time - copy.lastFiredTime, copy.conditions,
                static_cast<std::uint32_t>(copy.requiredConditionCount), counted, &script->triggers[index]);
            if (fired)
            {
                Trigger& stored = script->triggers[index];
                if (isClient && copy.multiplayerMode == MP_GUI_Sync)
                {
                    deactivateUnlessLooped(stored, script->time);
                    // The GUI-sync condition wrote this tick's callers and target into the
                    // stored trigger while it was evaluated; the copy holds older ones.
                    auto* sender = dynamic_cast<multiplayer::ScriptHandler*>(
                        em5::multiplayer::OperationMessageHandlerManager::getHandlerById(
                            multiplayer::ScriptHandler::OPERATION_MESSAGE_ID, false));
                    if (sender != nullptr)
                    {
                        sender->SendTriggerToHost(copy.globalHash,
                                                  static_cast<std::uint8_t>(localPlayer->getPlayerIndex()),
                                                  stored.syncCallerIds, stored.syncTargetId);
                    }
                    else
                    {
                        VELLUMRUN_LOG(qsf::LOG_INFO, "Cant send Instructions (GUISYNC)");
                    }
                }
                else
                {
                    if (isHost && copy.multiplayerMode == MP_GUI_Sync)
                    {
                        stored.syncPlayerIndex = 0;
                    }
                    deactivateUnlessLooped(stored, script->time);
                    effects->ExecuteEffects(copy.effects, copy.globalHash);
                }
            }
            script->triggers[index].trueConditionCount = counted;
        }
    }
    mUpdating = false;

    // The deferred work may destroy this handler, so nothing of it is touched afterwards.
    std::vector<std::function<void()>> deferred;
    deferred.swap(mDeferredWork);
    for (const auto& work : deferred)
    {
        work();
    }
}

} // namespace script
