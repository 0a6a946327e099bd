#include "scenario/effect/componentsandvariables/ComponentPropertyEffects.h"

namespace script::componentsandvariables
{

using namespace records;

Effect* createLogComponentValue(const Tokens& tokens)
{
    auto* record = newRecord<LogComponentValueEffect>(
        "Components", "Logs the value of a component. Will log errors if it isnt possible");
    // The first two share their keyword; the first holds the entities.
    record->entityList = readText(tokens, 1, "no_list", "Component", "Units which shall be checked");
    record->component = readText(tokens, 2, "no_list", "Component", "The name of the Component");
    record->property = readText(tokens, 3, "no_list", "Variable", "The name of the Property (e.g. Active)");
    return record;
}

Effect* createWriteComponentPropertyToStringvar(const Tokens& tokens)
{
    auto* record = newRecord<WriteComponentPropertyToStringvarEffect>(
        "Components", "Reads a component value and insert it into the stringvar");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities");
    record->component = readText(tokens, 2, "no_list", "Component", "the component's qualified class name");
    record->property = readText(tokens, 3, "Active", "Property", "the property's name");
    record->stringVar =
        readText(tokens, 4, "no_list", "StringVar", "the name of the string variable to write, as written");
    record->writeLogEntry = readFlag(tokens, 5, false, "WriteLogEntry");
    return record;
}

Effect* createLogAllComponentProperties(const Tokens& tokens)
{
    auto* record = newRecord<LogAllComponentPropertiesEffect>(
        "Components",
        "Prints all Property-Names from your Component to the log (which are connected to the "
        "CampReflectionSystem).<br> It also shows the current values BUT only the first entry in "
        "case the property is an Array");
    record->entityList = readText(tokens, 1, "no_list", "Component", "Units which has the Component");
    record->component =
        readText(tokens, 2, "qsf::MetaDataComponent", "Component", "the component's qualified class name");
    return record;
}

Effect* createLogAllComponentsFromEntity(const Tokens& tokens)
{
    auto* record = newRecord<LogAllComponentsFromEntityEffect>(
        "Components", "Writes all Components of the current EntityList into the Log");
    record->entityList = readText(tokens, 1, "no_list", "Component", "Units which has the Component");
    return record;
}

namespace
{

constexpr const char* OLD_SET_PROPERTY_DESCRIPTION =
    "Set a variable from a component to a specific value (notice that this is the old name - the new name is "
    "SetComponentProperty)";

// The three names declare the same record with their own keywords and defaults.
struct SetPropertyDeclaration
{
    const char* description;
    const char* entityListDefault;
    const char* componentDefault;
    const char* propertyKeyword;
    const char* propertyDefault;
    const char* valueDefault;
    const char* entityListMeaning;
    const char* valueMeaning;
};

Effect* createSetPropertyRecord(const Tokens& tokens, const SetPropertyDeclaration& declared)
{
    auto* record = newRecord<SetComponentPropertyEffect>("Components", declared.description);
    record->entityList =
        readText(tokens, 1, declared.entityListDefault, "EntityList", declared.entityListMeaning);
    record->componentName = readText(tokens, 2, declared.componentDefault, "ComponentName",
                                     "the component's qualified class name");
    record->property = readText(tokens, 3, declared.propertyDefault, declared.propertyKeyword,
                                "the reflected property's name");
    record->value = readText(tokens, 4, declared.valueDefault, "Value", declared.valueMeaning);
    return record;
}

} // namespace

Effect* createSetPropertyFromComponentByCampReflection(const Tokens& tokens)
{
    return createSetPropertyRecord(tokens, {OLD_SET_PROPERTY_DESCRIPTION, "no_list", "no_component",
                                            "Variable", "no_var", "no_value", "the entities",
                                            "the new value as text, or a string-variable reference"});
}

Effect* createSetProperty(const Tokens& tokens)
{
    return createSetPropertyRecord(
        tokens,
        {OLD_SET_PROPERTY_DESCRIPTION, "no_list", "no_component", "Property", "property_name", "no_value",
         "the entities", "a variable or entity-list name whose value is used, or the value itself as text"});
}

Effect* createSetComponentProperty(const Tokens& tokens)
{
    return createSetPropertyRecord(tokens, {"Set a property from a component to a specific value",
                                            "my_entities", "em5::PersonComponent", "Property", "Active", "1",
                                            "the entities: ids or an entity-list name",
                                            "the new value as text, or a string-variable reference"});
}

Effect* createCreateComponentById(const Tokens& tokens)
{
    auto* record = newRecord<CreateComponentByIdEffect>(
        "Components", "Create a component by a given Id and log the name if it was possible");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities");
    record->componentName = readText(tokens, 2, "no_component", "ComponentName", "Id of component");
    return record;
}

} // namespace script::componentsandvariables
