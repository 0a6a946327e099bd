/*
 * Declares the records for the variable effects and their factories; each Parameter is filled by
 * token position in the matching create function and read by a ScenarioEffects_Ondine method.
 */
#pragma once

#include "scenario/effect/ondine/OndineParameters.h"

namespace script::ondine
{

struct SetLocalVariableGlobalEffect : Effect
{
    Parameter localVariable;
    // May stay at the "no_varG" fallback, in which case the global name is derived from the local
    // one.
    Parameter globalVariable;
};

struct SetStringVariableToValueEffect : Effect
{
    Parameter variable;
    Parameter value;
};

struct SetVariableFromComponentEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
    Parameter variable;
    Parameter value;
};

Effect* createSetLocalVariableGlobal(const Tokens& tokens);
Effect* createSetStringVariableToValue(const Tokens& tokens);
Effect* createSetVariableFromComponent(const Tokens& tokens);

} // namespace script::ondine
