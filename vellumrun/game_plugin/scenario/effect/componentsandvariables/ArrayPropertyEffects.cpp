#include "scenario/effect/componentsandvariables/ArrayPropertyEffects.h"

namespace script::componentsandvariables
{

using namespace records;

Effect* createWriteComponentPropertyToEntityList(const Tokens& tokens)
{
    auto* record = newRecord<WriteComponentPropertyToEntityListEffect>(
        "Components", "Reads a component value and insert it into the entitylist. Supports array properties");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "Units which shall be checked");
    record->component = readText(tokens, 2, "no_list", "Component", "the component's qualified class name");
    record->property =
        readText(tokens, 3, "Active", "Property", "the property's name, array or single value");
    record->outputList =
        readText(tokens, 4, "no_list", "EntityList[out]", "the name of the output entity list, as written");
    record->clearListBefore = readFlag(tokens, 5, false, "ClearListBefore");
    return record;
}

Effect* createLogComponentArrayValue(const Tokens& tokens)
{
    auto* record = newRecord<LogComponentArrayValueEffect>(
        "Components", "Logs the ARRAY-value of a component. Will log errors if it isnt possible");
    record->entityList = readText(tokens, 1, "no_list", "Component", "Units which shall be checked");
    record->component = readText(tokens, 2, "no_list", "Component", "The name of the Component");
    record->property = readText(tokens, 3, "no_list", "Property", "The name of the Property (e.g. Lights)");
    return record;
}

Effect* createWriteArrayEntriesIntoTheLog(const Tokens& tokens)
{
    auto* record = newRecord<WriteArrayEntriesIntoTheLogEffect>(
        "Components", "Writes all entries from your array property into the Log");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities");
    record->componentName =
        readText(tokens, 2, "no_component", "ComponentName", "the component's qualified class name");
    record->property = readText(tokens, 3, "no_var", "Property", "the array property's name");
    return record;
}

Effect* createWriteArrayEntriesIntoEntityList(const Tokens& tokens)
{
    auto* record = newRecord<WriteArrayEntriesIntoEntityListEffect>(
        "Components", "Writes all entries from your array property into an entitiylist");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities whose component is read");
    record->componentName =
        readText(tokens, 2, "no_component", "ComponentName", "the component's qualified class name");
    record->property = readText(tokens, 3, "property_name", "Property", "the array property's name");
    record->clearOutput = readFlag(tokens, 4, true, "Clear EntityList[out]");
    record->outputList =
        readText(tokens, 5, "no_list", "EntityList[out]", "the name of the output entity list, as written");
    return record;
}

namespace
{

// Adding and removing declare the same fields; only the value's keyword, default and
// description differ.
template <typename Record>
Effect* createArrayEntryRecord(const Tokens& tokens, const char* description, const char* valueKeyword,
                               const char* valueDefault, const char* valueDescription)
{
    auto* record = newRecord<Record>("Components", description);
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities");
    record->componentName =
        readText(tokens, 2, "no_component", "ComponentName", "the component's qualified class name");
    record->propertyName = readText(tokens, 3, "no_var", "Property Name", "the array property's name");
    record->value = readText(tokens, 4, valueDefault, valueKeyword, valueDescription);
    return record;
}

} // namespace

Effect* createAddEntryToPropertyArray(const Tokens& tokens)
{
    return createArrayEntryRecord<AddEntryToPropertyArrayEffect>(
        tokens, "Inserts an Element with a given value to an existing array", "my_value", "new_value",
        "the newly added vlue");
}

Effect* createRemoveEntryFromPropertyArray(const Tokens& tokens)
{
    // The value's description repeats that of the property name.
    return createArrayEntryRecord<RemoveEntryFromPropertyArrayEffect>(
        tokens, "Remove an Element with a given value from an existing array", "Value", "my_value",
        "the array property's name");
}

} // namespace script::componentsandvariables
