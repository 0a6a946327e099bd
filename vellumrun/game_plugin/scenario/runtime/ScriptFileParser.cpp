#include "scenario/runtime/ScriptFileParser.h"

#include "plugin/Log.h"
#include "scenario/runtime/CommandGrammar.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptBuilder.h"

#include <algorithm>
#include <fstream>
#include <memory>

namespace script
{

ScriptFileParser* gScriptFileParser = nullptr;

namespace
{

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Tabs and braces are layout only; they go wherever they stand, quotes included.
void removeLayoutCharacters(std::string& line)
{
    line.erase(
        std::remove_if(line.begin(), line.end(), [](char c) { return c == '\t' || c == '{' || c == '}'; }),
        line.end());
}

} // namespace

void ScriptFileParser::CreateInstance()
{
    if (gScriptFileParser == nullptr)
    {
        gScriptFileParser = new ScriptFileParser();
    }
}

Script* ScriptFileParser::LoadScript(std::string path, std::string globalNameBase) const
{
    auto script = std::make_unique<Script>();
    std::ifstream file(path);
    if (!file.is_open())
    {
        return script.release();
    }

    ScriptBuilder builder(*script, std::move(globalNameBase));
    std::string line;
    while (std::getline(file, line))
    {
        // A file written on Windows ends its lines with a carriage return, which
        // reading in text mode drops there.
        if (!line.empty() && line.back() == '\r')
        {
            line.pop_back();
        }
        removeLayoutCharacters(line);
        if (line.empty() || line.find('$') != std::string::npos)
        {
            continue;
        }
        std::vector<std::string> tokens = ParseCommand(line);
        if (!tokens.empty())
        {
            builder.HandleCommand(std::move(tokens), line);
        }
    }
    builder.CompleteRequiredCounts();
    return script.release();
}

std::vector<std::string> ScriptFileParser::ParseCommand(std::string line) const
{
    const std::optional<std::string> text = matchCommand(line);
    if (!text)
    {
        if (!std::all_of(line.begin(), line.end(), isWhiteSpace))
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "Command is invalid: " << line);
        }
        return {};
    }

    const std::size_t open = text->find('(');
    std::vector<std::string> tokens{text->substr(0, open)};
    std::vector<std::string> arguments = SplitArguments(text->substr(open + 1));
    tokens.insert(tokens.end(), std::make_move_iterator(arguments.begin()),
                  std::make_move_iterator(arguments.end()));
    return tokens;
}

std::vector<std::string> ScriptFileParser::SplitArguments(std::string text) const
{
    std::vector<std::string> arguments;
    std::string current;
    bool insideQuotes = false;
    for (const char c : text)
    {
        if (c == '"')
        {
            insideQuotes = !insideQuotes;
        }
        else if (c == ',' && !insideQuotes)
        {
            arguments.push_back(std::move(current));
            current.clear();
        }
        else
        {
            current += c;
        }
    }
    if (!current.empty())
    {
        arguments.push_back(std::move(current));
    }
    return arguments;
}

} // namespace script
