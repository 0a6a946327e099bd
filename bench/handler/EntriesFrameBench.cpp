// One frame of a game in which N entries name one script of one looped trigger. Each entry's
// update latches the messages its own conditions see, so the frame should cost N times what one
// entry's update costs: the time per entry should stay about the same from 1,000 to 20,000.
#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "scenario/condition/ScenarioMessageReciever.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateBudget.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace
{

void BM_FrameOfEntriesOfOneScript(benchmark::State& state)
{
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    host.setMode(qsf::HostMode::GAME);
    script::ScenarioMessageReciever::CreateInstance();
    {
        // Fires on every frame and runs nothing: the frame's cost is the runtime's own.
        script::Script parsed;
        script::Trigger& trigger = parsed.triggers.emplace_back();
        trigger.initiallyLooped = true;
        trigger.requiredConditionCount = 0;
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
            script::UpdateBudget::get().startUpdate();
            host.getJobManager().tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromSeconds(1.0 / 30.0));
        }
        state.counters["time/entry"] =
            benchmark::Counter(static_cast<double>(state.range(0)),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
    delete script::gScenarioMessageReciever;
}

BENCHMARK(BM_FrameOfEntriesOfOneScript)->Arg(1000)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);

} // namespace
