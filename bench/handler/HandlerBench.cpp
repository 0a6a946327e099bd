// Look-ups in the handler's stores should cost the same with 10 names as with 10,000,
// and a variable name where a number could stand should not cost an exception.
#include "qsf/Qsf.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"

#include <benchmark/benchmark.h>
#include <boost/lexical_cast.hpp>

#include <memory>
#include <string>

namespace
{

// A host and a manager (for the global stores), and a handler with `count` names in
// each store it reads; the name looked up is the last one created.
struct Setup
{
    explicit Setup(int count, const std::string& suffix = "")
    {
        host->setLogSystemPresent(false);
        for (int i = 0; i < count; ++i)
        {
            lastName = "variable_" + std::to_string(i) + suffix;
            handler.SetNumericVariable(lastName, static_cast<float>(i));
            handler.SetStringVariable(lastName, "value");
            handler.AddEntityToList(lastName, static_cast<std::uint64_t>(i));
        }
    }

    std::unique_ptr<qsf::Qsf> host = std::make_unique<qsf::Qsf>();
    std::unique_ptr<script::MapScriptManager> manager = std::make_unique<script::MapScriptManager>(false);
    script::ScenarioHandler handler;
    std::string lastName;
};

void BM_NumericVariableLookup(benchmark::State& state)
{
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(setup.handler.numericVariables.find(setup.lastName));
    }
}
BENCHMARK(BM_NumericVariableLookup)->Arg(10)->Arg(10000);

void BM_GetNumericValueOfVariableName(benchmark::State& state)
{
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(setup.handler.GetNumericValue(setup.lastName));
    }
}
BENCHMARK(BM_GetNumericValueOfVariableName)->Arg(10)->Arg(10000);

void BM_GetNumericValueOfGlobalVariableName(benchmark::State& state)
{
    Setup setup(static_cast<int>(state.range(0)), "\xA7");
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(setup.handler.GetNumericValue(setup.lastName));
    }
}
BENCHMARK(BM_GetNumericValueOfGlobalVariableName)->Arg(10)->Arg(10000);

void BM_GetNumericValueOfNumber(benchmark::State& state)
{
    Setup setup(10);
    const std::string number = "-1234.5e-2";
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(setup.handler.GetNumericValue(number));
    }
}
BENCHMARK(BM_GetNumericValueOfNumber);

void BM_ReplaceStringVariable(benchmark::State& state)
{
    Setup setup(static_cast<int>(state.range(0)));
    const std::string reference = "svar(" + setup.lastName;
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(setup.handler.ReplaceStringVariable(reference));
    }
}
BENCHMARK(BM_ReplaceStringVariable)->Arg(10)->Arg(10000);

void BM_GetEntityIdsFromListName(benchmark::State& state)
{
    Setup setup(static_cast<int>(state.range(0)));
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(setup.handler.GetEntityIdsFromString(setup.lastName));
    }
}
BENCHMARK(BM_GetEntityIdsFromListName)->Arg(10)->Arg(10000);

// For comparison: what refusing a variable name costs when the refusal is an exception.
void BM_ThrowingCastOfVariableName(benchmark::State& state)
{
    const std::string name = "variable_9";
    for (auto _ : state)
    {
        float value = 0.0f;
        try
        {
            value = boost::lexical_cast<float>(name);
        }
        catch (const boost::bad_lexical_cast&)
        {
            value = -1.0f;
        }
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_ThrowingCastOfVariableName);

} // namespace
