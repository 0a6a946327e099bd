/*
 * Joins a list of parts into one string variable. createBuildString reads the target name and then
 * every part until the first missing one. BuildString writes each part through writeValueNamedBy
 * into a stream, gives up without writing if FitsStringVariable rejects the length so far, and
 * otherwise stores the text through the handler.
 */
#include "scenario/effect/gui/BuildStringEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/gui/ScenarioEffects_Gui.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/ValueByName.h"

#include <sstream>

namespace script
{

namespace gui
{

Effect* createBuildString(const Tokens& tokens)
{
    auto* record = newRecord<BuildStringEffect>(
        "StringVar",
        "Builds a string variable out of an endless number of strings, string variables and float variables");
    record->variableName =
        readText(tokens, 1, "no_var", "VariableName", "the name of the new build variable");
    // Parts start at token 2, after the variable name at 1. The loop ends at the first part read
    // as "empty", which is readText's default here, so a literal part "empty" also ends the list.
    for (std::int32_t index = 2;; ++index)
    {
        std::string part = readText(tokens, index, "empty", "String", "string which should be appended");
        if (part == "empty")
        {
            break;
        }
        record->strings.push_back(std::move(part));
    }
    return record;
}

} // namespace gui

void ScenarioEffects_Gui::BuildString(gui::BuildStringEffect& record, const EffectContext&)
{
    // "no_var" is the creator's default, so no name was given and nothing is written.
    if (record.variableName == "no_var")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "BuildStringEffect::VariableName was not found");
        return;
    }
    std::ostringstream result;
    for (const std::string& part : record.strings)
    {
        writeValueNamedBy(result, *handler, part);
        // Checked as it grows: parts that name one long variable again and again would
        // make a text of many times the most a variable holds before it is refused.
        if (!ScenarioHandler::FitsStringVariable(record.variableName.text(),
                                                 static_cast<std::size_t>(result.tellp())))
        {
            return;
        }
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "Build string: " << result.str());
    handler->WriteStringVariable(record.name.str(), record.variableName.text(), result.str());
}

} // namespace script
