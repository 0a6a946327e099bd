#pragma once

#include <string>

namespace script
{

// The base record of every effect; each effect's record adds its parameter fields.
// A record whose name stays "DefaultEffect" is never run by any set.
struct Effect
{
    std::string name = "DefaultEffect";
    std::string category;
    std::string description;

    virtual ~Effect() = default;
};

} // namespace script
