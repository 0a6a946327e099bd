/*
 * Builds the single-property effect records from script tokens and runs them on the components of
 * listed entities through camp reflection. The setters turn the value parameter into text and
 * write it into the named property, passing its byte count and the write itself to
 * EntityTexts::write. The readers log a property, copy it into a string variable, or list every
 * property or component. Three factory names share one set-property record and differ only in
 * their keywords, defaults and descriptions. CreateComponentById reads the component parameter as
 * a numeric id and gets or creates that component on each listed entity.
 */
#include "scenario/effect/componentsandvariables/ComponentPropertyEffects.h"

#include "action/CampPropertyText.h"
#include "plugin/Log.h"
#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"
#include "scenario/effect/componentsandvariables/ListedEntities.h"
#include "scenario/runtime/EntityTexts.h"
#include "scenario/runtime/ValueByName.h"

#include <boost/lexical_cast.hpp>
#include <camp/class.hpp>
#include <camp/property.hpp>
#include <camp/userobject.hpp>
#include <camp/value.hpp>

#include <exception>
#include <sstream>
#include <string>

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
    // The property's keyword here is "Variable", not "Property" as in the string-variable writer.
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
    // Off by default, so neither a missing component nor the value read is logged.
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

// Shared by the two old factory names, so both describe themselves as the old name of
// SetComponentProperty.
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
    // The descriptions that go with the entity-list and value tokens; the other tokens have fixed
    // descriptions.
    const char* entityListMeaning;
    const char* valueMeaning;
};

// Tokens 1 to 4 are read in this order: entities, component, property and value. Only the
// property's keyword and the listed defaults come from the declaration.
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
    // The property's keyword is "Variable" with default "no_var", and no default entity list or
    // component is given.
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
    // The only variant with usable defaults: entities "my_entities", component
    // em5::PersonComponent, property Active and value "1".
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

namespace script
{

using namespace componentsandvariables;

// Walks from the context's first entry (ListWalkOf) and resolves the value again for each entity.
// For each entity, the text's length, the entity and the component/property place are handed to
// EntityTexts::write, and the property is set only inside the callback given to it.
void ComponentsAndVariablesEffects::SetComponentProperty(SetComponentPropertyEffect& record,
                                                         const EffectContext& context)
{
    const std::uint64_t place = EntityTexts::placeOf(record.componentName.text(), record.property.text());
    forEachReflectedComponent(*handler, record.entityList, record.componentName, ListWalkOf{record, context},
                              [&](qsf::Component& component, const camp::UserObject& object)
                              {
                                  // Resolved for every entity: a string variable may change meanwhile.
                                  const std::string& value = record.value.resolvedText(*handler);
                                  EntityTexts::get().write(
                                      record.name.str(), component.getEntityId(), place, value.size(),
                                      [&] { object.set(record.property.text(), camp::Value(value)); });
                              });
}

// Unlike SetComponentProperty, the value is resolved once, before the walk, through
// writeValueNamedBy. Every entity therefore gets the same text and the same byte count.
void ComponentsAndVariablesEffects::SetProperty(SetComponentPropertyEffect& record,
                                                const EffectContext& context)
{
    std::ostringstream text;
    writeValueNamedBy(text, *handler, record.value.text());
    // The stream's position after writing is the number of characters written; a resolved value of
    // "42" gives 2.
    const std::size_t bytes = static_cast<std::size_t>(text.tellp());
    const camp::Value value(text.str());
    const std::uint64_t place = EntityTexts::placeOf(record.componentName.text(), record.property.text());
    forEachReflectedComponent(*handler, record.entityList, record.componentName, ListWalkOf{record, context},
                              [&](qsf::Component& component, const camp::UserObject& object)
                              {
                                  EntityTexts::get().write(
                                      record.name.str(), component.getEntityId(), place, bytes,
                                      [&] { object.set(record.property.text(), value); });
                              });
}

void ComponentsAndVariablesEffects::LogComponentValue(LogComponentValueEffect& record, const EffectContext&)
{
    // Called without a ListWalkOf, so every listed entity is logged on each run.
    forEachListedComponent(
        *handler, record.entityList, record.component,
        [&](qsf::Entity& entity, qsf::Component* component)
        {
            if (component == nullptr)
            {
                VELLUMRUN_LOG(qsf::LOG_INFO, "LogComponentValue: cant find the component: "
                                                 << record.component
                                                 << " in your entity: " << entity.getId());
                // A missing component is logged and skipped; returning true keeps the walk going.
                return true;
            }
            ignoringReflectionErrors(
                [&]
                {
                    const std::string value = reflection::readText(*component, record.property.text());
                    VELLUMRUN_LOG(qsf::LOG_INFO, "LogComponentValue: entity: "
                                                     << entity.getId() << " with the component: "
                                                     << record.component << " has the property "
                                                     << record.property << " with the value " << value);
                });
            return true;
        });
}

void ComponentsAndVariablesEffects::WriteComponentPropertyToStringvar(
    WriteComponentPropertyToStringvarEffect& record, const EffectContext& context)
{
    // Each entity that has the component writes its property into the same string variable under
    // this effect's name. The walk starts at the context's first entry.
    forEachListedComponent(
        *handler, record.entityList, record.component, ListWalkOf{record, context},
        [&](qsf::Entity& entity, qsf::Component* component)
        {
            if (component == nullptr)
            {
                if (record.writeLogEntry)
                {
                    VELLUMRUN_LOG(qsf::LOG_INFO,
                                  "WriteComponentPropertyToStringvar: cant find the component: "
                                      << record.component << " in your entity: " << entity.getId());
                }
                return true;
            }
            ignoringReflectionErrors(
                [&]
                {
                    std::string value = reflection::readText(*component, record.property.text());
                    if (record.writeLogEntry)
                    {
                        VELLUMRUN_LOG(qsf::LOG_INFO, "WriteComponentPropertyToStringvar: entity: "
                                                         << entity.getId() << " with the component: "
                                                         << record.component << " has the property "
                                                         << record.property << " with the value " << value);
                    }
                    // The text is moved because it is not used after the write.
                    handler->WriteStringVariable(record.name.str(), record.stringVar.text(),
                                                 std::move(value));
                });
            return true;
        });
}

void ComponentsAndVariablesEffects::LogAllComponentProperties(LogAllComponentPropertiesEffect& record,
                                                              const EffectContext&)
{
    forEachReflectedComponent(
        *handler, record.entityList, record.component,
        [&](qsf::Component&, const camp::UserObject& object)
        {
            const camp::Class& campClass = object.getClass();
            // The property count is logged once per component, then each property by index.
            VELLUMRUN_LOG(qsf::LOG_INFO, "LogAllComponentProperties: " << record.component << " has "
                                                                       << campClass.propertyCount()
                                                                       << " properties.");
            for (std::size_t index = 0; index < campClass.propertyCount(); ++index)
            {
                // A property whose value has no text keeps its name line only.
                ignoringReflectionErrors(
                    [&]
                    {
                        const camp::Property& property = campClass.property(index);
                        VELLUMRUN_LOG(qsf::LOG_INFO,
                                      "Property with the id " << index << " is called " << property.name());
                        const std::string value = campValueText(object.get(property.name()));
                        VELLUMRUN_LOG(qsf::LOG_INFO, "Value is: " << value);
                    });
            }
        });
}

void ComponentsAndVariablesEffects::LogAllComponentsFromEntity(LogAllComponentsFromEntityEffect& record,
                                                               const EffectContext&)
{
    // The ids are copied first; an id without an entity on the main map is skipped without a log
    // line.
    for (const std::uint64_t id : record.entityList.copyIds(*handler))
    {
        const qsf::Entity* entity = findMainMapEntity(id);
        if (entity == nullptr)
        {
            continue;
        }
        VELLUMRUN_LOG(qsf::LOG_INFO, "Components of Entity " << id << ":");
        // Logs the camp class name of every component the entity holds, one line each.
        for (const auto& [componentId, component] : entity->getComponents())
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, component->campClassName());
        }
    }
}

void ComponentsAndVariablesEffects::CreateComponentById(CreateComponentByIdEffect& record,
                                                        const EffectContext&)
{
    bool obtained = false;
    bool invalid = false;
    // The parameter is also passed as the component to look up, but the looked-up component is
    // ignored; only the entity is used.
    forEachListedComponent(
        *handler, record.entityList, record.componentName,
        [&](qsf::Entity& entity, qsf::Component*)
        {
            std::uint32_t componentId = 0;
            // The text must parse whole as an unsigned 32-bit number: "12" gives 12, while "12a"
            // fails. The text is the same for every entity, so the first failure logs it once and
            // returning false ends the walk.
            if (!boost::conversion::try_lexical_convert(record.componentName.text(), componentId))
            {
                VELLUMRUN_LOG(qsf::LOG_INFO, "Id " << record.componentName << " is an invalid param");
                invalid = true;
                return false;
            }
            qsf::Component* component = entity.getOrCreateComponentById(componentId, true);
            // Only the first component obtained is logged, so a list of many entities gives one
            // line.
            if (component != nullptr && !obtained)
            {
                obtained = true;
                VELLUMRUN_LOG(qsf::LOG_INFO,
                              "Id " << componentId << " belongs to " << component->campClassName());
            }
            return true;
        });
    // An empty or unmatched list also ends here, since neither flag was set, and logs that the
    // component could not be created.
    if (!invalid && !obtained)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Component cant be created" << record.componentName);
    }
}

} // namespace script
