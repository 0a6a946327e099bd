#pragma once

#include <vector>

namespace script
{

struct Condition;
struct Effect;

// One If/Then/Else block: all conditions must hold for the then-effects to run,
// otherwise the else-effects run. The records belong to the parsed script, which entries
// of one file share, so whether a block runs is kept by the run, not here.
struct ConditionalBlock
{
    std::vector<Condition*> conditions;
    std::vector<Effect*> thenEffects;
    std::vector<Effect*> elseEffects;
};

} // namespace script
