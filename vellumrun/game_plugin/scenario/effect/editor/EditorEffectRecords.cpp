/*
 * Builds the two editor effect records from the tokens of a script line. Each field is read by its
 * position, with a default value and a label.
 */
#include "scenario/effect/editor/EditorEffectRecords.h"

namespace script::editor
{

using records::newRecord;
using records::readFlag;
using records::readText;

namespace
{
const char* const DESCRIPTION = "Create a unit but in editor";
} // namespace

Effect* createEditor_CreateUnit(const records::Tokens& tokens)
{
    auto* record = newRecord<Editor_CreateUnitEffect>("Editor", DESCRIPTION);
    record->localAssetId = readText(tokens, 1, "-1", "Local Asset Id", "");
    record->entityList = readText(tokens, 2, "new_unit", "Entity List", "");
    record->number = readText(tokens, 3, "1", "Number", "");
    // In ScenarioEffects_Editor, chooseLayer matches Current and BaseLayer exactly. Any other text
    // is looked up as a layer name, and an unknown name falls back to the selected layer.
    record->layer = readText(tokens, 4, "Current", "Layer (Current / BaseLayer / or a layername", "");
    record->pushEditorOperation = readFlag(tokens, 5, false, "push editor operation?");
    return record;
}

Effect* createEditor_SetPropertyOverrideFlag(const records::Tokens& tokens)
{
    auto* record = newRecord<Editor_SetPropertyOverrideFlagEffect>("Editor", DESCRIPTION);
    record->entityList = readText(tokens, 1, "new_unit", "Entity List", "");
    record->componentName =
        readText(tokens, 2, "qsf::MetaDataComponent", "Only overwritting -All- is supported for now", "");
    // Editor_SetPropertyOverrideFlag compares the resolved text with All. Any other text is hashed
    // and taken as the name of one property.
    record->propertyName =
        readText(tokens, 3, "Name", "either -All- or use a specific component property name", "");
    return record;
}

} // namespace script::editor
