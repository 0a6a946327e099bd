#include "scenario/runtime/ScenarioConditions.h"

#include "plugin/Log.h"
#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/DocumentationDictionary.h"
#include "scenario/runtime/SetBinding.h"
#include "scenario/runtime/Trigger.h"

#include <string_view>
#include <type_traits>
#include <unordered_map>

namespace script
{

AppendedConditionSet* gAppendedConditionSet = nullptr;

namespace
{

template <typename Set>
std::uint32_t checkInSet(const ConditionBinding& binding, ScenarioConditions& dispatcher, Condition& record,
                         const ConditionContext& context)
{
    const auto test = reinterpret_cast<typename Set::Test>(binding.test);
    return test(dispatcher.instance<Set>(), record, context) == record.expected ? CONDITION_HOLDS
                                                                                : CONDITION_DOES_NOT_HOLD;
}

std::uint32_t checkUnanswered(const ConditionBinding&, ScenarioConditions&, Condition& record,
                              const ConditionContext& context)
{
    return gAppendedConditionSet != nullptr
               ? gAppendedConditionSet->CheckCondition(context.elapsed, &record, context.globalHash)
               : CONDITION_NOT_MINE;
}

constexpr ConditionBinding UNANSWERED{&checkUnanswered, nullptr};

using Factory = Condition* (*)(const std::vector<std::string>& tokens);

// Every set's names, each bound to the first set in the dispatcher's order that
// answers it (checks), or would make its record (factories: a name whose test is not
// built yet has a record in documentation mode only).
struct ConditionNames
{
    std::unordered_map<std::string_view, ConditionBinding> bindings;
    std::unordered_map<std::string_view, Factory> factories;
    std::unordered_map<std::string_view, Factory> documentedFactories;

    template <typename Set> void add()
    {
        for (const auto& entry : Set::table().getEntries())
        {
            documentedFactories.try_emplace(entry.name, entry.create);
            if (entry.run != nullptr)
            {
                factories.try_emplace(entry.name, entry.create);
                bindings.try_emplace(
                    entry.name, ConditionBinding{&checkInSet<Set>, reinterpret_cast<void (*)()>(entry.run)});
            }
        }
    }

    ConditionNames()
    {
        // The dispatcher's order, for making records and for checking them.
        add<ScenarioConditions_Varek>();
        add<ScenarioConditions_Ondine>();
        add<ScenarioConditions_Event>();
        add<ComponentsAndVariablesConditions>();
        add<MPConditions>();
        add<GamepadConditions>();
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
    const ConditionContext context{elapsed, trigger != nullptr ? trigger->globalHash : 0xFFFFFFFFu};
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
        if (record->binding->check(*record->binding, *this, *record, context) == CONDITION_DOES_NOT_HOLD)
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
        record = found->second(tokens);
        record->name = tokens[0];
        record->binding = &BindingFor(record->name.str());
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
