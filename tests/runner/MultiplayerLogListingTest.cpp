#include "runner/MultiplayerLogListing.h"

#include "testing/HostFixture.h"
#include "testing/NonRegularFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// The listing reads its files line by line through a bounded buffer: a line longer than the
// bound is split into pieces of the bound, and no byte is lost or added at the seams.
namespace
{

using host::runner::MAX_LISTED_LINE_BYTES;
using Listed = std::vector<std::pair<std::string, std::string>>;

class MultiplayerLogListingTest : public host::testing::HostFixture
{
protected:
    // What listing the folder "vellumrun" of the temporary folder hands over, and refuses.
    Listed list(std::vector<std::string>& unlisted)
    {
        Listed listed;
        host::runner::listMultiplayerLogFiles(
            (temporaryFolder() / "vellumrun").string(),
            [&](const std::string& file, std::string_view line) { listed.emplace_back(file, line); },
            [&](const std::string& path, const std::string& reason)
            { unlisted.push_back(std::filesystem::path(path).filename().string() + ": " + reason); });
        return listed;
    }
};

TEST_F(MultiplayerLogListingTest, ALongLineIsSplitIntoPiecesOfTheBound)
{
    const std::size_t bound = MAX_LISTED_LINE_BYTES;
    struct Case
    {
        const char* name;
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string full(bound, 'a');
    const Case cases[] = {
        {"lines, an empty one, the last without a newline", "one\n\ntwo\nlast", {"one", "", "two", "last"}},
        {"a line of exactly the bound", full + "\nnext\n", {full, "next"}},
        {"one byte more", full + "b\n", {full, "b"}},
        {"twice the bound and one", full + full + "c", {full, full, "c"}},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.name);
        std::filesystem::remove_all(temporaryFolder() / "vellumrun");
        std::filesystem::create_directories(temporaryFolder() / "vellumrun");
        std::ofstream(temporaryFolder() / "vellumrun" / "Player1.txt") << testCase.text;
        std::vector<std::string> unlisted;
        Listed expected;
        for (const std::string& line : testCase.lines)
        {
            expected.emplace_back("Player1.txt", line);
        }
        EXPECT_TRUE(list(unlisted) == expected);
        EXPECT_TRUE(unlisted.empty());
    }
}

// Only text files are listed, in name order; a folder of such a name holds no lines, and the
// folder itself is not taken through a link.
TEST_F(MultiplayerLogListingTest, TextFilesInNameOrderAndTheFolderNotThroughALink)
{
    const std::filesystem::path folder = temporaryFolder() / "vellumrun";
    std::filesystem::create_directories(folder / "Folder.txt");
    std::ofstream(folder / "Player2.txt") << "second\n";
    std::ofstream(folder / "Player Mixed.txt") << "mixed\n";
    std::ofstream(folder / "notes.md") << "not a log\n";
    std::vector<std::string> unlisted;
    EXPECT_TRUE(list(unlisted) == (Listed{{"Player Mixed.txt", "mixed"}, {"Player2.txt", "second"}}));
    EXPECT_TRUE(unlisted.empty());

    std::filesystem::rename(folder, temporaryFolder() / "elsewhere");
    std::filesystem::create_directory_symlink(temporaryFolder() / "elsewhere", folder);
    EXPECT_TRUE(list(unlisted).empty());
    EXPECT_EQ(unlisted, std::vector<std::string>{"vellumrun: not a folder"});
}

// A file's name is chosen by whoever wrote the folder: printed within a line, it can neither end
// that line nor start one of its own, and each printed name stands for one name only.
TEST_F(MultiplayerLogListingTest, NamesAreHandedOverWithTheirControlCharactersEscaped)
{
    const std::filesystem::path folder = temporaryFolder() / "vellumrun";
    std::filesystem::create_directories(folder);
    const std::pair<std::string, std::string> names[] = {
        {"Player1.txt", "Player1.txt"},
        {"back\\n slash.txt", "back\\\\n slash.txt"},
        {"bell\a tab\t delete\x7f.txt", "bell\\x07 tab\\x09 delete\\x7F.txt"},
        {"x\n[HINT] forged hint.txt", "x\\n[HINT] forged hint.txt"},
    };
    Listed expected;
    for (const auto& [name, printed] : names)
    {
        std::ofstream(folder / name) << "one line\n";
        expected.emplace_back(printed, "one line");
    }
    host::testing::makeSpecialFile(folder / "pipe\r\n[HINT] forged.txt",
                                   host::testing::SpecialFile::NAMED_PIPE);
    std::vector<std::string> unlisted;
    EXPECT_EQ(list(unlisted), expected);
    EXPECT_EQ(unlisted, std::vector<std::string>{"pipe\\x0D\\n[HINT] forged.txt: not a regular file"});
}

} // namespace
