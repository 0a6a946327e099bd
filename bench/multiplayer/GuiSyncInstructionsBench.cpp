// An instruction the host receives for a GUI-sync trigger should cost what it changes,
// not what the scripts hold: n looped GUI-sync triggers each receive one instruction,
// at n and 4n, and the time per iteration should grow about four times, not sixteen.
#include "RunningScriptRecord.h"

#include "multiplayer/GameListener.h"
#include "multiplayer/ScriptHandler.h"
#include "multiplayer/ScriptMessage.h"
#include "qsf/Qsf.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/network/NetworkManager.h"
#include "qsf/game/BitStream.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace
{

const std::vector<std::uint64_t> CALLERS = {11, 12};

// A host without a log, in a session it hosts, and one running script of `triggers`
// looped GUI-sync triggers whose effect reads the instruction into entity lists, as a
// client's order to its selected units does.
struct GuiSyncHost
{
    explicit GuiSyncHost(std::int64_t triggers)
    {
        host->setLogSystemPresent(false);
        host->setNetworkManagerPresent(true);
        listener = std::make_unique<script::GameListener>();
        host->getNetworkManager()->startSession(true);

        const script::MapScript& record = bench::addRunningScript(
            *manager, triggers, "Bench/guisync.txt",
            [](script::Trigger& trigger)
            {
                trigger.looped = true;
                trigger.multiplayerMode = script::MP_GUI_Sync;
                trigger.effects.push_back(script::ScenarioEffects::CreateEffect(
                    {"GUISync_ReadCallersAndTargetEffect", "Callers", "Target", "Player"}));
            });
        handler = record.handler;
        for (const script::Trigger& trigger : record.script->triggers)
        {
            qsf::game::BitStream instruction;
            multiplayer::writeTriggerMessage(instruction, trigger.globalHash, 1, CALLERS, 13);
            instructions.push_back({instruction.getBytes(), instruction.getBitLength()});
        }
    }

    struct Instruction
    {
        std::vector<std::uint8_t> bytes;
        std::size_t bitLength;
    };

    std::unique_ptr<qsf::Qsf> host = std::make_unique<qsf::Qsf>();
    std::unique_ptr<script::MapScriptManager> manager = std::make_unique<script::MapScriptManager>(false);
    std::unique_ptr<script::GameListener> listener;
    script::ScenarioHandler* handler = nullptr;
    std::vector<Instruction> instructions;
};

// Every trigger receives one instruction from a client, as when every player's order
// arrives in one frame.
void BM_HostReceivesGuiSyncInstructions(benchmark::State& state)
{
    GuiSyncHost play(state.range(0));
    em5::NetworkManager& network = *play.host->getNetworkManager();
    for (auto _ : state)
    {
        // One frame: all of them are handled within its update.
        script::UpdateBudget::get().startUpdate();
        for (const GuiSyncHost::Instruction& instruction : play.instructions)
        {
            if (!network.receiveOperationMessage(multiplayer::ScriptHandler::OPERATION_MESSAGE_ID,
                                                 instruction.bytes, instruction.bitLength))
            {
                state.SkipWithError("an instruction was refused");
                return;
            }
        }
        if (!script::UpdateBudget::get().effectRunsLeft())
        {
            state.SkipWithError("the instructions spent the update: some waited");
            return;
        }
    }
    // The effects ran: the instructions were applied, not only read.
    if (play.handler->GetEntityIdsFromString("Callers") != CALLERS)
    {
        state.SkipWithError("the effects did not read the instruction");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_HostReceivesGuiSyncInstructions)->Arg(2000)->Arg(8000)->Unit(benchmark::kMillisecond);

} // namespace
