#pragma once

#include "scenario/runtime/PooledText.h"
#include "scenario/runtime/StaticText.h"

namespace script
{

struct ConditionBinding;

// The base record of every condition; each condition's record adds its parameter
// fields. Records are owned by their parsed script, which frees them through this
// base, hence the virtual destructor.
struct Condition
{
    // The set that answers the name, bound by the factory that made the record (or on
    // the first check of a record made otherwise); a record keeps its name. First, so
    // that evaluation finds it beside the record's start.
    const ConditionBinding* binding = nullptr;
    PooledText name = "DefaultCondition";
    // The result the condition must give to count as holding; cleared by a leading "!".
    bool expected = true;
    StaticText category;
    StaticText description;

    virtual ~Condition() = default;
};

} // namespace script
