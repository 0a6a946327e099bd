#pragma once

#include "scenario/runtime/RecordReaders.h"

namespace script::editor
{

struct Editor_CreateUnitEffect : Effect
{
    Parameter entityList;
    Parameter localAssetId;
    Parameter number;
    Parameter layer;
    // Read and kept; the effect always makes its operation undoable.
    bool pushEditorOperation = false;
};

struct Editor_SetPropertyOverrideFlagEffect : Effect
{
    Parameter entityList;
    Parameter componentName;
    Parameter propertyName;
};

Effect* createEditor_CreateUnit(const records::Tokens& tokens);
Effect* createEditor_SetPropertyOverrideFlag(const records::Tokens& tokens);

} // namespace script::editor
