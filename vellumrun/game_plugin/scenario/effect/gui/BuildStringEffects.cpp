#include "scenario/effect/gui/BuildStringEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/gui/ScenarioEffects_Gui.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"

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

namespace
{

// What one part names, from the first store holding a variable of exactly that name:
// the script's numbers, texts, flags and entity lists, then the shared numbers and
// texts; a part that names nothing stands for itself.
void appendPart(std::ostringstream& out, ScenarioHandler& handler, const std::string& part)
{
    if (const float* number = handler.numericVariables.find(part); number != nullptr)
    {
        out << *number;
    }
    else if (const std::string* text = handler.stringVariables.find(part); text != nullptr)
    {
        out << *text;
    }
    else if (const bool* flag = handler.boolVariables.find(part); flag != nullptr)
    {
        out << (*flag ? 1 : 0);
    }
    else if (const std::vector<std::uint64_t>* ids = handler.entityLists.find(part); ids != nullptr)
    {
        for (std::size_t index = 0; index < ids->size(); ++index)
        {
            out << (index == 0 ? "" : "/") << (*ids)[index];
        }
    }
    else if (const float* shared = gMapScriptManager != nullptr
                                       ? gMapScriptManager->globalNumericVariables.find(part)
                                       : nullptr;
             shared != nullptr)
    {
        out << *shared;
    }
    else if (const std::string* sharedText =
                 gMapScriptManager != nullptr ? gMapScriptManager->globalStringVariables.find(part) : nullptr;
             sharedText != nullptr)
    {
        out << *sharedText;
    }
    else
    {
        out << part;
    }
}

} // namespace

void ScenarioEffects_Gui::BuildString(gui::BuildStringEffect& record, const EffectContext&)
{
    if (record.variableName == "no_var")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "BuildStringEffect::VariableName was not found");
        return;
    }
    std::ostringstream result;
    for (const std::string& part : record.strings)
    {
        appendPart(result, *handler, part);
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "Build string: " << result.str());
    handler->SetStringVariable(record.variableName.text(), result.str());
}

} // namespace script
