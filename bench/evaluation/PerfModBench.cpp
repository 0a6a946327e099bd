// The cost per trigger of one frame of the perf mod: looped triggers that compare two
// variables, wait on a zero timer and add one to their own variable, parsed from script
// text and run through the Varek conditions and effects as the game runs them.
#include "PerfModScript.h"

#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptFileParser.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/job/JobArguments.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

using bench::counterOf;

// A trigger's CompareValues(a<i>, "<", 1000000) stops holding after a million frames,
// so a play is restarted, untimed, well before that.
constexpr std::int64_t FRAMES_PER_PLAY = 500000;

// The parser reads files: the script goes through a temporary one.
std::unique_ptr<script::Script> parsePerfMod(std::int64_t triggers)
{
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       ("vellumrun_perf_mod_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream file(path, std::ios::binary);
        bench::writePerfModScript(file, triggers);
    }
    const script::ScriptFileParser parser;
    std::unique_ptr<script::Script> parsed(parser.LoadScript(path.string(), "PerfMod/perf.txt"));
    std::filesystem::remove(path);
    return parsed;
}

std::unique_ptr<script::ScenarioHandler> startPlay(script::Script& parsed)
{
    auto handler = std::make_unique<script::ScenarioHandler>();
    handler->SetScript(&parsed);
    handler->StartScript(0);
    return handler;
}

// A frame of `entries` entries of the one file, each with its own variables, run in turn: a trigger
// should cost the same with two entries as with one.
void playPerfMod(benchmark::State& state, std::int64_t entries)
{
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    const std::int64_t triggers = state.range(0);
    const std::unique_ptr<script::Script> parsed = parsePerfMod(triggers);
    std::vector<std::unique_ptr<script::Script>> shares;
    std::vector<script::Script*> scripts{parsed.get()};
    while (static_cast<std::int64_t>(scripts.size()) < entries)
    {
        scripts.push_back(shares.emplace_back(parsed->ShareRecords("PerfMod/entry.txt")).get());
    }
    std::vector<std::unique_ptr<script::ScenarioHandler>> handlers(scripts.size());
    const auto startPlays = [&]
    {
        for (std::size_t entry = 0; entry < scripts.size(); ++entry)
        {
            handlers[entry] = startPlay(*scripts[entry]);
        }
    };
    startPlays();
    // StartScript(0) runs the script on this job.
    const qsf::JobArguments frame(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromSeconds(1.0 / 30.0));
    std::int64_t framesInPlay = 0;
    for (auto _ : state)
    {
        if (framesInPlay == FRAMES_PER_PLAY)
        {
            state.PauseTiming();
            startPlays();
            framesInPlay = 0;
            state.ResumeTiming();
        }
        script::UpdateBudget::get().startUpdate();
        for (const auto& handler : handlers)
        {
            handler->Update(frame);
        }
        ++framesInPlay;
    }
    // Every trigger fires on every frame, the first and the last alike.
    const auto expected = static_cast<float>(framesInPlay);
    for (const auto& handler : handlers)
    {
        if (handler->GetNumericValue(counterOf(1)) != expected ||
            handler->GetNumericValue(counterOf(triggers)) != expected)
        {
            state.SkipWithError("the triggers did not fire on every frame");
            return;
        }
    }
    const auto perFrame = static_cast<double>(triggers * entries);
    state.counters["triggers/s"] =
        benchmark::Counter(perFrame, benchmark::Counter::kIsIterationInvariantRate);
    // The inverted rate: seconds per trigger, shown in ns.
    state.counters["time/trigger"] = benchmark::Counter(
        perFrame, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PerfModTick(benchmark::State& state)
{
    playPerfMod(state, 1);
}

void BM_PerfModTickTwoEntries(benchmark::State& state)
{
    playPerfMod(state, 2);
}

BENCHMARK(BM_PerfModTick)->Arg(1)->Arg(100)->Arg(10000);
BENCHMARK(BM_PerfModTickTwoEntries)->Arg(100)->Arg(10000);

} // namespace
