// One trigger that starts 64 large script files with StartScenario: what parsing them costs the
// frames. Each update parses what the budget allows and the rest of the starts wait, in order,
// for the next updates; the longest frame should stay well under a second.
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptFileParser.h"
#include "scenario/runtime/UpdateBudget.h"
#include "scenario/runtime/UpdateTurns.h"

#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/job/JobArguments.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{

namespace fs = std::filesystem;

constexpr int FILES = 64;
// 1.6 MB a file.
constexpr int LINES_PER_FILE = 45000;
// Far more than the starts need; a play that has not started them all by then is reported.
constexpr int MOST_FRAMES = 1000;

// The files in a temporary folder, removed with the object.
struct StartedFiles
{
    StartedFiles()
    {
        fs::create_directories(folder);
        for (int file = 0; file < FILES; ++file)
        {
            const fs::path path = folder / ("part" + std::to_string(file) + ".txt");
            std::ofstream out(path, std::ios::binary);
            // Never fires: the cost measured is the start's.
            out << "InitNewTrigger(Part" << file << ");\nInitConditions();\nTimer(100000);\nInitEffects();\n";
            for (int line = 0; line < LINES_PER_FILE; ++line)
            {
                out << "SetVariable(variable_" << line << ", " << line << ");\n";
            }
            out.close();
            bytes += static_cast<std::int64_t>(fs::file_size(path));
        }
        std::ofstream out(folder / "controller.txt", std::ios::binary);
        out << "InitNewTrigger(Start);\nInitConditions();\nAlways();\nInitEffects();\n";
        for (int file = 0; file < FILES; ++file)
        {
            out << "StartScenario(\"" << (folder / ("part" + std::to_string(file) + ".txt")).string()
                << "\");\n";
        }
    }
    ~StartedFiles() { fs::remove_all(folder); }
    StartedFiles(const StartedFiles&) = delete;
    StartedFiles& operator=(const StartedFiles&) = delete;

    fs::path folder = fs::temp_directory_path() / ("vellumrun_start_bench_" + std::to_string(::getpid()));
    std::int64_t bytes = 0;
};

std::size_t startedScripts(const script::MapScriptManager& manager)
{
    return static_cast<std::size_t>(std::count_if(manager.mapScripts.begin(), manager.mapScripts.end(),
                                                  [](const script::MapScript* record) {
                                                      return record->startedByScript &&
                                                             record->handler != nullptr;
                                                  }));
}

constexpr std::array<std::uint32_t, 1> REALTIME_JOB{em5::Jobs::REALTIME_GUI_DEBUG};

// One play: the controller runs every frame, an update each, until all files have started.
void BM_StartScenarioOf64LargeFiles(benchmark::State& state)
{
    const StartedFiles files;
    double longestFrame = 0.0;
    int frames = 0;
    std::size_t started = 0;
    for (auto _ : state)
    {
        qsf::Qsf host;
        host.setLogSystemPresent(false);
        auto manager = std::make_unique<script::MapScriptManager>(false);
        std::unique_ptr<script::Script> controller(script::gScriptFileParser->LoadScript(
            (files.folder / "controller.txt").string(), "Bench/controller.txt"));
        script::ScenarioHandler handler;
        handler.SetScript(controller.get());
        handler.StartScript(0);
        const qsf::JobArguments frame(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromSeconds(1.0 / 30.0));
        longestFrame = 0.0;
        for (frames = 0; frames < MOST_FRAMES && (started = startedScripts(*manager)) < FILES; ++frames)
        {
            const auto start = std::chrono::steady_clock::now();
            // As the plug-in's update start does: the budget afresh, then what waited goes first.
            script::UpdateBudget::get().startUpdate();
            script::UpdateTurns::get().startUpdate(frame.getTimePassed(), REALTIME_JOB);
            handler.Update(frame);
            longestFrame =
                std::max(longestFrame,
                         std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        state.PauseTiming();
        manager.reset();
        state.ResumeTiming();
    }
    state.counters["longest_frame_s"] = longestFrame;
    state.counters["frames"] = frames;
    state.counters["started"] = static_cast<double>(started);
    state.SetBytesProcessed(state.iterations() * files.bytes);
    if (started < FILES)
    {
        state.SkipWithError("not every file started");
    }
}
// A play parses 100 MB; once is enough.
BENCHMARK(BM_StartScenarioOf64LargeFiles)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
