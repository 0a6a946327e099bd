#include "scenario/runtime/ScenarioConditions.h"

#include "plugin/Log.h"
#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/SetBinding.h"
#include "scenario/runtime/Trigger.h"

#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

namespace script
{

AppendedConditionSet* gAppendedConditionSet = nullptr;

namespace
{

constexpr ConditionBinding UNANSWERED{};

using Factory = Condition* (*)(const std::vector<std::string>& tokens);

// Every set's names, each bound to the first set in the dispatcher's order that
// answers it (checks), or would make its record (factories: a name whose test is not
// built yet has a record in documentation mode only).
struct ConditionNames
{
    std::unordered_map<std::string_view, ConditionBinding> bindings;
    std::unordered_map<std::string_view, Factory> factories;
    std::unordered_map<std::string_view, Factory> documentedFactories;

    template <std::size_t Position> void addFactories()
    {
        for (const auto& entry :
             std::tuple_element_t<Position, ScenarioConditions::Sets>::table().getEntries())
        {
            documentedFactories.try_emplace(entry.name, entry.create);
            if (entry.run != nullptr)
            {
                factories.try_emplace(entry.name, entry.create);
            }
        }
    }

    template <std::size_t Position> void addBindings()
    {
        for (const auto& entry :
             std::tuple_element_t<Position, ScenarioConditions::Sets>::table().getEntries())
        {
            if (entry.run != nullptr)
            {
                bindings.try_emplace(entry.name, ConditionBinding{static_cast<std::uint8_t>(Position),
                                                                  reinterpret_cast<void (*)()>(entry.run)});
            }
        }
    }

    ConditionNames()
    {
        // Records are made asking the sets in their order; checks ask the gamepad set
        // before the multiplayer one.
        addFactories<0>();
        addFactories<1>();
        addFactories<2>();
        addFactories<3>();
        addFactories<4>();
        addFactories<5>();
        addBindings<0>();
        addBindings<1>();
        addBindings<2>();
        addBindings<3>();
        addBindings<5>();
        addBindings<4>();
    }
};

const ConditionNames& conditionNames()
{
    static const ConditionNames names;
    return names;
}

} // namespace

ScenarioConditions::ScenarioConditions(ScenarioHandler* owner)
    : sets(owner, owner, owner, owner, owner, owner)
{
}

template <std::size_t... Set>
[[gnu::always_inline]] inline bool
ScenarioConditions::Test(const ConditionBinding& binding, Condition& record, const ConditionContext& context,
                         bool& result, std::index_sequence<Set...>)
{
    // The binding's set restores its test's type; the answering set is found in one pass.
    return ((binding.set == Set && (result = reinterpret_cast<typename std::tuple_element_t<Set, Sets>::Test>(
                                        binding.test)(std::get<Set>(sets), record, context),
                                    true)) ||
            ...);
}

[[gnu::always_inline]] inline std::uint32_t
ScenarioConditions::Check(const ConditionBinding& binding, Condition& record, const ConditionContext& context)
{
    bool result = false;
    if (Test(binding, record, context, result, std::make_index_sequence<std::tuple_size_v<Sets>>()))
    {
        return result == record.expected ? CONDITION_HOLDS : CONDITION_DOES_NOT_HOLD;
    }
    return gAppendedConditionSet != nullptr
               ? gAppendedConditionSet->CheckCondition(context.elapsed, &record, context.globalHash)
               : CONDITION_NOT_MINE;
}

const ConditionBinding& ScenarioConditions::BindingFor(std::string_view name)
{
    const auto& bindings = conditionNames().bindings;
    const auto found = bindings.find(name);
    return found != bindings.end() ? found->second : UNANSWERED;
}

bool ScenarioConditions::EvaluateConditions(qsf::Time elapsed, std::span<Condition* const> conditions,
                                            std::uint32_t required, std::uint32_t& counted, Trigger* trigger)
{
    // The required count is signed: widened with its sign, a negative count exceeds
    // every possible number of holding conditions.
    const auto requiredWide =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<std::int32_t>(required)));
    const std::uint64_t total = conditions.size();
    const ConditionContext context{elapsed, trigger != nullptr ? trigger->globalHash : 0xFFFFFFFFu,
                                   trigger != nullptr ? &trigger->controlsSeenDown : nullptr};
    std::uint64_t falses = 0;
    std::uint64_t visited = 0;
    bool result = true;
    for (Condition* record : conditions)
    {
        if (total - falses < requiredWide)
        {
            result = false;
            break;
        }
        ++visited;
        if (record->binding == nullptr)
        {
            record->binding = &BindingFor(record->name.str());
        }
        // A condition no set answers counts as holding.
        if (Check(*record->binding, *record, context) == CONDITION_DOES_NOT_HOLD)
        {
            ++falses;
        }
    }
    counted = static_cast<std::uint32_t>(visited - falses);
    return result && total - falses >= requiredWide;
}

Condition* ScenarioConditions::CreateCondition(const std::vector<std::string>& tokens)
{
    if (tokens.empty() || tokens[0] == "Always")
    {
        return nullptr;
    }
    const ConditionNames& names = conditionNames();
    const auto& factories = documentationMode ? names.documentedFactories : names.factories;
    Condition* record = nullptr;
    if (const auto found = factories.find(tokens[0]); found != factories.end())
    {
        // A factory may refuse its own name (a hotkey the keyboard does not have).
        record = found->second(tokens);
        if (record != nullptr)
        {
            record->name = tokens[0];
            record->binding = &BindingFor(record->name.str());
        }
    }
    else if (gAppendedConditionSet != nullptr)
    {
        record = gAppendedConditionSet->CreateCondition(tokens);
    }
    if (record == nullptr && !documentationMode)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "[MS] Error: Condition " << tokens[0] << " was not found");
    }
    return record;
}

} // namespace script
