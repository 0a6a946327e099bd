/*
 * Records that carry the parsed parameters of the array-property effects, one struct per effect.
 * The create functions fill them from script tokens, and the matching runtime functions read them
 * when the effect runs.
 */
#pragma once

#include "scenario/runtime/RecordReaders.h"

namespace script::componentsandvariables
{

struct WriteComponentPropertyToEntityListEffect : Effect
{
    Parameter entityList;
    Parameter component;
    Parameter property;
    Parameter outputList;
    // When true, the output list is emptied after the input ids are read.
    bool clearListBefore = false;
};

struct LogComponentArrayValueEffect : Effect
{
    Parameter entityList;
    Parameter component;
    Parameter property;
};

struct WriteArrayEntriesIntoTheLogEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
    Parameter property;
};

struct WriteArrayEntriesIntoEntityListEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
    Parameter property;
    // Defaults to true, unlike clearListBefore, and empties the output list before any input is
    // read.
    bool clearOutput = true;
    Parameter outputList;
};

struct AddEntryToPropertyArrayEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
    Parameter propertyName;
    // The entry's text; adding inserts it at the front and removing deletes the first equal entry.
    Parameter value;
};

struct RemoveEntryFromPropertyArrayEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
    Parameter propertyName;
    Parameter value;
};

Effect* createWriteComponentPropertyToEntityList(const records::Tokens& tokens);
Effect* createLogComponentArrayValue(const records::Tokens& tokens);
Effect* createWriteArrayEntriesIntoTheLog(const records::Tokens& tokens);
Effect* createWriteArrayEntriesIntoEntityList(const records::Tokens& tokens);
Effect* createAddEntryToPropertyArray(const records::Tokens& tokens);
Effect* createRemoveEntryFromPropertyArray(const records::Tokens& tokens);

} // namespace script::componentsandvariables
