/*
 * Holds the records of the script's JSON effects. Each create function fills its record from the
 * tokens by position, and a missing token leaves a marker text such as no_root, which the effect
 * logs before it stops. Trees and value lists are found by name and created empty on first use, so
 * the effects need no order of calls.
 */
#pragma once

#include "scenario/effect/ondine/OndineParameters.h"

namespace script::ondine
{

// Tree names, paths, list names and type names are used as written.
struct CreateJsonRootEffect : Effect
{
    Parameter root;
};

struct WriteJsonEffect : Effect
{
    // Token 2, while the root is token 1; string variables in it are replaced when the effect
    // runs.
    Parameter jsonFile;
    Parameter root;
};

struct AddValueToRootEffect : Effect
{
    Parameter root;
    Parameter variable;
    Parameter value;
};

struct AddValueListToRootEffect : Effect
{
    Parameter root;
    Parameter variable;
    Parameter valueList;
};

struct AddValueToValueListEffect : Effect
{
    Parameter valueList;
    Parameter value;
};

struct ReadJsonEffect : Effect
{
    Parameter fileName;
    Parameter root;
};

struct GetValueFromJsonEffect : Effect
{
    Parameter root;
    // Token 4, std::string by default; bool, uint64 or any other text picks the type read, and a
    // list is read only as std::string or uint64.
    Parameter dataType;
    Parameter variable;
    Parameter saveVariable;
    bool isList = false;
};

Effect* createCreateJsonRoot(const Tokens& tokens);
Effect* createWriteJson(const Tokens& tokens);
Effect* createAddValueToRoot(const Tokens& tokens);
Effect* createAddValueListToRoot(const Tokens& tokens);
Effect* createAddValueToValueList(const Tokens& tokens);
Effect* createReadJson(const Tokens& tokens);
Effect* createGetValueFromJson(const Tokens& tokens);

} // namespace script::ondine
