// Parse throughput of a large generated script file: every line goes through the
// command grammar and, for conditions and effects, the factory chains (stand-ins, or the
// real effect sets).

#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptFileParser.h"

#include "qsf/Qsf.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace
{

// Three benchmarks time the script parser. LoadScript parses a generated file of SCRIPT_LINES
// lines with the global condition and effect sets pointed at the two record-only sets below.
// LoadScriptOfSetVariables parses one long trigger inside a Qsf host. ParseCommand feeds cleaned
// lines straight to ParseCommand, with no file reading. Generated text is written to disk through
// ScriptFile, so the file benchmarks parse real bytes. setThroughput turns the iteration count
// into bytes per second and lines per second.
constexpr int SCRIPT_LINES = 100000;

// Stand in for full set tables: every name is known and gets a plain record.
class AnyConditionSet : public script::AppendedConditionSet
{
public:
    script::Condition* CreateCondition(const std::vector<std::string>& tokens) override
    {
        // Keeps only the command name, tokens[0], so the time measured stays with the grammar
        // rather than with building conditions.
        auto* record = new script::Condition();
        record->name = tokens[0];
        return record;
    }
    std::uint32_t CheckCondition(qsf::Time, script::Condition*, std::uint32_t) override { return 2; }
};

class AnyEffectSet : public script::AppendedEffectSet
{
public:
    script::Effect* CreateEffect(const std::vector<std::string>& tokens) override
    {
        // Like the condition set, it records only tokens[0] for every effect line.
        auto* record = new script::Effect();
        record->name = tokens[0];
        return record;
    }
    bool ExecuteEffect(script::Effect*, const script::EffectContext&) override { return false; }
};

// One trigger as authors write them: quoted texts, numbers, variable references,
// global names, a negated condition and an If/Then/Else block.
void appendTrigger(std::vector<std::string>& lines, int n)
{
    const std::string number = std::to_string(n);
    // The literal is split after the \xA7 escape because a hex escape swallows every hex digit
    // that follows; joined, the c of count would become part of the escape. Each block is 18
    // lines, the last one empty.
    const std::vector<std::string> trigger{
        "$ Wave " + number,
        "InitNewTrigger(\"Wave " + number + "\", true, false, MP_GUI_Sync);",
        "InitConditions(2);",
        "\tIsVariable(svar(wave\xA7"
        "count), \"==\", " +
            number + ");",
        "\t!IsDayTime();",
        "\tTimer(12.5);",
        "InitEffects();",
        "\tSetVariable(\xA7score, \"svar(score) + 1\");",
        "\tSendHint(\"Wave " + number + " started, hold the line!\");",
        "\tIf();",
        "\t\tIsEntityExisting(\"4711 4712\");",
        "\tThen();",
        "\t\tSpawnUnit(unit_" + number + ", \"100.5 0 70\", \"-1\");",
        "\tElse();",
        "\t\tSendHint(\"No unit, nothing to do\");",
        "\tThenEnd();",
        "\tPrintTriggerInfo();",
        "",
    };
    lines.insert(lines.end(), trigger.begin(), trigger.end());
}

std::vector<std::string> generateLines()
{
    std::vector<std::string> lines;
    // Appends whole triggers until at least SCRIPT_LINES lines exist: 100,000 lines need 5,556
    // blocks of 18, which give 100,008 lines.
    for (int n = 0; static_cast<int>(lines.size()) < SCRIPT_LINES; ++n)
    {
        appendTrigger(lines, n);
    }
    // Cuts the surplus, e.g. 8 lines, so the last trigger keeps only its first 10 lines.
    lines.resize(SCRIPT_LINES);
    return lines;
}

// The generated script in a temporary file, removed with the object.
class ScriptFile
{
public:
    explicit ScriptFile(const std::vector<std::string>& lines)
        : path(std::filesystem::temp_directory_path() /
               ("vellumrun_parse_benchmark_" + std::to_string(::getpid()) + ".txt"))
    {
        // The stream closes at the end of the constructor, so size() afterwards sees every byte
        // written.
        std::ofstream file(path, std::ios::binary);
        for (const std::string& line : lines)
        {
            file << line << '\n';
        }
    }
    ~ScriptFile() { std::filesystem::remove(path); }
    // Copies are deleted so that two objects never remove the same file.
    ScriptFile(const ScriptFile&) = delete;
    ScriptFile& operator=(const ScriptFile&) = delete;

    std::string name() const { return path.string(); }
    std::int64_t size() const { return static_cast<std::int64_t>(std::filesystem::file_size(path)); }

private:
    std::filesystem::path path;
};

void setThroughput(benchmark::State& state, std::int64_t bytes, std::size_t lines)
{
    // Both figures become rates over the elapsed time. For example, 3 iterations of 100,000 lines
    // in 1.5 s show 200,000 lines/s.
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["lines/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(lines), benchmark::Counter::kIsRate);
}

void LoadScript(benchmark::State& state)
{
    AnyConditionSet conditions;
    AnyEffectSet effects;
    // The parser reaches the factories through these globals, which point at stack objects, so
    // they are cleared before the sets are destroyed.
    script::gAppendedConditionSet = &conditions;
    script::gAppendedEffectSet = &effects;

    const ScriptFile file(generateLines());
    const script::ScriptFileParser parser;
    for (auto _ : state)
    {
        std::unique_ptr<script::Script> parsed(parser.LoadScript(file.name(), "Mod/scripts/benchmark.txt"));
        // Without this the unused parse result could be optimised away; each iteration's
        // unique_ptr frees the previous script.
        benchmark::DoNotOptimize(parsed.get());
    }
    setThroughput(state, file.size(), SCRIPT_LINES);

    script::gAppendedConditionSet = nullptr;
    script::gAppendedEffectSet = nullptr;
}
BENCHMARK(LoadScript)->Unit(benchmark::kMillisecond);

// A file of 45,000 SetVariable lines (1.6 MB) in one trigger, through the real effect sets: what a
// StartScenario of such a file costs, bytes a second.
void LoadScriptOfSetVariables(benchmark::State& state)
{
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    constexpr int LINES = 45000;
    std::vector<std::string> lines{"InitNewTrigger(Big);", "InitConditions();", "Timer(100000);",
                                   "InitEffects();"};
    for (int line = 0; line < LINES; ++line)
    {
        lines.push_back("SetVariable(variable_" + std::to_string(10000 + line) + ", " + std::to_string(line) +
                        ");");
    }
    const ScriptFile file(lines);
    const script::ScriptFileParser parser;
    for (auto _ : state)
    {
        std::unique_ptr<script::Script> parsed(parser.LoadScript(file.name(), "Mod/scripts/big.txt"));
        // Checked on every iteration: Timer is a condition, so the one trigger must hold exactly
        // LINES effects.
        if (parsed->triggers.empty() || parsed->triggers[0].effects.size() != LINES)
        {
            state.SkipWithError("the file did not parse whole");
            return;
        }
    }
    // Counts the four header lines too, 45,004 in all.
    setThroughput(state, file.size(), lines.size());
}
BENCHMARK(LoadScriptOfSetVariables)->Unit(benchmark::kMillisecond);

// The command grammar and argument split alone, on lines already cleaned.
void ParseCommand(benchmark::State& state)
{
    std::vector<std::string> lines;
    std::int64_t bytes = 0;
    for (std::string& line : generateLines())
    {
        // Tabs, empty lines and '$' lines are dropped. The vector returned by generateLines lives
        // for the whole loop, so its strings can be moved out.
        std::erase(line, '\t');
        if (!line.empty() && line.find('$') == std::string::npos)
        {
            // One extra byte per line for the newline it had in the file, so the bytes/s figure
            // compares with the file benchmarks.
            bytes += static_cast<std::int64_t>(line.size()) + 1;
            lines.push_back(std::move(line));
        }
    }
    const script::ScriptFileParser parser;
    for (auto _ : state)
    {
        for (const std::string& line : lines)
        {
            benchmark::DoNotOptimize(parser.ParseCommand(line));
        }
    }
    setThroughput(state, bytes, lines.size());
}
BENCHMARK(ParseCommand)->Unit(benchmark::kMillisecond);

} // namespace
