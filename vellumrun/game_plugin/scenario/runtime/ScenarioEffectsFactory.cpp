// Making effect records and binding each name to who runs it.
#include "scenario/runtime/ScenarioEffects.h"

#include "plugin/Log.h"
#include "scenario/runtime/AppendedSets.h"
#include "scenario/runtime/BuiltInEffectFactories.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/SetBinding.h"

#include <tuple>
#include <unordered_map>
#include <utility>

namespace script
{

// The last source CreateEffect asks when no table factory yields a record; while it is null,
// nothing more is asked.
AppendedEffectSet* gAppendedEffectSet = nullptr;

namespace
{

// A default binding with static storage, so the reference BindingFor returns for an unknown name
// stays valid.
constexpr EffectBinding UNANSWERED{};

using Factory = Effect* (*)(const std::vector<std::string>& tokens);

// Every effect name with the factory of the first set that makes its record and the
// binding of who runs it, both in the dispatcher's order.
struct EffectNames
{
    std::unordered_map<std::string_view, EffectBinding> bindings;
    std::unordered_map<std::string_view, Factory> factories;

    // try_emplace keeps the first factory seen for a name: the built-in table, added first, wins
    // over any set, and an earlier set wins over a later one.
    template <typename Table> void addFactories(const Table& table)
    {
        for (const auto& entry : table.getEntries())
        {
            factories.try_emplace(entry.name, entry.create);
        }
    }

    // Position is the set's index in ScenarioEffects::Sets and is stored in the binding; the run
    // function is kept under a generic function pointer type.
    template <std::size_t Position> void add()
    {
        using Set = std::tuple_element_t<Position, ScenarioEffects::Sets>;
        addFactories(Set::table());
        for (const auto& entry : Set::table().getEntries())
        {
            // An entry without a run function still gets a factory but no binding, so its name
            // keeps any earlier binding or else gets UNANSWERED.
            if (entry.run != nullptr)
            {
                bindings.try_emplace(entry.name,
                                     EffectBinding{.set = static_cast<std::uint8_t>(Position),
                                                   .handler = reinterpret_cast<void (*)()>(entry.run)});
            }
        }
    }

    // The fold calls add<0>, add<1>, ... left to right, so the order of the tuple decides which
    // set claims a shared name.
    template <std::size_t... Position> void addInOrder(std::index_sequence<Position...>)
    {
        (add<Position>(), ...);
    }

    // The runtime's own runners are bound before any set, so a set entry of the same name gets no
    // binding, though its factory is still kept.
    EffectNames()
    {
        // The runtime runs these itself before any set is asked.
        bindings.try_emplace("Return", EffectBinding{EffectRunner::RETURN});
        bindings.try_emplace("PrintTriggerInfo", EffectBinding{EffectRunner::PRINT_TRIGGER_INFO});
        bindings.try_emplace("UseConditionalBlock", EffectBinding{EffectRunner::CONDITIONAL_BLOCK});
        bindings.try_emplace("SendHint", EffectBinding{EffectRunner::SEND_HINT});
        bindings.try_emplace("ShowDebuggingGui", EffectBinding{EffectRunner::SHOW_DEBUGGING_GUI});
        addFactories(builtInEffectTable());
        addInOrder(std::make_index_sequence<std::tuple_size_v<ScenarioEffects::Sets>>());
        // Runs after every binding exists, so the runtime's runners get weights too; each weight
        // depends on the name alone.
        for (auto& [name, binding] : bindings)
        {
            binding.weight = effectWeight(name);
        }
    }
};

// Built once on first use and never changed after that, so references into it stay valid.
const EffectNames& effectNames()
{
    static const EffectNames names;
    return names;
}

} // namespace

const EffectBinding& ScenarioEffects::BindingFor(std::string_view name)
{
    const auto& bindings = effectNames().bindings;
    const auto found = bindings.find(name);
    return found != bindings.end() ? found->second : UNANSWERED;
}

Effect* ScenarioEffects::CreateEffect(const std::vector<std::string>& tokens)
{
    // An empty token list names nothing: no lookup and no log line.
    if (tokens.empty())
    {
        return nullptr;
    }
    const auto& factories = effectNames().factories;
    Effect* record = nullptr;
    if (const auto found = factories.find(tokens[0]); found != factories.end())
    {
        // A factory may refuse its own name (a key no keyboard has): the next set is asked.
        record = found->second(tokens);
        // Name and binding are set only on records from the table factories; a record from the
        // appended set is returned as that set built it.
        if (record != nullptr)
        {
            record->name = tokens[0];
            record->binding = &BindingFor(record->name.str());
        }
    }
    // Reached both when no factory has the name and when the factory refused it.
    if (record == nullptr && gAppendedEffectSet != nullptr)
    {
        record = gAppendedEffectSet->CreateEffect(tokens);
    }
    if (record == nullptr)
    {
        // Logged only when every source failed.
        VELLUMRUN_LOG(qsf::LOG_ERROR, "Effect of type: " << tokens[0] << " can't be found.");
    }
    return record;
}

} // namespace script
