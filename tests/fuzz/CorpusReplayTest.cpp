/*
 * Gathers every file under the corpus and reproducer folders of each fuzz target and turns each
 * one into a case of a parameterized test, which feeds the file's bytes to that target's entry
 * function. Discovery runs once, when the suite is instantiated. Files are sorted within each
 * folder so cases keep a stable order, and a missing folder adds no cases. Each case's name is
 * built from the folder, the target and the file name.
 */
#include "FuzzEntries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

// Every seed of the fuzz corpus and every reproducer of a past finding runs through
// its target's entry point, each in a process of its own: a regression fails here
// without running the fuzzer.
namespace
{

namespace fs = std::filesystem;

using Entry = void (*)(const std::uint8_t*, std::size_t);

// Pairs a target's subfolder name with the function that takes its input.
struct Target
{
    const char* name;
    Entry entry;
};

constexpr Target TARGETS[] = {{"script_file", fuzz::scriptFile},
                              {"command_line", fuzz::commandLine},
                              {"map_script_json", fuzz::mapScriptJson},
                              {"host_json", fuzz::hostJson},
                              {"game", fuzz::game},
                              {"scene", fuzz::scene},
                              {"script_message", fuzz::scriptMessage},
                              {"log_message", fuzz::logMessage},
                              {"data_cache", fuzz::dataCacheUpdate}};

// One file to replay, carrying its target's name and entry so the case needs nothing else.
struct Input
{
    std::string target;
    Entry entry;
    fs::path file;
};

std::vector<Input> inputs()
{
    std::vector<Input> found;
    for (const char* folder : {"corpus", "reproducers"})
    {
        for (const Target& target : TARGETS)
        {
            const fs::path directory = fs::path(VELLUMRUN_FUZZ_DIR) / folder / target.name;
            std::vector<fs::path> files;
            // A missing or unreadable directory sets this code and leaves the iterator at its end,
            // so that target contributes no files.
            std::error_code ignored;
            for (const fs::directory_entry& entry : fs::directory_iterator(directory, ignored))
            {
                files.push_back(entry.path());
            }
            // Directory order is unspecified, so sorting keeps case order and names the same from
            // run to run.
            std::sort(files.begin(), files.end());
            for (const fs::path& file : files)
            {
                found.push_back({target.name, target.entry, file});
            }
        }
    }
    return found;
}

// Names the file in test output, not the bytes of the structure.
void PrintTo(const Input& input, std::ostream* stream)
{
    *stream << input.file.string();
}

class CorpusReplayTest : public ::testing::TestWithParam<Input>
{
};

TEST_P(CorpusReplayTest, RunsThroughItsTarget)
{
    std::ifstream stream(GetParam().file, std::ios::binary);
    ASSERT_TRUE(stream) << GetParam().file;
    // Reads the whole file as raw bytes; an empty file passes a size of zero.
    const std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    GetParam().entry(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

std::string caseName(const ::testing::TestParamInfo<Input>& info)
{
    // For corpus/script_file/seed.1 the name is corpus_script_file_seed_1: the grandparent folder,
    // the target and the file name, with every character that is not a letter or digit turned into
    // an underscore, as test names need.
    std::string name = info.param.file.parent_path().parent_path().filename().string() + "_" +
                       info.param.target + "_" + info.param.file.filename().string();
    std::replace_if(
        name.begin(), name.end(), [](unsigned char character) { return std::isalnum(character) == 0; }, '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplayTest, ::testing::ValuesIn(inputs()), caseName);

} // namespace
