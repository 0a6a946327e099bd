/*
 * Builds the records for three variable effects from script tokens and runs them on the scenario
 * handler. Each factory fills every Parameter by token position and gives it a fallback text, a
 * label and a help text. The ScenarioEffects_Ondine methods first check for those fallbacks
 * ("no_var", "no_list") and stop if one is still present. Otherwise they write into the handler's
 * numeric or string variables, or into the properties of components on listed entities. The
 * handler pointer is the state all three methods share.
 */
#include "scenario/effect/ondine/VariableEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/ondine/OndineHelpers.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextReading.h"

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace script
{

namespace ondine
{

Effect* createSetLocalVariableGlobal(const Tokens& tokens)
{
    auto* record = newRecord<SetLocalVariableGlobalEffect>(
        "Variables", "Delete a local variable and register it as a global variable");
    record->localVariable =
        readText(tokens, 1, "no_var", "LocalVariable",
                 "the script's own numeric variable, or a string variable written as svar(name)");
    // The "no_varG" fallback is passed again to sharedNameFor at run time, so an omitted token
    // lets that helper choose the global name from the local one.
    record->globalVariable = readText(tokens, 2, "no_varG", "GlobalVariable",
                                      "name of the global variable; left out, \xC2\xA7 and the local name");
    return record;
}

Effect* createSetStringVariableToValue(const Tokens& tokens)
{
    auto* record =
        newRecord<SetStringVariableToValueEffect>("StringVar", "Set a string Variable to a certain value");
    record->variable = readText(tokens, 1, "no_var", "Variable", "name of the string variable, as written");
    record->value = readText(tokens, 2, "", "Value", "the new value (string variables replaced)");
    return record;
}

Effect* createSetVariableFromComponent(const Tokens& tokens)
{
    auto* record = newRecord<SetVariableFromComponentEffect>(
        "Components", "Set a variable from a component to a specific value");
    record->entityList =
        readText(tokens, 1, "no_list", "EntityList", "ids or name of the entities to change");
    record->componentName =
        readText(tokens, 2, "no_component", "ComponentName", "component class name, as written");
    record->variable = readText(tokens, 3, "no_var", "Variable", "property name (string variables replaced)");
    record->value =
        readText(tokens, 4, "no_value", "Value", "property value as text (string variables replaced)");
    return record;
}

} // namespace ondine

void ScenarioEffects_Ondine::SetLocalVariableGlobal(ondine::SetLocalVariableGlobalEffect& record,
                                                    const EffectContext&)
{
    // Stops when the local variable still holds the "no_var" fallback, and passes missing the
    // message to report.
    if (ondine::missing(record.localVariable, "no_var",
                        "SetLocalVariableGlobalEffect::LocalVariable not found"))
    {
        return;
    }
    const std::string& written = record.localVariable.text();
    std::string_view stringName;
    // Text that is not a string-variable reference is taken as a numeric variable: its number is
    // read first, stored under the shared name, and only then is the local entry removed.
    if (!stringVariableReference(written, stringName))
    {
        const float value = record.localVariable.number(*handler);
        handler->SetNumericVariable(ondine::sharedNameFor(record.globalVariable, "no_varG", written), value);
        // The numeric local is erased under the name exactly as written, the same text used as the
        // default global name.
        handler->numericVariables.erase(written);
        return;
    }
    // For a string reference, the value is resolved before any write, and the local is erased
    // under the bare name extracted from the reference, not the written text.
    std::string value = record.localVariable.resolvedText(*handler);
    // A refused copy keeps the local one: the value is not lost.
    if (handler->WriteStringVariable(record.name.str(),
                                     ondine::sharedNameFor(record.globalVariable, "no_varG", stringName),
                                     std::move(value)))
    {
        handler->EraseLocalStringVariable(stringName);
    }
}

void ScenarioEffects_Ondine::SetStringVariableToValue(ondine::SetStringVariableToValueEffect& record,
                                                      const EffectContext&)
{
    // This method checks the fallback itself instead of calling missing, and logs at info level.
    if (record.variable == "no_var")
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "SetStringVariableToValueEffect::Variable was not found");
        return;
    }
    std::string value = record.value.resolvedText(*handler);
    // The result of WriteStringVariable is ignored here, so a refused write leaves the variable as
    // it was and logs nothing more.
    handler->WriteStringVariable(record.name.str(), record.variable.text(), std::move(value));
}

void ScenarioEffects_Ondine::SetVariableFromComponent(ondine::SetVariableFromComponentEffect& record,
                                                      const EffectContext&)
{
    if (ondine::missing(record.entityList, "no_list", "SetVariableFromComponentEffect::EntityList not found"))
    {
        return;
    }
    // Nothing is escaped: the host reads the text as name="value".
    std::string values = record.variable.resolvedText(*handler);
    // With variable "speed" and value "5", values becomes speed="5"; both halves have string
    // variables resolved first.
    values += "=\"";
    values += record.value.resolvedText(*handler);
    values += '"';
    // The component is found by the hash of the class name as written, without resolving
    // variables.
    const std::uint32_t componentId = qsf::StringHash(record.componentName.text());
    // Records whether the list named any id, so that an empty list stays silent below.
    const bool anyId = !record.entityList.ids(*handler).empty();
    bool anyComponent = false;
    // Every visited entity that carries the component receives the same property text; entities
    // without it are skipped.
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      if (qsf::Component* component = entity.getComponentById(componentId);
                          component != nullptr)
                      {
                          anyComponent = true;
                          component->setPropertyValuesByString(values);
                      }
                  });
    // The log is written only when ids were given but none of their entities had the component.
    if (!anyComponent && anyId)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "SetVariableFromComponentEffect: didnt find your component: " << record.componentName);
    }
}

} // namespace script
