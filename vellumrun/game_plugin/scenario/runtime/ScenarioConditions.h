#pragma once

#include "qsf/time/Time.h"
#include "scenario/condition/componentsandvariables/ComponentsAndVariablesConditions.h"
#include "scenario/condition/event/ScenarioConditions_Event.h"
#include "scenario/condition/gamepad/GamepadConditions.h"
#include "scenario/condition/mp/MPConditions.h"
#include "scenario/condition/ondine/ScenarioConditions_Ondine.h"
#include "scenario/condition/varek/ScenarioConditions_Varek.h"

#include <cstdint>
#include <span>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace script
{

struct Condition;
struct ConditionBinding;
struct Trigger;
class ScenarioHandler;

// Routes conditions to the condition sets, asked in a fixed order. A dispatcher
// lives for one update, one conditional block or one received instruction; its sets
// live in it, so making one allocates nothing.
class ScenarioConditions
{
public:
    explicit ScenarioConditions(ScenarioHandler* owner);
    virtual ~ScenarioConditions() = default;
    ScenarioConditions(const ScenarioConditions&) = delete;
    ScenarioConditions& operator=(const ScenarioConditions&) = delete;

    // Whether at least `required` conditions hold; `counted` gets the number of
    // conditions visited that were not answered false. Stops early once the required
    // number can no longer be reached; a negative required count never fires.
    bool EvaluateConditions(qsf::Time elapsed, std::span<Condition* const> conditions, std::uint32_t required,
                            std::uint32_t& counted, Trigger* trigger);

    // A new record for the command, or null for "Always" and for unknown names.
    static Condition* CreateCondition(const std::vector<std::string>& tokens);
    static bool MatchesExpected(bool value, bool expected) { return expected ? value : !value; }

    // Which set answers a name, in the dispatcher's order; names no set answers get
    // a binding that asks the test set, if one is appended, and else counts as holding.
    static const ConditionBinding& BindingFor(std::string_view name);

    // The sets in the order their factories are asked (checks ask GamepadConditions
    // before MPConditions).
    using Sets = std::tuple<ScenarioConditions_Varek, ScenarioConditions_Ondine, ScenarioConditions_Event,
                            ComponentsAndVariablesConditions, MPConditions, GamepadConditions>;

private:
    // 1 holds, 0 does not hold (after the record's expected result), 2 no set answers.
    std::uint32_t Check(const ConditionBinding& binding, Condition& record, const ConditionContext& context);
    template <std::size_t... Set>
    bool Test(const ConditionBinding& binding, Condition& record, const ConditionContext& context,
              bool& result, std::index_sequence<Set...>);

    Sets sets;
};

} // namespace script
