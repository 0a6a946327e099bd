#pragma once

#include <vector>

namespace script
{

struct Condition;
struct Effect;

// One If/Then/Else block: all conditions must hold for the then-effects to run,
// otherwise the else-effects run. The records belong to the parsed script.
struct ConditionalBlock
{
    std::vector<Condition*> conditions;
    std::vector<Effect*> thenEffects;
    std::vector<Effect*> elseEffects;
    // Set while the block's conditions or effects run: a block that names itself,
    // directly or through other blocks, is not entered again.
    bool running = false;
};

} // namespace script
