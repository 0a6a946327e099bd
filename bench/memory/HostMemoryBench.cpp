// Peak resident memory of the headless host. Per trigger on the perf mod: the difference
// of two real plays, with N triggers and with none, so the host's own footprint, the
// plug-ins and start-up cancel out. Over time: a looped script that changes nothing, or
// that shows and hides the same GUI, played for a minute and for ten, whose peaks should
// not differ. At start: many entries naming one large script.
#include "HostPlay.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <fstream>
#include <string>

namespace
{

using bench::fs::path;

std::int64_t ownPeakBytes()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<std::int64_t>(usage.ru_maxrss) * 1024;
}

// A child's peak counts the memory of the process that spawned it, up to the exec: below
// this process's own peak, the host's figure would be hidden.
bool peakIsTheHosts(benchmark::State& state, const bench::ProgramRun& play)
{
    if (play.peakBytes <= ownPeakBytes())
    {
        state.SkipWithError("the host's peak memory is not above this benchmark's own; no figure");
        return false;
    }
    return true;
}

benchmark::Counter bytesCounter(std::int64_t bytes)
{
    return benchmark::Counter(static_cast<double>(bytes), benchmark::Counter::kDefaults,
                              benchmark::Counter::kIs1024);
}

// A game's looped trigger that every frame runs `effects`.
void writeLoopedMod(const path& mods, const std::string& effects)
{
    const path folder = mods / "IdleMod" / "x64" / "vellumrun";
    bench::fs::create_directories(folder);
    std::ofstream(folder / "MapScript.json")
        << R"({ "MapScripts": { "idle": { "Path": "idle.txt", "Mode": "GAME_STARTUP", "Maps": ["All"] } } })"
        << '\n';
    std::ofstream(folder / "idle.txt") << "InitNewTrigger(Idle, true, true);\n"
                                       << "InitConditions();\n"
                                       << "CompareValues(a, \">=\", 0);\n"
                                       << "InitEffects();\n"
                                       << effects;
}

// Finds its variable as it is, sets it to the same value, logs its name and shows a hint:
// nothing it keeps changes, what it leaves in the log and on screen is printed and done with.
const char* const IDLE_EFFECTS = "SetVariable(a, 1);\n"
                                 "PrintTriggerInfo();\n"
                                 "SendHint(\"All quiet on the quay.\");\n";
// Shows the captain's subtitle and hides it again.
const char* const SUBTITLE_EFFECTS = "ShowSubtitle(true, \"Captain: All quiet on the quay.\");\n"
                                     "ShowSubtitle(false);\n";
// Asks the captain's question again and shows a timed text.
const char* const DIALOGUE_EFFECTS =
    "ShowChoiceDialogue(\"Cargo\", \"Where shall the crates go?\", \"Warehouse\", \"A\", \"Ship\", \"B\");\n"
    "ShowText(\"big_text\", \"All quiet on the quay.\", 0, 0, 2);\n";

// A game of that many simulated seconds whose every line is printed.
bench::ProgramRun playIdleGame(const bench::BuiltHost& host, const path& mods, const path& work, int seconds)
{
    return bench::runProgram({host.program.string(), "--plugins", host.plugins.string(), "--mods",
                              mods.string(), "--seconds", std::to_string(seconds), "--fps", "30", "--workdir",
                              work.string(), "--log-level", "TRACE", "--map-state", "off"});
}

void BM_HostPeakMemoryPerTrigger(benchmark::State& state)
{
    const bench::BuiltHost host = bench::builtHost();
    const bench::TemporaryFolder folder;
    if (!bench::readyToPlay(state, host, folder))
    {
        return;
    }
    const std::int64_t triggers = state.range(0);
    const path empty = folder.path / "mods-0";
    const path full = folder.path / ("mods-" + std::to_string(triggers));
    const path work = folder.path / "play";
    bench::writePerfMod(empty, 0);
    bench::writePerfMod(full, triggers);
    bench::fs::create_directories(work);

    bench::ProgramRun base;
    bench::ProgramRun loaded;
    for (auto _ : state)
    {
        base = bench::playMods(host, empty, work, 1);
        loaded = base.error.empty() ? bench::playMods(host, full, work, 1) : base;
        if (!loaded.error.empty())
        {
            state.SkipWithError(loaded.error.c_str());
            return;
        }
    }
    if (!peakIsTheHosts(state, base))
    {
        return;
    }
    state.counters["bytes/trigger"] =
        static_cast<double>(loaded.peakBytes - base.peakBytes) / static_cast<double>(triggers);
    state.counters["peak_0"] = bytesCounter(base.peakBytes);
    state.counters["peak_N"] = bytesCounter(loaded.peakBytes);
}

// A game that goes on changes nothing in what the host keeps: its peak after ten minutes
// of simulated time is that after one.
void peakOverTime(benchmark::State& state, const std::string& effects)
{
    const bench::BuiltHost host = bench::builtHost();
    const bench::TemporaryFolder folder;
    if (!bench::readyToPlay(state, host, folder))
    {
        return;
    }
    const path mods = folder.path / "mods";
    const path work = folder.path / "play";
    writeLoopedMod(mods, effects);
    bench::fs::create_directories(work);

    bench::ProgramRun minute;
    bench::ProgramRun tenMinutes;
    for (auto _ : state)
    {
        minute = playIdleGame(host, mods, work, 60);
        tenMinutes = minute.error.empty() ? playIdleGame(host, mods, work, 600) : minute;
        if (!tenMinutes.error.empty())
        {
            state.SkipWithError(tenMinutes.error.c_str());
            return;
        }
    }
    if (!peakIsTheHosts(state, minute))
    {
        return;
    }
    state.counters["peak_60s"] = bytesCounter(minute.peakBytes);
    state.counters["peak_600s"] = bytesCounter(tenMinutes.peakBytes);
    state.counters["growth_%"] = 100.0 * static_cast<double>(tenMinutes.peakBytes - minute.peakBytes) /
                                 static_cast<double>(minute.peakBytes);
}

void BM_HostPeakMemoryOverTime(benchmark::State& state)
{
    peakOverTime(state, IDLE_EFFECTS);
}

// The same with the GUI changed every frame: what is shown replaces what was.
void BM_HostPeakMemoryShowingGuiOverTime(benchmark::State& state, const char* effects)
{
    peakOverTime(state, effects);
}

// N MAP_STARTUP entries naming one script of 10,000 SetVariable lines in one trigger (349 KB):
// what starting them costs. The entries share the file's parse and its record lists, so the peak
// and the time should grow with a small figure per entry, not with the file.
void BM_HostStartEntriesOfOneFile(benchmark::State& state)
{
    const bench::BuiltHost host = bench::builtHost();
    const bench::TemporaryFolder folder;
    if (!bench::readyToPlay(state, host, folder))
    {
        return;
    }
    const std::int64_t entries = state.range(0);
    const path mods = folder.path / "mods";
    const path work = folder.path / "play";
    const path scripts = mods / "EntriesMod" / "x64" / "vellumrun";
    bench::fs::create_directories(scripts);
    bench::fs::create_directories(work);
    {
        std::ofstream script(scripts / "big.txt");
        // Never fires: the cost measured is the start's.
        script << "InitNewTrigger(Big);\nInitConditions();\nTimer(100000);\nInitEffects();\n";
        for (int line = 0; line < 10000; ++line)
        {
            script << "SetVariable(variable_" << 10000 + line << ", " << line << ");\n";
        }
        std::ofstream list(scripts / "MapScript.json");
        list << "{ \"MapScripts\": {\n";
        for (std::int64_t entry = 0; entry < entries; ++entry)
        {
            list << (entry == 0 ? "" : ",\n") << "\"e" << entry
                 << R"(": { "Path": "big.txt", "Mode": "MAP_STARTUP", "Maps": ["All"] })";
        }
        list << "\n} }\n";
    }

    bench::ProgramRun start;
    for (auto _ : state)
    {
        start = bench::runProgram({host.program.string(), "--plugins", host.plugins.string(), "--mods",
                                   mods.string(), "--seconds", "0", "--workdir", work.string(), "--log-level",
                                   "ERROR", "--map-state", "off"});
        if (!start.error.empty())
        {
            state.SkipWithError(start.error.c_str());
            return;
        }
    }
    if (!peakIsTheHosts(state, start))
    {
        return;
    }
    state.counters["peak"] = bytesCounter(start.peakBytes);
    state.counters["seconds"] = static_cast<double>(start.wallNanoseconds) * 1e-9;
}

// Each run plays twice for a second of simulated time; one is enough for a peak.
BENCHMARK(BM_HostPeakMemoryPerTrigger)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
// Plays 18,000 frames and 1,800; once is enough.
BENCHMARK(BM_HostPeakMemoryOverTime)->Iterations(1)->Unit(benchmark::kMillisecond);
// A start of 20,000 entries; once is enough.
BENCHMARK(BM_HostStartEntriesOfOneFile)->Arg(10000)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostPeakMemoryShowingGuiOverTime, subtitle, SUBTITLE_EFFECTS)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_HostPeakMemoryShowingGuiOverTime, dialogue_and_text, DIALOGUE_EFFECTS)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
