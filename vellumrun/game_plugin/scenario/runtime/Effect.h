#pragma once

#include "scenario/runtime/PooledText.h"
#include "scenario/runtime/StaticText.h"

namespace script
{

struct EffectBinding;

// The base record of every effect; each effect's record adds its parameter fields.
// A record whose name stays "DefaultEffect" is never run by any set.
struct Effect
{
    // Who runs the name, bound by the factory that made the record (or on the first
    // run of a record made otherwise); a record keeps its name.
    const EffectBinding* binding = nullptr;
    PooledText name = "DefaultEffect";
    StaticText category;
    StaticText description;

    virtual ~Effect() = default;
};

} // namespace script
