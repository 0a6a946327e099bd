// One frame of a game in which N entries name one script of one looped trigger. Each entry's
// update latches the messages its own conditions see, so the frame should cost N times what one
// entry's update costs: the time per entry should stay about the same from 1,000 to 20,000.
#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateStart.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{

// N entries of one script of one looped trigger of `effects` effects, N in the benchmark's argument.
void playEntries(benchmark::State& state, int effects)
{
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    host.setMode(qsf::HostMode::GAME);
    script::ScenarioMessageReciever::CreateInstance();
    {
        // Starts each update before any script's job ticks, and gives what waits its turn.
        script::UpdateStart updates;
        updates.start();
        script::Script parsed;
        script::Trigger& trigger = parsed.triggers.emplace_back();
        trigger.initiallyLooped = true;
        trigger.requiredConditionCount = 0;
        for (int effect = 0; effect < effects; ++effect)
        {
            trigger.effects.push_back(
                script::ScenarioEffects::CreateEffect({"VariableModify", "N", "+", "1", "N"}));
        }
        std::vector<std::unique_ptr<script::Script>> entries;
        std::vector<std::unique_ptr<script::ScenarioHandler>> handlers;
        for (std::int64_t entry = 0; entry < state.range(0); ++entry)
        {
            entries.push_back(parsed.ShareRecords("Bench/one.txt"));
            auto& handler = handlers.emplace_back(std::make_unique<script::ScenarioHandler>());
            handler->SetScript(entries.back().get());
            // Runs the script on REALTIME_GUI_DEBUG and registers it with the receiver.
            handler->StartScript(0);
        }
        for (auto _ : state)
        {
            host.getJobManager().tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromSeconds(1.0 / 30.0));
        }
        state.counters["time/entry"] =
            benchmark::Counter(static_cast<double>(state.range(0)),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
        handlers.clear();
        updates.stop();
    }
    delete script::gScenarioMessageReciever;
}

// Fires on every frame and runs nothing: the frame's cost is the runtime's own.
void BM_FrameOfEntriesOfOneScript(benchmark::State& state)
{
    playEntries(state, 0);
}

BENCHMARK(BM_FrameOfEntriesOfOneScript)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

// A looped trigger of 10 effects: 20,000 entries ask twice the effects one update runs, so half of
// them wait for their turn every frame. What waits should cost about what runs: a frame near the
// cost of the update's 100,000 effects.
void BM_FrameOfWaitingEntries(benchmark::State& state)
{
    playEntries(state, 10);
}

BENCHMARK(BM_FrameOfWaitingEntries)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
