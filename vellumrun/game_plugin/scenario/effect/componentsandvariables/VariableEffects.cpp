/*
 * Creates and runs the variable effects and the two special-entity effects. Each create function
 * reads positional tokens 1 to 3 into Parameters through readText, giving each a default, a label
 * and help text. The matching handler later resolves those Parameters against the ScenarioHandler
 * and writes a string variable, a numeric variable or an entity list through it. The two entity
 * effects share one factory template and one list-replacing helper; they differ only in how they
 * find the entity. Every handler here leaves the EffectContext unused.
 */
#include "scenario/effect/componentsandvariables/VariableEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextReading.h"

#include "em5/application/ZavudavorEda.h"
#include "qsf/Qsf.h"
#include "qsf/component/Component.h"

#include <sstream>
#include <string>

namespace script
{

namespace componentsandvariables
{

using namespace records;

// Token 1 is kept as plain text naming the target; only token 2 is resolved, and only when the
// effect runs.
Effect* createAppendStringToStringVar(const Tokens& tokens)
{
    auto* record =
        newRecord<AppendStringToStringVarEffect>("StringVar", "Modifies a Stringvar by Appending a string");
    record->modifiedStringVar = readText(tokens, 1, "no_StringVar", "Modified_StringVar",
                                         "the name of the string variable to extend, as written");
    record->appendedString = readText(tokens, 2, "no_StringVar", "AppendedString",
                                      "the text to append, or a string-variable reference");
    return record;
}

Effect* createConvertVariableToStringvar(const Tokens& tokens)
{
    auto* record = newRecord<ConvertVariableToStringvarEffect>(
        "StringVar", "Converts a Variable (float) to a Stringvar (string). This makes it possible to use "
                     "Variables for setting Component Properties after Converting them");
    record->variable =
        readText(tokens, 1, "no_variable", "Variable", "a numeric variable's name, or a number");
    record->stringVar = readText(tokens, 2, "no_StringVar", "StringVar",
                                 "the name of the string variable to write, as written");
    return record;
}

Effect* createConvertStringvarToVariable(const Tokens& tokens)
{
    auto* record = newRecord<ConvertStringvarToVariableEffect>(
        "Variables", "Converts a String/StringVar to a Variable. Will thow an error in case of failure");
    record->variable = readText(tokens, 1, "no_variable", "Variable",
                                "the name of the numeric variable to write, as written");
    record->stringVar =
        readText(tokens, 2, "no_StringVar", "StringVar", "a number as text, or a string-variable reference");
    return record;
}

// With the defaults 0 and 1, a variable at 0 becomes 1 and any other value becomes 0. For example,
// 1 and 5 both turn to 0.
Effect* createToggleVariableValue(const Tokens& tokens)
{
    auto* record = newRecord<ToggleVariableValueEffect>(
        "Variables",
        "Shortcout for:<br> if(Variable == Value1)<br>\tVariable = Value2; <br>else<br>Variable = "
        "Value1;");
    record->variable =
        readText(tokens, 1, "no_variable", "Variable", "the name of the numeric variable to toggle");
    record->value1 =
        readText(tokens, 2, "0", "Value1", "the first value: a number or a numeric variable's name");
    record->value2 =
        readText(tokens, 3, "1", "Value2", "the second value: a number or a numeric variable's name");
    return record;
}

// The defaults are the texts "0" and "1", so a string variable holding "0" becomes "1" and any
// other text becomes "0".
Effect* createToggleStringvarValue(const Tokens& tokens)
{
    auto* record = newRecord<ToggleStringvarValueEffect>(
        "StringVar",
        "Shortcout for:<br> if(StringVar == Value1)<br>\tStringVar = Value2; <br>else<br>StringVar "
        "= Value1;");
    record->stringVar = readText(tokens, 1, "no_variable", "StringVar",
                                 "the name of the string variable to toggle, as written");
    record->value1 =
        readText(tokens, 2, "0", "Value1", "the first value: a text or a string-variable reference");
    record->value2 =
        readText(tokens, 3, "1", "Value2", "the second value: a text or a string-variable reference");
    return record;
}

namespace
{

// Both entity effects declare only the list they fill.
template <typename Record> Effect* createSpecialEntityRecord(const Tokens& tokens, const char* description)
{
    // Both special-entity records are filed under the "EntityLists" category and carry only their
    // output list.
    auto* record = newRecord<Record>("EntityLists", description);
    record->entityListOut =
        readText(tokens, 1, "no_list", "EntityListOut", "the name of the entity list to fill, as written");
    return record;
}

} // namespace

Effect* createWriteCameraEntityToEntityList(const Tokens& tokens)
{
    return createSpecialEntityRecord<WriteCameraEntityToEntityListEffect>(
        tokens,
        "Write the Entity which contains the PlayerCamera to a EntityList which is cleared before. We "
        "expect that it should have the id=1");
}

Effect* createWriteCoreEntityToEntityList(const Tokens& tokens)
{
    return createSpecialEntityRecord<WriteCoreEntityToEntityListEffect>(
        tokens,
        "Write the Entity with the id=0 to a EntityList which is cleared before. The entity contains cool "
        "things which you might want to access like the em5::WeatherComponent");
}

} // namespace componentsandvariables

namespace
{

// The list emptied (and kept), then holding the entity's id when there is one.
void replaceListWith(ScenarioHandler& handler, const Parameter& list, const qsf::Prototype* entity)
{
    // Cleared even when no entity is found, so a failed look-up leaves the list empty rather than
    // stale.
    handler.ClearEntityList(list.text(), false);
    if (entity != nullptr)
    {
        // At most one id goes in, so after this the list holds zero or one entry.
        handler.AddEntityToList(list.text(), entity->getId());
    }
}

// Null without an application, a camera or an entity holding it.
const qsf::Prototype* cameraEntity()
{
    // Each step can fail, and any failure gives null: no application instance, no camera component
    // on the render window, or a component without a prototype.
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    if (application == nullptr)
    {
        return nullptr;
    }
    const qsf::Component* camera = application->getRenderWindow().getCameraComponent();
    // The camera's entity is the prototype that owns the camera component.
    return camera != nullptr ? camera->getPrototype() : nullptr;
}

const qsf::Prototype* coreEntity()
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? host->getMainMap().getCoreEntity() : nullptr;
}

// A static empty string, so the reference currentText returns never dangles when the variable is
// absent.
const std::string EMPTY_TEXT;

// The string variable a name writes, or the empty text when there is none yet.
const std::string& currentText(ScenarioHandler& handler, const Parameter& name)
{
    const std::string* value = handler.FindStringVariable(name.text());
    // A missing variable reads as empty. So with StringVar unset and Value1 empty,
    // ToggleStringvarValue counts it as a match and writes Value2.
    return value != nullptr ? *value : EMPTY_TEXT;
}

} // namespace

void ComponentsAndVariablesEffects::AppendStringToStringVar(
    componentsandvariables::AppendStringToStringVarEffect& record, const EffectContext&)
{
    // Resolved before the look-up: resolving may create the variable it names.
    const std::string& appended = record.appendedString.resolvedText(*handler);
    handler->AppendToStringVariable(record.name.str(), record.modifiedStringVar.text(), appended);
}

void ComponentsAndVariablesEffects::ConvertVariableToStringvar(
    componentsandvariables::ConvertVariableToStringvarEffect& record, const EffectContext&)
{
    // A stream's default form: six significant digits, exponent form at the extremes.
    std::ostringstream text;
    // For example, 0.5 prints as "0.5", and 1234567 prints as "1.23457e+06".
    text << record.variable.number(*handler);
    handler->WriteStringVariable(record.name.str(), record.stringVar.text(), text.str());
}

void ComponentsAndVariablesEffects::ConvertStringvarToVariable(
    componentsandvariables::ConvertStringvarToVariableEffect& record, const EffectContext&)
{
    // The text may be a literal number or a string-variable reference; both are resolved to text
    // first.
    const std::string& text = record.stringVar.resolvedText(*handler);
    float value = 0.0f;
    // On a failed conversion the numeric variable is left unchanged and only an info line is
    // logged.
    if (convertsToFloat(text, value))
    {
        record.variable.setNumber(*handler, value);
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "Cant set the variable " << record.variable << "to the value " << text
                                                          << " because it is not convertable to the type "
                                                             "\"float\"");
}

void ComponentsAndVariablesEffects::ToggleVariableValue(
    componentsandvariables::ToggleVariableValueEffect& record, const EffectContext&)
{
    // Exactly equal only: a value that is no number never matches.
    const bool isFirst = record.variable.number(*handler) == record.value1.number(*handler);
    // Value1 and Value2 are resolved again here, so a variable named as a value is read at its
    // current value.
    record.variable.setNumber(*handler, (isFirst ? record.value2 : record.value1).number(*handler));
}

void ComponentsAndVariablesEffects::ToggleStringvarValue(
    componentsandvariables::ToggleStringvarValueEffect& record, const EffectContext&)
{
    // Resolved before the look-up: resolving may create the variable it names.
    const std::string& value1 = record.value1.resolvedText(*handler);
    // Compared as exact text, so "1" and "1.0" do not match.
    const bool isFirst = currentText(*handler, record.stringVar) == value1;
    // A copy: the resolved text may be the very variable written.
    std::string value = (isFirst ? record.value2 : record.value1).resolvedText(*handler);
    // The copy is moved into the write, which avoids a second copy.
    handler->WriteStringVariable(record.name.str(), record.stringVar.text(), std::move(value));
}

void ComponentsAndVariablesEffects::WriteCameraEntityToEntityList(
    componentsandvariables::WriteCameraEntityToEntityListEffect& record, const EffectContext&)
{
    replaceListWith(*handler, record.entityListOut, cameraEntity());
}

void ComponentsAndVariablesEffects::WriteCoreEntityToEntityList(
    componentsandvariables::WriteCoreEntityToEntityListEffect& record, const EffectContext&)
{
    replaceListWith(*handler, record.entityListOut, coreEntity());
}

} // namespace script
