#include "scenario/runtime/ScriptFileParser.h"

#include "plugin/Log.h"
#include "scenario/runtime/CommandGrammar.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptBuilder.h"

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <memory>
#include <string_view>

namespace script
{

ScriptFileParser* gScriptFileParser = nullptr;

namespace
{

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Scripts are small; one read is cheaper than a stream call per line.
std::string readWholeFile(std::ifstream& file)
{
    constexpr std::size_t CHUNK = 1 << 16;
    std::string content;
    std::size_t size = 0;
    while (file)
    {
        content.resize(size + CHUNK);
        file.read(content.data() + size, static_cast<std::streamsize>(CHUNK));
        size += static_cast<std::size_t>(file.gcount());
    }
    content.resize(size);
    return content;
}

// The line as the parser sees it: a trailing carriage return (a file written on
// Windows, where reading in text mode drops it) is gone, and so are tabs and
// braces, which are layout only wherever they stand, quotes included. False for a
// line that holds "$", the comment mark, anywhere.
bool cleanLine(std::string_view raw, std::string& line)
{
    if (raw.find('$') != std::string_view::npos)
    {
        return false;
    }
    if (!raw.empty() && raw.back() == '\r')
    {
        raw.remove_suffix(1);
    }
    line.resize(raw.size());
    char* out = line.data();
    for (const char c : raw)
    {
        *out = c;
        out += c != '\t' && c != '{' && c != '}';
    }
    line.resize(static_cast<std::size_t>(out - line.data()));
    return true;
}

// ParseCommand without the copy of the line its interface takes.
std::vector<std::string> tokenize(const std::string& line, std::string& scratch)
{
    std::vector<std::string> tokens;
    // Room for the name and the arguments of most commands, so the vector rarely grows.
    tokens.reserve(8);
    if (!matchCommand(line, scratch, tokens))
    {
        if (!std::all_of(line.begin(), line.end(), isWhiteSpace))
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "Command is invalid: " << line);
        }
        return {};
    }
    return tokens;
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

    const std::string content = readWholeFile(file);
    ScriptBuilder builder(*script, std::move(globalNameBase));
    std::string line;
    std::string scratch;
    std::size_t start = 0;
    while (start < content.size())
    {
        std::size_t end = content.find('\n', start);
        if (end == std::string::npos)
        {
            end = content.size();
        }
        const std::string_view raw(content.data() + start, end - start);
        start = end + 1;
        if (!cleanLine(raw, line) || line.empty())
        {
            continue;
        }
        std::vector<std::string> tokens = tokenize(line, scratch);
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
    std::string scratch;
    return tokenize(line, scratch);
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
