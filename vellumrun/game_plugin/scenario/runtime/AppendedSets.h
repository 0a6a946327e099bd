#pragma once

#include "scenario/effect/EffectSet.h"

#include "qsf/time/Time.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

struct Condition;
struct Effect;

// A condition set asked after every real one, so that tests can drive evaluation
// with conditions that answer on demand. None is installed in the game.
class AppendedConditionSet
{
public:
    virtual ~AppendedConditionSet() = default;
    virtual Condition* CreateCondition(const std::vector<std::string>& tokens) = 0;
    // 1 holds, 0 does not hold, 2 not this set's name (as every set answers).
    virtual std::uint32_t CheckCondition(qsf::Time elapsed, Condition* record, std::uint32_t globalHash) = 0;
};

// An effect set asked after every real one, for tests.
class AppendedEffectSet
{
public:
    virtual ~AppendedEffectSet() = default;
    virtual Effect* CreateEffect(const std::vector<std::string>& tokens) = 0;
    virtual bool ExecuteEffect(Effect* record, const EffectContext& context) = 0;
};

// Null in the game; a test installs its sets and removes them again.
extern AppendedConditionSet* gAppendedConditionSet;
extern AppendedEffectSet* gAppendedEffectSet;

} // namespace script
