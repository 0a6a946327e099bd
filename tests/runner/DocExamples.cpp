/*
 * Reads the example markers of a markdown document, and matches expected lines against output.
 * readDocExamples goes over the lines once. markerOf tells a marker comment from other lines, and
 * each block marker takes the next fenced block into the last example begun. A marker that cannot
 * be used is kept as a problem with its line, and reading goes on; only an unclosed fence ends the
 * reading. lineMatches looks for the parts of an expected line between its `...`, one after
 * another within one output line.
 */
#include "runner/DocExamples.h"

#include <fstream>
#include <optional>
#include <utility>

namespace runner_tests
{
namespace
{

std::string trimmed(const std::string& text)
{
    // Carriage returns are stripped too, so a document with CRLF line ends reads as one with LF. A
    // line of only blanks gives "".
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
    {
        return {};
    }
    // " ab " has first 1 and last 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Words are compared whole, so "output in order" never reads as "output".
const std::pair<const char*, ExampleBlock::Kind> BLOCK_MARKERS[] = {
    {"file", ExampleBlock::Kind::File},
    {"append", ExampleBlock::Kind::Append},
    {"run", ExampleBlock::Kind::Run},
    {"output", ExampleBlock::Kind::Output},
    {"output in order", ExampleBlock::Kind::OutputInOrder},
    {"absent", ExampleBlock::Kind::Absent}};

// A line `<!-- example: NAME -->` or one of the block markers; a block marker has its kind.
struct Marker
{
    std::string word;
    std::string argument;
    std::optional<ExampleBlock::Kind> kind;
};

// The marker a line is, when it is one of ours.
std::optional<Marker> markerOf(const std::string& line)
{
    const std::string text = trimmed(line);
    if (!text.starts_with("<!-- ") || !text.ends_with(" -->"))
    {
        return std::nullopt;
    }
    // Drops the 5 characters of "<!-- " and the 4 of " -->".
    const std::string inside = trimmed(text.substr(5, text.size() - 9));
    // "file: mods/a.lua" gives word "file" and argument "mods/a.lua". With no colon the whole text
    // is the word, and the argument is empty.
    const std::size_t colon = inside.find(':');
    Marker marker{trimmed(inside.substr(0, colon)),
                  colon == std::string::npos ? std::string() : trimmed(inside.substr(colon + 1)),
                  std::nullopt};
    for (const auto& [word, kind] : BLOCK_MARKERS)
    {
        if (marker.word == word)
        {
            marker.kind = kind;
        }
    }
    // Any other comment in the document is ordinary text.
    if (!marker.kind && marker.word != "example")
    {
        return std::nullopt;
    }
    return marker;
}

} // namespace

DocExamples readDocExamples(const std::filesystem::path& document)
{
    DocExamples read;
    std::ifstream file(document);
    if (!file)
    {
        read.problems.push_back(document.string() + ": cannot be read");
        return read;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
    {
        lines.push_back(line);
    }
    const std::string name = document.filename().string();
    const auto problem = [&](std::size_t index, const std::string& text)
    { read.problems.push_back(name + ":" + std::to_string(index + 1) + ": " + text); };

    for (std::size_t index = 0; index < lines.size(); ++index)
    {
        const std::optional<Marker> marker = markerOf(lines[index]);
        if (!marker)
        {
            continue;
        }
        if (!marker->kind)
        {
            // An example marker starts a new example, named by its argument, that the following
            // blocks join.
            read.examples.push_back({marker->argument, {}});
            continue;
        }
        if (read.examples.empty())
        {
            problem(index, "a block before the first example");
            continue;
        }
        const ExampleBlock::Kind kind = *marker->kind;
        const bool namesFile = kind == ExampleBlock::Kind::File || kind == ExampleBlock::Kind::Append;
        // File and append need a path, and the other kinds must have no argument: equal flags mean
        // one of these rules is broken.
        if (namesFile == marker->argument.empty())
        {
            problem(index, namesFile ? "the marker names no file" : "the marker takes no argument");
            continue;
        }
        // Blank lines may stand between a marker and its fence.
        std::size_t fence = index + 1;
        while (fence < lines.size() && trimmed(lines[fence]).empty())
        {
            ++fence;
        }
        // The fence must start the line, and anything after the backticks is ignored.
        if (fence == lines.size() || !lines[fence].starts_with("```"))
        {
            problem(index, "the marker is not followed by a fenced block");
            continue;
        }
        // The marker's line counted from 1, as problems and test traces print it.
        ExampleBlock block{kind, marker->argument, {}, static_cast<int>(index + 1)};
        std::size_t end = fence + 1;
        for (; end < lines.size() && !lines[end].starts_with("```"); ++end)
        {
            // Each line of the block keeps a newline, and neither fence line is taken.
            block.text += lines[end] + "\n";
        }
        if (end == lines.size())
        {
            problem(index, "the fenced block is not closed");
            // With no closing fence the rest of the document is block text, so reading stops.
            break;
        }
        read.examples.back().blocks.push_back(std::move(block));
        // The loop's ++index steps past the closing fence, so lines inside a block are never taken
        // as markers.
        index = end;
    }
    return read;
}

// "[MPLOG] Player2.txt: [...]: hello" splits into "[MPLOG] Player2.txt: [" and "]: hello", and the
// second is searched for only after the end of the first.
bool lineMatches(const std::string& outputLine, const std::string& expected)
{
    std::size_t position = 0;
    // `<=` lets a trailing "..." leave an empty last piece, which is found at once.
    for (std::size_t start = 0; start <= expected.size();)
    {
        const std::size_t dots = expected.find("...", start);
        const std::string piece =
            expected.substr(start, dots == std::string::npos ? std::string::npos : dots - start);
        position = outputLine.find(piece, position);
        if (position == std::string::npos)
        {
            return false;
        }
        position += piece.size();
        if (dots == std::string::npos)
        {
            break;
        }
        start = dots + 3;
    }
    return true;
}

} // namespace runner_tests
