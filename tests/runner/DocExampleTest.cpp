/*
 * Checks that the example mods in the docs play as the docs say. allExamples reads every example
 * of each listed document and hands them to a parameterised suite. Each example's blocks are taken
 * in order against a fresh "repository" folder: file and append blocks write files there, and a
 * run block rewrites its commands for this build and runs them under bash. Each output block is
 * then checked against the latest run's output through outputHolds and lineMatches. The plain
 * tests check that the docs' markers all read, and how matching and rewriting behave.
 */
#include "runner/DocExamples.h"
#include "runner/ShellCommand.h"
#include "testing/HostFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The example mods of the docs, played as a reader would play them: their files written into an
// empty folder, their commands run there, and the lines the docs quote looked for in the output.
namespace
{

using runner_tests::DocExample;
using runner_tests::ExampleBlock;

// Found from the fixtures folder the build passes in; the `..` parts stay in the path.
const std::filesystem::path DOCS = VELLUMRUN_FIXTURES_DIR "/../../docs";
const char* const DOCUMENTS[] = {"headless-host.md", "scripting.md"};

std::vector<DocExample> allExamples()
{
    std::vector<DocExample> all;
    for (const char* document : DOCUMENTS)
    {
        // Reading problems are not looked at here; EveryMarkerOfTheDocsIsFollowedByItsBlock
        // reports them.
        for (DocExample& example : runner_tests::readDocExamples(DOCS / document).examples)
        {
            // gtest takes only letters, digits and underscores in a parameter's name, so an
            // example `basic` of headless-host.md becomes headless_host_basic.
            std::string stem = std::filesystem::path(document).stem().string();
            std::replace(stem.begin(), stem.end(), '-', '_');
            example.name = stem + "_" + example.name;
            all.push_back(std::move(example));
        }
    }
    return all;
}

// The commands as the docs write them, run from the repository's root after the programs are built,
// with the programs of this build and the docs' folders under /tmp moved into the test's folder.
// One pass over the text: what was put in is never searched again, so a build under /tmp/ stays
// where it is.
std::string commandsOfBuild(const std::string& commands, const std::string& hostBinary,
                            const std::string& pluginDir, const std::filesystem::path& folder)
{
    // The two build paths start differently, so at most one replacement fits at a place. With
    // folder "/t", "/tmp/mods" becomes "/t/tmp/mods".
    const std::pair<std::string, std::string> replacements[] = {
        {"build-release/bin/vellumrun-host", hostBinary},
        {"build-release/lib", pluginDir},
        {"/tmp/", (folder / "tmp").string() + "/"}};
    std::string result;
    for (std::size_t at = 0; at < commands.size();)
    {
        // A word starts after a space, tab, newline, quote or '=', so
        // `--plugins=build-release/lib` is rewritten but `./build-release/lib` and `x/tmp/a` are
        // not.
        const bool startsWord =
            at == 0 || std::string(" \t\n\"'=").find(commands[at - 1]) != std::string::npos;
        const auto replaced = std::find_if(
            std::begin(replacements), std::end(replacements),
            [&](const auto& replacement)
            { return startsWord && commands.compare(at, replacement.first.size(), replacement.first) == 0; });
        // The scan jumps past the replaced text and never looks at what was put in, so a host
        // binary under /tmp/ is not moved again.
        if (replaced != std::end(replacements))
        {
            result += replaced->second;
            at += replaced->first.size();
        }
        else
        {
            result += commands[at++];
        }
    }
    return result;
}

std::string commandsOfThisBuild(const std::string& commands, const std::filesystem::path& folder)
{
    return commandsOfBuild(commands, VELLUMRUN_HOST_BINARY, VELLUMRUN_PLUGIN_DIR, folder);
}

// A final newline adds no empty line: "a\nb\n" gives two lines, and "" gives none.
std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
    {
        lines.push_back(line);
    }
    return lines;
}

// Whether each expected line stands in the output (after the one before it, when in order) or,
// for absent lines, nowhere.
::testing::AssertionResult outputHolds(const ExampleBlock& block, const std::string& output)
{
    const std::vector<std::string> printed = linesOf(output);
    std::size_t from = 0;
    for (const std::string& expected : linesOf(block.text))
    {
        // An empty expected line would match every output line, since lineMatches finds an empty
        // piece anywhere, so it is skipped.
        if (expected.empty())
        {
            continue;
        }
        // Only an in-order block searches on from just after the previous match. Output and absent
        // blocks search the whole output for each line.
        std::size_t at = block.kind == ExampleBlock::Kind::OutputInOrder ? from : 0;
        while (at < printed.size() && !runner_tests::lineMatches(printed[at], expected))
        {
            ++at;
        }
        const bool found = at < printed.size();
        // Failure is a line found in an absent block, or a line not found in the other kinds.
        if (found == (block.kind == ExampleBlock::Kind::Absent))
        {
            return ::testing::AssertionFailure()
                   << "line " << block.line << ": " << expected
                   << (found                                      ? "\nis printed:\n"
                       : block.kind == ExampleBlock::Kind::Output ? "\nis not printed:\n"
                                                                  : "\nis not printed in order:\n")
                   << output;
        }
        // For an absent line that is not found, `from` passes the end, but `from` is only read in
        // in-order blocks, where every line has been found.
        from = at + 1;
    }
    return ::testing::AssertionSuccess();
}

class DocExampleTest : public host::testing::HostFixture, public ::testing::WithParamInterface<DocExample>
{
};

TEST_P(DocExampleTest, PlaysAsTheDocsSay)
{
    // The commands run here, as if from the repository's root, so block paths are relative to it.
    const std::filesystem::path root = temporaryFolder() / "repository";
    std::filesystem::create_directories(root);
    // Exit code -1 and empty output until a run block replaces them; `ran` keeps output blocks
    // from being checked against this.
    runner_tests::RunResult last{-1, {}};
    bool ran = false;
    for (const ExampleBlock& block : GetParam().blocks)
    {
        SCOPED_TRACE("line " + std::to_string(block.line));
        switch (block.kind)
        {
        case ExampleBlock::Kind::File:
        case ExampleBlock::Kind::Append:
        {
            const std::filesystem::path path = root / block.path;
            std::filesystem::create_directories(path.parent_path());
            // Blocks are written in the document's order, so an append adds to the file as the
            // blocks before it left it.
            std::ofstream(path, block.kind == ExampleBlock::Kind::Append ? std::ios::app : std::ios::trunc)
                << block.text;
            break;
        }
        case ExampleBlock::Kind::Run:
        {
            // Rewritten for each run block; bash -e stops the script at the first command that
            // fails.
            const std::filesystem::path script = temporaryFolder() / "commands.sh";
            std::ofstream(script) << commandsOfThisBuild(block.text, root);
            // A session that hangs fails the test rather than holding it for ever.
            last = runner_tests::runShellCommand(
                "cd '" + root.string() + "' && exec timeout -k 5 100 bash -e '" + script.string() + "'");
            // timeout sends its signal after 100 seconds and KILL 5 seconds later, and exits
            // non-zero, so a hung session stops the example here with what it printed.
            ASSERT_EQ(last.exitCode, 0) << last.output;
            ran = true;
            break;
        }
        // The output kinds: Output, OutputInOrder and Absent.
        default:
            ASSERT_TRUE(ran) << "line " << block.line << ": no commands ran before this output";
            EXPECT_TRUE(outputHolds(block, last.output));
        }
    }
    // An example made only of files and output blocks fails here.
    EXPECT_TRUE(ran) << "the example runs nothing";
}

INSTANTIATE_TEST_SUITE_P(Docs, DocExampleTest, ::testing::ValuesIn(allExamples()),
                         [](const ::testing::TestParamInfo<DocExample>& example)
                         { return example.param.name; });

// Reads each document again, this time for its problems, each added as its own failure.
TEST(DocExamples, EveryMarkerOfTheDocsIsFollowedByItsBlock)
{
    for (const char* document : DOCUMENTS)
    {
        const runner_tests::DocExamples read = runner_tests::readDocExamples(DOCS / document);
        for (const std::string& problem : read.problems)
        {
            ADD_FAILURE() << problem;
        }
        EXPECT_FALSE(read.examples.empty()) << document << " has no example";
    }
}

// "a...b" does not match "b then a", because the pieces must come in order. "a..." matches "a",
// because the empty piece after the dots is found at the end.
TEST(DocExamples, AnExpectedLineStandsWithinAnOutputLineWithDotsForAnyText)
{
    const struct
    {
        const char* output;
        const char* expected;
        bool matches;
    } cases[] = {
        {"[P0] [HINT] Welcome", "[HINT] Welcome", true},
        {"[P0] [MPLOG] Player2.txt: [14:05:09]: hello", "[MPLOG] Player2.txt: [...]: hello", true},
        {"[P0] [MPLOG] Player2.txt: [14:05:09]: hello", "[MPLOG] Player1.txt: [...]: hello", false},
        {"b then a", "a...b", false},
        {"a", "a...", true},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(runner_tests::lineMatches(testCase.output, testCase.expected), testCase.matches)
            << testCase.output << " / " << testCase.expected;
    }
}

// The third case keeps both paths, as 'x' and '/' do not start a word.
TEST(DocExamples, CommandsRunThisBuildAndMoveOnlyTheDocsFoldersUnderTmp)
{
    const struct
    {
        const char* hostBinary;
        const char* pluginDir;
        const char* commands;
        const char* expected;
    } cases[] = {
        {"/home/a/build-test/bin/vellumrun-host", "/home/a/build-test/lib",
         "build-release/bin/vellumrun-host --plugins build-release/lib --mods /tmp/mods",
         "/home/a/build-test/bin/vellumrun-host --plugins /home/a/build-test/lib --mods /t/tmp/mods"},
        // A clone under /tmp/ keeps its build where it is.
        {"/tmp/x/build-test/bin/vellumrun-host", "/tmp/x/build-test/lib",
         "build-release/bin/vellumrun-host --plugins=build-release/lib --workdir /tmp/play",
         "/tmp/x/build-test/bin/vellumrun-host --plugins=/tmp/x/build-test/lib --workdir /t/tmp/play"},
        // Only at the start of a word.
        {"/h", "/l", "cat x/tmp/a ./build-release/lib", "cat x/tmp/a ./build-release/lib"},
    };
    for (const auto& testCase : cases)
    {
        EXPECT_EQ(commandsOfBuild(testCase.commands, testCase.hostBinary, testCase.pluginDir, "/t"),
                  testCase.expected);
    }
}

} // namespace
