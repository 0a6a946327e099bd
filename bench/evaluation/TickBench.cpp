// The cost of one tick of a running script, by the number of active triggers.
#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/UpdateBudget.h"

#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

// Stand-ins for real conditions and effects: cheap answers, so the figure is the
// runtime's own cost of copying triggers, asking every set and running effects.
class AlwaysHolds : public script::AppendedConditionSet
{
public:
    // Keeps only the first token as the record's name, so `tokens` must hold at least one entry.
    script::Condition* CreateCondition(const std::vector<std::string>& tokens) override
    {
        auto* record = new script::Condition();
        record->name = tokens[0];
        return record;
    }
    std::uint32_t CheckCondition(qsf::Time, script::Condition* record, std::uint32_t) override
    {
        // Answers 1 for a record named "Holds" and 2 for any other name, ignoring the time and the
        // last argument.
        return record->name == "Holds" ? 1 : 2;
    }
};

class CountingEffects : public script::AppendedEffectSet
{
public:
    script::Effect* CreateEffect(const std::vector<std::string>& tokens) override
    {
        auto* record = new script::Effect();
        record->name = tokens[0];
        return record;
    }
    bool ExecuteEffect(script::Effect* record, const script::EffectContext&) override
    {
        // Counts only records named "Count", and returns the same test as the result.
        runs += record->name == "Count" ? 1 : 0;
        return record->name == "Count";
    }
    std::size_t runs = 0;
};

void BM_Tick(benchmark::State& state)
{
    qsf::Qsf host;
    host.setLogSystemPresent(false);
    AlwaysHolds conditions;
    CountingEffects effects;
    // Points the runtime at these local sets, so they must be unset before `conditions` and
    // `effects` go out of scope, as the end of the function does.
    script::gAppendedConditionSet = &conditions;
    script::gAppendedEffectSet = &effects;
    {
        // The inner scope destroys `parsed` and `handler` while the globals still point at live
        // sets.
        script::Script parsed;
        for (std::int64_t index = 0; index < state.range(0); ++index)
        {
            script::Trigger trigger;
            trigger.name = "Trigger" + std::to_string(index);
            trigger.globalName = "Bench/script.txt/" + trigger.name;
            trigger.globalHash = qsf::StringHash(trigger.globalName);
            trigger.initiallyLooped = true;
            for (const char* name : {"Holds", "Holds", "Holds"})
                trigger.conditions.push_back(script::ScenarioConditions::CreateCondition({name}));
            // Equals the number of "Holds" conditions added just above, each of which answers 1.
            trigger.requiredConditionCount = 3;
            for (const char* name : {"Count", "Count"})
                trigger.effects.push_back(script::ScenarioEffects::CreateEffect({name}));
            parsed.triggers.push_back(trigger);
        }
        script::ScenarioHandler handler;
        handler.SetScript(&parsed);
        handler.StartScript(0);
        // Uses the handler's own update job id, and 33 ms passes on each tick.
        const qsf::JobArguments frame(handler.updateJobProxy.getJobId(), qsf::Time::fromMilliseconds(33));
        for (auto _ : state)
        {
            // Restarts the budget before each Update, as a new frame would.
            script::UpdateBudget::get().startUpdate();
            handler.Update(frame);
        }
        // Reports the trigger count times the iterations as a rate: 1,000 iterations of 100
        // triggers in 0.5 s give 200,000 triggers/s.
        state.counters["triggers/s"] = benchmark::Counter(
            static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
        // Keeps the effect counting observable, so it is not dropped from the timed work.
        benchmark::DoNotOptimize(effects.runs);
    }
    script::gAppendedConditionSet = nullptr;
    script::gAppendedEffectSet = nullptr;
}

BENCHMARK(BM_Tick)->Arg(1)->Arg(100)->Arg(10000);

} // namespace
