#include "FuzzEntries.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>

// libFuzzer reads its seeds and writes what it finds by paths relative to the folder it
// started in, so a target that keeps its game from input to input must hand that folder back
// after each input.
namespace
{

using Entry = void (*)(const std::uint8_t*, std::size_t);

struct Target
{
    const char* name;
    Entry entry;
};

// Names the target in test output, not the bytes of the structure.
void PrintTo(const Target& target, std::ostream* stream)
{
    *stream << target.name;
}

class WorkingFolderTest : public ::testing::TestWithParam<Target>
{
};

TEST_P(WorkingFolderTest, IsTheCallersAgainAfterEachInput)
{
    const std::filesystem::path before = std::filesystem::current_path();
    const std::uint8_t input[] = {0, 1, 2, 3};
    for (int round = 0; round < 2; ++round)
    {
        GetParam().entry(input, sizeof(input));
        EXPECT_EQ(std::filesystem::current_path(), before) << "after input " << round + 1;
    }
}

std::string caseName(const ::testing::TestParamInfo<Target>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Fuzz, WorkingFolderTest,
                         ::testing::Values(Target{"game", fuzz::game},
                                           Target{"script_message", fuzz::scriptMessage},
                                           Target{"log_message", fuzz::logMessage},
                                           Target{"data_cache", fuzz::dataCacheUpdate}),
                         caseName);

} // namespace
