// Wall time of a play whose looped trigger grows one JSON tree by a key every frame, and
// reads a value back from it, played by the headless host for 60 and for 240 simulated
// seconds. When each effect costs what it changes, not what the tree holds, the longer
// play takes about four times the shorter one (`ratio_240s/60s`).
#include "HostPlay.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace
{

using bench::fs::path;

// Every frame: one more "entry" under "harbour" (a key may repeat), the value "last"
// set, and read back into a string variable; a one-shot trigger logs once it reads it.
void writeGrowingTreeMod(const path& mods)
{
    bench::writeScriptMod(mods, "TreeMod", "EDITOR_STARTUP",
                          "InitNewTrigger(Grow, true, true);\n"
                          "InitConditions();\n"
                          "CompareValues(a, \">=\", 0);\n"
                          "InitEffects();\n"
                          "AddValueToValueList(entry, \"crate\");\n"
                          "AddValueListToRoot(log, \"harbour.entry\", entry);\n"
                          "AddValueToRoot(log, \"harbour.last\", \"quiet\");\n"
                          "GetValueFromJson(log, \"harbour.last\", last, \"std::string\");\n"
                          "InitNewTrigger(ReadBack, true, false);\n"
                          "InitConditions();\n"
                          "StringVarMatchsString(svar(last), \"quiet\");\n"
                          "InitEffects();\n"
                          "DoLogEntry(INFO, \"The tree reads back\");\n");
}

std::string readFile(const path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void BM_GrowingJsonTree(benchmark::State& state)
{
    const bench::BuiltHost host = bench::builtHost();
    const std::unique_ptr<bench::PlayFolders> folders = bench::preparePlay(state, host, &writeGrowingTreeMod);
    if (folders == nullptr)
    {
        return;
    }
    const path& mods = folders->mods;
    const path& work = folders->work;

    // The script must run as written, or the figures time nothing.
    const path log = folders->temporary.path / "check.log";
    const bench::ProgramRun check = bench::playMods(host, mods, work, 1, "INFO", log);
    if (!check.error.empty() || readFile(log).find("The tree reads back") == std::string::npos)
    {
        state.SkipWithError("the growing tree's script did not run; no figure");
        return;
    }

    bench::ProgramRun minute;
    bench::ProgramRun fourMinutes;
    for (auto _ : state)
    {
        minute = bench::playMods(host, mods, work, 60);
        fourMinutes = minute.error.empty() ? bench::playMods(host, mods, work, 240) : minute;
        if (!fourMinutes.error.empty())
        {
            state.SkipWithError(fourMinutes.error.c_str());
            return;
        }
    }
    state.counters["wall_60s_ms"] = static_cast<double>(minute.wallNanoseconds) / 1e6;
    state.counters["wall_240s_ms"] = static_cast<double>(fourMinutes.wallNanoseconds) / 1e6;
    state.counters["ratio_240s/60s"] =
        static_cast<double>(fourMinutes.wallNanoseconds) / static_cast<double>(minute.wallNanoseconds);
}

// Plays 1,800 frames and 7,200; once is enough.
BENCHMARK(BM_GrowingJsonTree)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
