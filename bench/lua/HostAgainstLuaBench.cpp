// One frame of the perf mod in the headless host against the same work written in Lua
// (lua/triggers.lua) and run by Lua 5.4 and LuaJIT, all three in one run so that they meet
// the machine in the same state. The host's figure is the difference of a 1-second and an
// 11-second play (30 and 330 frames), so start-up and parsing cancel out; each play is the
// best of three. The interpreters come from Debian's lua5.4 and luajit packages, which
// bench/compare-lua.sh installs.
#include "HostPlay.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

namespace
{

using bench::fs::path;

constexpr int SHORT_PLAY_SECONDS = 1;
constexpr int LONG_PLAY_SECONDS = 11;
constexpr int FRAMES_PER_SECOND = 30;
constexpr int LUA_FRAMES = 300;
constexpr int PLAYS = 3;

std::string readFile(const path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The shortest of a few plays, in nanoseconds; 0 with `error` set when one fails.
std::int64_t bestPlay(const bench::BuiltHost& host, const path& mods, const path& work, int seconds,
                      std::string& error)
{
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (int play = 0; play < PLAYS; ++play)
    {
        const bench::ProgramRun run = bench::playMods(host, mods, work, seconds);
        if (!run.error.empty())
        {
            error = run.error;
            return 0;
        }
        best = std::min(best, run.wallNanoseconds);
    }
    return best;
}

// What the Lua file prints for the interpreter; 0 with `error` set when it cannot run.
double luaNanosecondsPerTrigger(const std::string& interpreter, std::int64_t triggers, const path& output,
                                std::string& error)
{
    const bench::ProgramRun run = bench::runProgram(
        {interpreter, VELLUMRUN_LUA_TRIGGERS, std::to_string(triggers), std::to_string(LUA_FRAMES)}, output);
    if (!run.error.empty())
    {
        error = run.error + " (bench/compare-lua.sh installs lua5.4 and luajit)";
        return 0.0;
    }
    const std::string printed = readFile(output);
    const std::string key = "ns_per_trigger=";
    const std::size_t at = printed.find(key);
    double value = 0.0;
    if (at == std::string::npos ||
        std::from_chars(printed.data() + at + key.size(), printed.data() + printed.size(), value).ec !=
            std::errc())
    {
        error = interpreter + " printed no figure: " + printed;
        return 0.0;
    }
    return value;
}

void BM_HostAgainstLua(benchmark::State& state)
{
    const bench::BuiltHost host = bench::builtHost();
    const bench::TemporaryFolder folder;
    if (!bench::readyToPlay(state, host, folder))
    {
        return;
    }
    const std::int64_t triggers = state.range(0);
    const path mods = folder.path / "mods";
    const path work = folder.path / "play";
    bench::writePerfMod(mods, triggers);
    bench::fs::create_directories(work);

    // Unless every trigger fires on every frame, the host does less than Lua and the
    // figures mean nothing: the Check trigger fires once the first and the last have.
    const path checkLog = folder.path / "check.log";
    const bench::ProgramRun check = bench::playMods(host, mods, work, SHORT_PLAY_SECONDS, "INFO", checkLog);
    if (!check.error.empty() || readFile(checkLog).find("Local Name: \"Check\"") == std::string::npos)
    {
        state.SkipWithError(("the host did not fire every trigger on every frame " + check.error).c_str());
        return;
    }

    double hostNs = 0.0;
    double luaNs = 0.0;
    double luajitNs = 0.0;
    std::string error;
    for (auto _ : state)
    {
        const std::int64_t shortPlay = bestPlay(host, mods, work, SHORT_PLAY_SECONDS, error);
        const std::int64_t longPlay =
            error.empty() ? bestPlay(host, mods, work, LONG_PLAY_SECONDS, error) : 0;
        const int frames = (LONG_PLAY_SECONDS - SHORT_PLAY_SECONDS) * FRAMES_PER_SECOND;
        hostNs = static_cast<double>(longPlay - shortPlay) / frames / static_cast<double>(triggers);
        if (error.empty())
        {
            luaNs = luaNanosecondsPerTrigger("lua5.4", triggers, folder.path / "lua.txt", error);
        }
        if (error.empty())
        {
            luajitNs = luaNanosecondsPerTrigger("luajit", triggers, folder.path / "luajit.txt", error);
        }
        if (!error.empty())
        {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    state.counters["host_ns"] = hostNs;
    state.counters["lua5.4_ns"] = luaNs;
    state.counters["luajit_ns"] = luajitNs;
    state.counters["host/lua5.4"] = hostNs / luaNs;
    state.counters["host/luajit"] = hostNs / luajitNs;
}

// ns per trigger and frame; one run plays the host six times and each interpreter once.
BENCHMARK(BM_HostAgainstLua)->ArgName("triggers")->Arg(10000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
