#pragma once

#include <string>

namespace script
{

// The base record of every condition; each condition's record adds its parameter
// fields. Records are owned by their parsed script, which frees them through this
// base, hence the virtual destructor.
struct Condition
{
    std::string name = "DefaultCondition";
    // The result the condition must give to count as holding; cleared by a leading "!".
    bool expected = true;
    std::string category;
    std::string description;

    virtual ~Condition() = default;
};

} // namespace script
