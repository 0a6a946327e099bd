#pragma once

#include "qsf/time/Time.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

struct Condition;
struct Trigger;
class ScenarioHandler;
class ScenarioConditions_Varek;
class ScenarioConditions_Ondine;
class ScenarioConditions_Event;
class ComponentsAndVariablesConditions;
class MPConditions;
class GamepadConditions;

// Routes conditions to the condition sets, asked in a fixed order. A dispatcher
// lives for one update, one conditional block or one received instruction.
class ScenarioConditions
{
public:
    explicit ScenarioConditions(ScenarioHandler* owner);
    virtual ~ScenarioConditions();
    ScenarioConditions(const ScenarioConditions&) = delete;
    ScenarioConditions& operator=(const ScenarioConditions&) = delete;

    // Whether at least `required` conditions hold; `counted` gets the number of
    // conditions visited that were not answered false. Stops early once the required
    // number can no longer be reached; a negative required count never fires.
    bool EvaluateConditions(qsf::Time elapsed, std::vector<Condition*> conditions, std::uint32_t required,
                            std::uint32_t& counted, Trigger* trigger);

    // A new record for the command, or null for "Always" and for unknown names.
    static Condition* CreateCondition(std::vector<std::string> tokens);
    static bool MatchesExpected(bool value, bool expected) { return expected ? value : !value; }

private:
    std::uint32_t CheckCondition(qsf::Time elapsed, Condition* record, std::uint32_t globalHash);

    ScenarioConditions_Varek* varek;
    ScenarioConditions_Ondine* ondine;
    ScenarioConditions_Event* event;
    ComponentsAndVariablesConditions* componentsAndVariables;
    MPConditions* multiplayer;
    GamepadConditions* gamepad;
    ScenarioHandler* handler;
};

} // namespace script
