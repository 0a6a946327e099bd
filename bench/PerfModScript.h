#pragma once

#include <cstdint>
#include <ostream>
#include <string>

// The perf mod's script: an Init trigger, then N looped triggers that each check their
// own counter a<i> against a limit, a shared b and a zero timer, and count up.
namespace bench
{

// The variable trigger T<i> counts up.
inline std::string counterOf(std::int64_t trigger)
{
    std::string name = "a";
    name += std::to_string(trigger);
    return name;
}

// Written straight to the stream: a large script is never held whole.
inline void writePerfModScript(std::ostream& text, std::int64_t triggers)
{
    text << "InitNewTrigger(Init);\n"
         << "InitEffects();\n"
         << "SetVariable(b, 0);\n";
    for (std::int64_t i = 1; i <= triggers; ++i)
    {
        const std::string a = counterOf(i);
        text << "InitNewTrigger(T" << i << ", true, true);\n"
             << "InitConditions();\n"
             << "CompareValues(" << a << ", \"<\", 1000000);\n"
             << "CompareValues(b, \">=\", 0);\n"
             << "Timer(0);\n"
             << "InitEffects();\n"
             << "VariableModify(" << a << ", \"+\", 1, " << a << ", false);\n";
    }
}

} // namespace bench
