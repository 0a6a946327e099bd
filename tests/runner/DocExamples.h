#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace runner_tests
{

// The example mods of a markdown document. An example starts at `<!-- example: NAME -->`; after it
// each of these comments names the fenced block that follows it:
//   <!-- file: PATH -->      the file at PATH, relative to the folder the commands run in
//   <!-- append: PATH -->    text added at the end of that file
//   <!-- run -->             shell commands that play the files written so far
//   <!-- output -->          lines the last run printed, in any order
//   <!-- output in order --> lines the last run printed, in this order
//   <!-- absent -->          lines the last run did not print
// An expected line is found within an output line; `...` in it stands for any text.
struct ExampleBlock
{
    enum class Kind
    {
        File,
        Append,
        Run,
        Output,
        OutputInOrder,
        Absent
    };
    Kind kind;
    std::string path;
    std::string text;
    int line;
};

struct DocExample
{
    std::string name;
    std::vector<ExampleBlock> blocks;
};

struct DocExamples
{
    std::vector<DocExample> examples;
    // Markers the reading could not use, each with its line.
    std::vector<std::string> problems;
};

DocExamples readDocExamples(const std::filesystem::path& document);

// Whether an expected line (with `...` for any text) stands within this output line.
bool lineMatches(const std::string& outputLine, const std::string& expected);

inline void PrintTo(const DocExample& example, std::ostream* out)
{
    *out << example.name;
}

} // namespace runner_tests
