/*
 * Builds the array-property effect records from script tokens and runs them through camp
 * reflection on the components of listed entities. Each create function reads its tokens by
 * position, each with a default, a keyword and a description. The runtime functions find the named
 * component on each entity, look up the property by name and treat it as a camp array. They then
 * log its entries, copy them into an output entity list as ids, or insert or remove one text
 * entry. Adding and removing keep EntityTexts in step with the bytes of text an entity's array
 * holds, and adding also draws those bytes from the UpdateBudget.
 */
#include "scenario/effect/componentsandvariables/ArrayPropertyEffects.h"

#include "action/CampPropertyText.h"
#include "plugin/AssertionReport.h"
#include "plugin/Log.h"
#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"
#include "scenario/effect/componentsandvariables/ListedEntities.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/EntityTexts.h"
#include "scenario/runtime/UpdateBudget.h"

#include <camp/arrayproperty.hpp>
#include <camp/class.hpp>
#include <camp/userobject.hpp>

#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace script::componentsandvariables
{

using namespace records;

Effect* createWriteComponentPropertyToEntityList(const Tokens& tokens)
{
    auto* record = newRecord<WriteComponentPropertyToEntityListEffect>(
        "Components", "Reads a component value and insert it into the entitylist. Supports array properties");
    // Tokens 1 to 5 fill the fields in order; a missing token takes the default given first, such
    // as "Active" for the property.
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
    // The entity list and the component share the keyword "Component"; token 1 holds the entities.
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
    // Unlike clearListBefore in the entity-list writer, this flag defaults to true, so the output
    // list is emptied unless the script says otherwise.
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
    // The value is read with keyword "my_value" and default "new_value".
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

namespace script
{

using namespace componentsandvariables;

namespace
{

const char* const ARRAY_EXPECTED = "CAMP array expected";

// The array property of that name, or null for a property that is not an array; camp
// throws for a name the class does not have.
const camp::ArrayProperty* findArray(const camp::UserObject& object, const std::string& name)
{
    const camp::Property& property = object.getClass().property(name);
    // The cast holds only because the type was checked to be camp::arrayType.
    return property.type() == camp::arrayType ? static_cast<const camp::ArrayProperty*>(&property) : nullptr;
}

// The log and list effects report a property that is not an array as a failed check.
const camp::ArrayProperty* expectArray(const camp::UserObject& object, const std::string& name)
{
    const camp::ArrayProperty* array = findArray(object, name);
    if (array == nullptr)
    {
        // The report does not stop the effect: null is still returned, so the caller skips this
        // component and goes on with the next.
        VELLUMRUN_REPORT_ASSERTION(ARRAY_EXPECTED);
    }
    return array;
}

std::string entryText(const camp::ArrayProperty& array, const camp::UserObject& object, std::size_t index)
{
    // Entries are compared and logged as the text campValueText makes of them, not as typed
    // values.
    return campValueText(array.get(object, index));
}

// The index of the first entry whose text is exactly `text`, or none. The size is read
// before every step.
std::optional<std::size_t> findEntry(const camp::ArrayProperty& array, const camp::UserObject& object,
                                     const std::string& text)
{
    for (std::size_t index = 0; index < array.size(object); ++index)
    {
        // The match is on the whole text, so a value only has to equal the text form of an entry;
        // a prefix or a partial match is not enough.
        if (entryText(array, object, index) == text)
        {
            return index;
        }
    }
    return std::nullopt;
}

// Appends every entry, as an id; an entry that is no id ends the walk (camp throws), and
// the ids before it stay.
void appendEntriesAsIds(const camp::ArrayProperty& array, const camp::UserObject& object,
                        std::vector<std::uint64_t>& ids)
{
    for (std::size_t index = 0; index < array.size(object); ++index)
    {
        ids.push_back(array.get(object, index).to<std::uint64_t>());
    }
}

// Add and remove share everything but the change itself: a property that is not an
// array is left alone, a fixed array is reported, camp's failures are logged as they are.
template <typename Record, typename Change>
void changeDynamicArray(const Record& record, qsf::Component& component, Change&& change)
{
    // The try covers making the reflection object, findArray's throw for an unknown property name,
    // and the change itself.
    try
    {
        const camp::UserObject object(component);
        const camp::ArrayProperty* array = findArray(object, record.propertyName.text());
        if (array == nullptr)
        {
            // Unlike expectArray, a non-array property is skipped here without a report or a log.
            return;
        }
        // A fixed-size array cannot grow or shrink, so it is logged with its component and
        // property and left unchanged.
        if (!array->dynamic())
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "the given array is not dynamic " << record.componentName << " "
                                                                           << record.propertyName);
            return;
        }
        change(*array, object);
    }
    catch (const std::exception& exception)
    {
        // The exception stays inside this call, so only this entity's change is lost.
        VELLUMRUN_LOG(qsf::LOG_INFO, exception.what());
    }
}

} // namespace

// Passes ListWalkOf, so the listed entities are walked from the context's first entry. For each
// entity that has the component and a dynamic array, the value is inserted only when no entry
// already has its text and the budget grants its bytes.
void ComponentsAndVariablesEffects::AddEntryToPropertyArray(AddEntryToPropertyArrayEffect& record,
                                                            const EffectContext& context)
{
    // The place of the array in an entity, where the scripts keep the entries they added.
    const std::uint64_t place = EntityTexts::placeOf(record.componentName.text(), record.propertyName.text());
    forEachListedComponent(
        *handler, record.entityList, record.componentName, ListWalkOf{record, context},
        [&](qsf::Entity& entity, qsf::Component* component)
        {
            if (component == nullptr)
            {
                VELLUMRUN_LOG(qsf::LOG_INFO, "AddEntryToPropertyArrayEffect: cant find the component: "
                                                 << record.componentName
                                                 << " in your entity: " << entity.getId());
                // A missing component is logged and skipped; returning true goes on to the next
                // entity.
                return true;
            }
            changeDynamicArray(record, *component,
                               [&](const camp::ArrayProperty& array, const camp::UserObject& object)
                               {
                                   // The byte count is the length of the value's text; for "siren"
                                   // it is 5.
                                   const std::size_t bytes = record.value.text().size();
                                   // The duplicate check runs first, so a value already present
                                   // spends no budget. A refusal leaves this entity without the
                                   // entry and changes nothing in EntityTexts.
                                   if (!findEntry(array, object, record.value.text()) &&
                                       UpdateBudget::get().takeKeptText(record.name.str(), bytes, 0))
                                   {
                                       // Inserted at index 0, so the newest entry comes first:
                                       // adding c to [a, b] gives [c, a, b].
                                       array.insert(object, 0, camp::Value(record.value.text()));
                                       // Counted under the entity and the array's place so that
                                       // RemoveEntryFromPropertyArray can give the same bytes
                                       // back.
                                       EntityTexts::get().add(entity.getId(), place, bytes);
                                   }
                               });
            return true;
        });
}

// Called without a ListWalkOf, unlike adding, so the context's first entry is not used. Only the
// first entry whose text matches is removed, so an entry that occurs twice loses one copy per run.
void ComponentsAndVariablesEffects::RemoveEntryFromPropertyArray(RemoveEntryFromPropertyArrayEffect& record,
                                                                 const EffectContext&)
{
    const std::uint64_t place = EntityTexts::placeOf(record.componentName.text(), record.propertyName.text());
    forEachListedComponent(
        *handler, record.entityList, record.componentName,
        [&](qsf::Entity& entity, qsf::Component* component)
        {
            if (component != nullptr)
            {
                changeDynamicArray(record, *component,
                                   [&](const camp::ArrayProperty& array, const camp::UserObject& object)
                                   {
                                       if (const auto index = findEntry(array, object, record.value.text()))
                                       {
                                           array.remove(object, *index);
                                           // Gives back the same length that adding counted for
                                           // this text, so a value's add and remove balance out in
                                           // EntityTexts.
                                           EntityTexts::get().remove(entity.getId(), place,
                                                                     record.value.text().size());
                                       }
                                   });
            }
            return true;
        });
}

// Logs every entry of the array of each listed entity's component, one line per index in the form
// "0: text". A non-array property is reported through expectArray.
void ComponentsAndVariablesEffects::WriteArrayEntriesIntoTheLog(WriteArrayEntriesIntoTheLogEffect& record,
                                                                const EffectContext&)
{
    forEachReflectedComponent(
        *handler, record.entityList, record.componentName,
        [&](qsf::Component&, const camp::UserObject& object)
        {
            if (const camp::ArrayProperty* array = expectArray(object, record.property.text()))
            {
                for (std::size_t index = 0; index < array->size(object); ++index)
                {
                    VELLUMRUN_LOG(qsf::LOG_INFO, index << ": " << entryText(*array, object, index));
                }
            }
        });
}

void ComponentsAndVariablesEffects::WriteArrayEntriesIntoEntityList(
    WriteArrayEntriesIntoEntityListEffect& record, const EffectContext&)
{
    // Emptied before the input is read: the same list given twice adds nothing.
    if (record.clearOutput)
    {
        handler->ClearEntityList(record.outputList.text(), false);
    }
    // Entries are gathered from all entities before a single write to the output list, in entity
    // order and then index order.
    std::vector<std::uint64_t> entries;
    forEachReflectedComponent(*handler, record.entityList, record.componentName,
                              [&](qsf::Component&, const camp::UserObject& object)
                              {
                                  if (const camp::ArrayProperty* array =
                                          expectArray(object, record.property.text()))
                                  {
                                      appendEntriesAsIds(*array, object, entries);
                                  }
                              });
    addEntitiesToList(*handler, record.outputList.text(), entries);
}

void ComponentsAndVariablesEffects::writeComponentPropertyToEntityList(
    WriteComponentPropertyToEntityListEffect& record, const EffectContext&)
{
    // The input is read before the output is emptied: the same list given twice is still walked.
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(*handler);
    if (record.clearListBefore)
    {
        handler->ClearEntityList(record.outputList.text(), false);
    }
    std::vector<std::uint64_t> values;
    forEachReflectedComponent(
        ids, record.component,
        [&](qsf::Component&, const camp::UserObject& object)
        {
            // An array gives all its entries; any other property gives its single value.
            if (const camp::ArrayProperty* array = findArray(object, record.property.text()))
            {
                appendEntriesAsIds(*array, object, values);
            }
            else
            {
                // The single value must convert to a number; a property holding "abc" throws in
                // camp instead of adding a value.
                values.push_back(object.get(record.property.text()).to<std::uint64_t>());
            }
        });
    addEntitiesToList(*handler, record.outputList.text(), values);
}

void ComponentsAndVariablesEffects::LogComponentArrayValue(LogComponentArrayValueEffect& record,
                                                           const EffectContext&)
{
    // The property is never read: only making the reflection object can fail.
    forEachListedComponent(*handler, record.entityList, record.component,
                           [&](qsf::Entity&, qsf::Component* component)
                           {
                               if (component != nullptr)
                               {
                                   try
                                   {
                                       // Only constructing the object and asking for its class is
                                       // tried; the log below is the only output and comes only
                                       // when this throws.
                                       const camp::UserObject object(*component);
                                       (void)object.getClass();
                                   }
                                   catch (const std::exception&)
                                   {
                                       VELLUMRUN_LOG(qsf::LOG_INFO, "ARRAY: ");
                                   }
                               }
                               return true;
                           });
}

} // namespace script
