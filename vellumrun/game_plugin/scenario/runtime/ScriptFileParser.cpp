#include "scenario/runtime/ScriptFileParser.h"

#include "plugin/Log.h"
#include "scenario/runtime/CommandGrammar.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/ScriptBuilder.h"
#include "scenario/runtime/TextReading.h"

#include "file/ContentFile.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace script
{

ScriptFileParser* gScriptFileParser = nullptr;

namespace
{

// Calls visit(line) for each line of the file, without its line feed; false, with the reason
// in `error`, where it cannot be read further (it grew beyond the size limit since it was
// opened). The file is read a block at a time: one read is cheaper than a
// stream call per line, and a large script is never held whole next to the triggers made
// from it.
template <typename Visit>
bool forEachLine(vellumrun::file::ContentFile& file, std::string& error, Visit&& visit)
{
    constexpr std::size_t BLOCK = 1 << 16;
    std::string block(BLOCK, '\0');
    // The start of a line that the next block ends.
    std::string pending;
    for (;;)
    {
        const std::optional<std::size_t> count = file.read(block.data(), BLOCK, error);
        if (!count)
        {
            return false;
        }
        if (*count == 0)
        {
            break;
        }
        const std::string_view data(block.data(), *count);
        std::size_t start = 0;
        for (std::size_t end = data.find('\n'); end != std::string_view::npos; end = data.find('\n', start))
        {
            const std::string_view piece = data.substr(start, end - start);
            start = end + 1;
            if (pending.empty())
            {
                visit(piece);
                continue;
            }
            pending.append(piece);
            visit(std::string_view(pending));
            pending.clear();
        }
        pending.append(data.substr(start));
    }
    if (!pending.empty())
    {
        visit(std::string_view(pending));
    }
    return true;
}

// The triggers a file declares, as far as a glance tells: the vector of triggers is
// made that large at once instead of growing through copies of itself.
bool countTriggerLines(vellumrun::file::ContentFile& file, std::size_t& count, std::string& error)
{
    count = 0;
    return forEachLine(file, error,
                       [&count](std::string_view line)
                       { count += line.find("InitNewTrigger") != std::string_view::npos; });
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
    // A file that is no script to read (a pipe, a device, too large) gives an empty script,
    // like a missing one.
    std::string error;
    std::optional<vellumrun::file::ContentFile> file = vellumrun::file::ContentFile::open(path, error);
    if (!file)
    {
        return new Script();
    }
    return parseScriptFile(*file, path, std::move(globalNameBase));
}

Script* parseScriptFile(vellumrun::file::ContentFile& file, const std::string& path,
                        std::string globalNameBase)
{
    auto script = std::make_unique<Script>();
    std::size_t triggers = 0;
    std::string error;
    bool whole = countTriggerLines(file, triggers, error) && file.rewind(error);
    if (whole)
    {
        script->triggers.reserve(triggers);
        ScriptBuilder builder(*script, std::move(globalNameBase));
        std::string line;
        std::string scratch;
        whole = forEachLine(file, error,
                            [&](std::string_view raw)
                            {
                                if (!cleanLine(raw, line) || line.empty())
                                {
                                    return;
                                }
                                std::vector<std::string> tokens = tokenize(line, scratch);
                                if (!tokens.empty())
                                {
                                    builder.HandleCommand(std::move(tokens), line);
                                }
                            });
        builder.CompleteRequiredCounts();
    }
    // A script cut where the reading stopped would run without the rest of its triggers.
    if (!whole)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, path << ": " << error);
        return new Script();
    }
    script->IndexTriggers();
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
