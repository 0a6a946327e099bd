/*
 * Tests an installer that copies external modules from a source folder into a working directory
 * and reports each module it skips on an error stream. The fixture creates both folders in a
 * temporary folder. install runs installAll with a stream that keeps every write separately, so
 * each message can be checked to arrive as one whole line. Table cases choose which modules are
 * already installed, missing from the source or unreadable. Other tests cover leftover partial
 * copies, links at partial names, non-regular files at module names, and a write cut off by a file
 * size limit.
 */
#include "ModuleFiles.h"

#include "plugin/DllInstaller.h"
#include "testing/HostFixture.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace
{

using namespace brasslift::testing;

// Indexes into MODULE_NAMES; 10 and 11 are the names with blanks around the hyphen.
struct InstallCase
{
    // Used as the test's name in the test list.
    const char* name;
    // Indexes of modules written into the working directory before installing.
    std::set<std::size_t> presentBefore;
    // Indexes of modules not written into the source folder at all.
    std::set<std::size_t> missingSources;
    // A folder stands where the module should be, so it cannot be read.
    std::set<std::size_t> unreadableSources;
};

// Keeps the test names readable in the test list.
void PrintTo(const InstallCase& installCase, std::ostream* out)
{
    *out << installCase.name;
}

// Every index from 0 to MODULE_NAMES.size() - 1, that is 0 to 27 for the 28 names.
std::set<std::size_t> allModules()
{
    std::set<std::size_t> indexes;
    for (std::size_t index = 0; index < MODULE_NAMES.size(); ++index)
    {
        indexes.insert(index);
    }
    return indexes;
}

// The complement of left within all indexes: allModulesBut({10, 11}) gives the 26 other indexes.
std::set<std::size_t> allModulesBut(std::set<std::size_t> left)
{
    std::set<std::size_t> indexes;
    for (std::size_t index : allModules())
    {
        if (!left.contains(index))
        {
            indexes.insert(index);
        }
    }
    return indexes;
}

// The modules named by the installer's messages, in the order of the messages.
std::vector<std::string> skippedModules(const std::string& errors)
{
    // A line counts only if it starts with this prefix and contains the closing quote before ":
    // cannot copy"; the name is the text between the two.
    const std::string prefix = "Skipped the external module \"";
    std::vector<std::string> names;
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);)
    {
        const auto end = line.find("\": cannot copy \"");
        if (line.rfind(prefix, 0) == 0 && end != std::string::npos)
        {
            names.push_back(line.substr(prefix.size(), end - prefix.size()));
        }
        else
        {
            // Any other line is kept with a marker, so a stray or malformed message makes the
            // comparison fail.
            names.push_back("unexpected line: " + line);
        }
    }
    return names;
}

// Keeps each piece a stream hands over, as standard error passes each on in a write of its
// own, which another process's writes to it may come between.
class WritesKept : public std::streambuf
{
public:
    // Each entry is one piece the stream handed over, in order.
    std::vector<std::string> writes;

protected:
    // This override is called for blocks of text; each block becomes one entry.
    std::streamsize xsputn(const char* text, std::streamsize count) override
    {
        writes.emplace_back(text, static_cast<std::size_t>(count));
        return count;
    }
    // A character sent on its own arrives here and becomes a one-character entry; end of file is
    // ignored.
    int_type overflow(int_type character) override
    {
        if (!traits_type::eq_int_type(character, traits_type::eof()))
        {
            writes.emplace_back(1, traits_type::to_char_type(character));
        }
        // Returning a value other than eof keeps the stream from going into a failed state.
        return traits_type::not_eof(character);
    }
};

class DllInstallerTest : public host::testing::HostFixture
{
protected:
    // Both folders exist before any test writes into them or runs the installer.
    DllInstallerTest()
        : mSource(temporaryFolder() / "externals"), mTarget(temporaryFolder() / "working directory")
    {
        std::filesystem::create_directories(mSource);
        std::filesystem::create_directories(mTarget);
    }

    // Writes every module into the source folder; module 0 is written empty.
    void writeAllSources()
    {
        for (std::size_t index = 0; index < MODULE_NAMES.size(); ++index)
        {
            writeFile(mSource / MODULE_NAMES[index], moduleContent(index));
        }
    }

    // What the installer told, each message checked to come as one whole line.
    std::string install()
    {
        WritesKept writes;
        std::ostream errors(&writes);
        // The installer writes its messages only to errors, and writes collects each piece.
        testplugin::DllInstaller(mSource, mTarget, errors).installAll();
        std::string told;
        for (const std::string& write : writes.writes)
        {
            // The only newline must be the last character. An empty write also passes, because
            // npos equals size() - 1 when size() is 0.
            EXPECT_EQ(write.find('\n'), write.size() - 1) << "not one whole line: " << write;
            told += write;
        }
        return told;
    }

    std::filesystem::path mSource;
    std::filesystem::path mTarget;
};

class DllInstallerCaseTest : public DllInstallerTest, public ::testing::WithParamInterface<InstallCase>
{
};

TEST_P(DllInstallerCaseTest, CopiesExactlyTheModulesThatAreMissing)
{
    const InstallCase& installCase = GetParam();
    std::map<std::size_t, FileStamp> stamps;
    for (std::size_t index = 0; index < MODULE_NAMES.size(); ++index)
    {
        const std::string& name = MODULE_NAMES[index];
        // A folder at the source name makes the module unreadable; missing sources are simply not
        // written.
        if (installCase.unreadableSources.contains(index))
        {
            std::filesystem::create_directory(mSource / name);
        }
        else if (!installCase.missingSources.contains(index))
        {
            writeFile(mSource / name, moduleContent(index));
        }
        if (installCase.presentBefore.contains(index))
        {
            writeFile(mTarget / name, "installed earlier: " + name);
            // The installed file is aged and then stamped, so any rewrite or replacement shows up
            // as a changed stamp.
            stamps[index] = ageAndStamp(mTarget / name);
        }
    }

    const std::string errors = install();

    std::set<std::string> expectedEntries;
    std::vector<std::string> expectedSkipped;
    for (std::size_t index = 0; index < MODULE_NAMES.size(); ++index)
    {
        const std::string& name = MODULE_NAMES[index];
        // Presence is checked first: a module already installed is neither copied nor reported,
        // even when its source is missing or unreadable.
        if (installCase.presentBefore.contains(index))
        {
            expectedEntries.insert(name);
            EXPECT_EQ(readFile(mTarget / name), "installed earlier: " + name);
            // The same inode and modification time mean the installer neither replaced nor rewrote
            // the file.
            EXPECT_EQ(stamp(mTarget / name), stamps[index]) << name << " was written";
        }
        else if (installCase.missingSources.contains(index) || installCase.unreadableSources.contains(index))
        {
            // Expected skips are collected in index order, which is the order the messages must
            // come in.
            expectedSkipped.push_back(name);
        }
        else
        {
            expectedEntries.insert(name);
            EXPECT_TRUE(readFile(mTarget / name) == moduleContent(index)) << name;
        }
    }
    // Nothing else: no empty stand-ins for skipped modules and no unfinished copies.
    EXPECT_EQ(folderEntries(mTarget), expectedEntries);
    // Every skipped module must be reported, in list order, with no other lines.
    EXPECT_EQ(skippedModules(errors), expectedSkipped);
}

// Each case's name field becomes the suffix of its test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, DllInstallerCaseTest,
    ::testing::Values(InstallCase{"AllPresent", allModules(), {}, {}}, InstallCase{"NonePresent", {}, {}, {}},
                      InstallCase{"SomeMissing", {0, 1, 5, 16, 20, 27}, {}, {}},
                      InstallCase{"OnlyTheNamesWithBlanksMissing", allModulesBut({10, 11}), {}, {}},
                      InstallCase{"PresentModulesNeedNoSource", {2, 7}, {2, 7}, {}},
                      InstallCase{"MissingSourceModules", {}, {3, 10}, {}},
                      InstallCase{"UnreadableSourceModule", {}, {}, {4}},
                      InstallCase{"AllSourcesMissingAreReportedInListOrder", {}, allModules(), {}}),
    [](const ::testing::TestParamInfo<InstallCase>& testInfo) { return std::string(testInfo.param.name); });

TEST_F(DllInstallerTest, UnfinishedCopyFromEarlierRunIsRedone)
{
    const std::string png = "CORE_RL_png_.dll";
    writeAllSources();
    // A leftover partial copy at the module's partial name stands in for an interrupted earlier
    // run.
    writeFile(mTarget / (png + testplugin::DllInstaller::PARTIAL_SUFFIX), "cut off");

    EXPECT_EQ(install(), "");

    // Index 20 is the png module, which ends up with its full content.
    EXPECT_TRUE(readFile(mTarget / png) == moduleContent(20));
    // The partial file is gone, and only the module names remain.
    EXPECT_EQ(folderEntries(mTarget), std::set<std::string>(MODULE_NAMES.begin(), MODULE_NAMES.end()));
}

TEST_F(DllInstallerTest, ALinkAtAPartialNameIsReplacedNotWrittenThrough)
{
    writeAllSources();
    const std::filesystem::path outside = temporaryFolder() / "outside";
    std::filesystem::create_directory(outside);
    writeFile(outside / "kept.txt", "keep me");
    const std::string suffix = testplugin::DllInstaller::PARTIAL_SUFFIX;
    // One link at a partial name points to an existing outside file and another to a file that
    // does not exist; writing through either would change the outside folder.
    std::filesystem::create_symlink(outside / "kept.txt", mTarget / ("CORE_RL_png_.dll" + suffix));
    std::filesystem::create_symlink(outside / "made.txt", mTarget / ("CORE_RL_zlib_.dll" + suffix));

    EXPECT_EQ(install(), "");

    // The outside file still holds its content, and no made.txt was created.
    EXPECT_EQ(readFile(outside / "kept.txt"), "keep me");
    EXPECT_EQ(folderEntries(outside), std::set<std::string>{"kept.txt"});
    for (std::size_t index = 0; index < MODULE_NAMES.size(); ++index)
    {
        const std::filesystem::path module = mTarget / MODULE_NAMES[index];
        // symlink_status does not follow links, so this requires a regular file at each name, not
        // a link to one.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(module))) << module;
        EXPECT_TRUE(readFile(module) == moduleContent(index)) << module;
    }
    EXPECT_EQ(folderEntries(mTarget), std::set<std::string>(MODULE_NAMES.begin(), MODULE_NAMES.end()));
}

// Ends the test process when an installation waits for ever, instead of the test run.
class HangGuard
{
public:
    // SIGALRM is raised after 20 seconds, and its default action ends the process; the destructor
    // cancels the alarm once the guarded code returns.
    HangGuard() { ::alarm(20); }
    HangGuard(const HangGuard&) = delete;
    HangGuard& operator=(const HangGuard&) = delete;
    ~HangGuard() { ::alarm(0); }
};

struct OccupiedNameCase
{
    const char* name;
    // Makes what stands at the module's name in the working directory.
    void (*occupy)(const std::filesystem::path& module, const std::filesystem::path& elsewhere);
    // Whether a regular file holding the module's content ends up at the name.
    bool moduleInstalled;
};

void PrintTo(const OccupiedNameCase& occupiedCase, std::ostream* out)
{
    *out << occupiedCase.name;
}

class DllInstallerOccupiedNameTest : public DllInstallerTest,
                                     public ::testing::WithParamInterface<OccupiedNameCase>
{
};

// Each case puts something other than a regular file at the png module's name, and the installer
// must report it as missing.
TEST_P(DllInstallerOccupiedNameTest, OnlyARegularFileCountsAsPresentAndNothingWaits)
{
    const std::string png = "CORE_RL_png_.dll";
    const std::filesystem::path module = mTarget / png;
    const std::filesystem::path elsewhere = temporaryFolder() / "elsewhere";
    std::filesystem::create_directory(elsewhere);
    writeAllSources();
    // occupy puts a fifo, a link to a fifo, or a folder at the module's name.
    GetParam().occupy(module, elsewhere);
    const std::set<std::string> elsewhereBefore = folderEntries(elsewhere);

    std::string errors;
    {
        // Opening a fifo can block until another process opens the other end, so the installation
        // runs under the alarm.
        const HangGuard guard;
        errors = install();
    }

    // Appended piece by piece: GCC 12 warns wrongly about "literal" + a temporary string.
    std::string expected = "\"";
    expected +=
        module.string() + "\" is not a regular file; the external module \"" + png + "\" counts as missing\n";
    // Only the folder case stays in place, so the copy fails with "Is a directory" and a skip line
    // follows.
    if (!GetParam().moduleInstalled)
    {
        expected += "Skipped the external module \"" + png + "\": cannot copy \"" + (mSource / png).string() +
                    "\" to \"" + module.string() + "\": Is a directory\n";
    }
    EXPECT_EQ(errors, expected);
    // A link to a fifo counts as occupied too, because symlink_status looks at the link itself.
    EXPECT_EQ(std::filesystem::is_regular_file(std::filesystem::symlink_status(module)),
              GetParam().moduleInstalled);
    if (GetParam().moduleInstalled)
    {
        EXPECT_TRUE(readFile(module) == moduleContent(20));
    }
    // The pipe the link pointed to is left in place, so the link was replaced rather than
    // followed.
    EXPECT_EQ(folderEntries(elsewhere), elsewhereBefore);
    // The folder case keeps its folder under the module's name, so the entry names are the same in
    // all three cases.
    EXPECT_EQ(folderEntries(mTarget), std::set<std::string>(MODULE_NAMES.begin(), MODULE_NAMES.end()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DllInstallerOccupiedNameTest,
    ::testing::Values(OccupiedNameCase{"Fifo",
                                       [](const std::filesystem::path& module, const std::filesystem::path&)
                                       { ASSERT_EQ(::mkfifo(module.c_str(), 0644), 0); },
                                       true},
                      OccupiedNameCase{
                          "LinkToAFifo",
                          [](const std::filesystem::path& module, const std::filesystem::path& elsewhere)
                          {
                              ASSERT_EQ(::mkfifo((elsewhere / "pipe").c_str(), 0644), 0);
                              std::filesystem::create_symlink(elsewhere / "pipe", module);
                          },
                          true},
                      OccupiedNameCase{"Folder",
                                       [](const std::filesystem::path& module, const std::filesystem::path&)
                                       {
                                           std::filesystem::create_directory(module);
                                           writeFile(module / "inside.txt", "inside");
                                       },
                                       false}),
    [](const ::testing::TestParamInfo<OccupiedNameCase>& testInfo)
    { return std::string(testInfo.param.name); });

// Files in this process may grow to a few kilobytes; a longer write fails with EFBIG
// instead of ending the process.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &mPrevious);
        // SIGXFSZ is ignored so that a write past the limit fails with EFBIG instead of ending the
        // process.
        mPreviousHandler = ::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit is lowered; the hard limit stays as it was, so the previous soft
        // limit can be restored.
        const rlimit limit{bytes, mPrevious.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    // The limit is restored before the handler, so no write can meet the lowered limit once the
    // default handler is back.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &mPrevious);
        ::signal(SIGXFSZ, mPreviousHandler);
    }

private:
    rlimit mPrevious{};
    sighandler_t mPreviousHandler = SIG_DFL;
};

TEST_F(DllInstallerTest, AFailedWriteIsReportedWithItsReasonAndLeavesNoPartialFile)
{
    // Module content is index * 1021 bytes plus 3, so indexes 0 to 8 (at most 8171 bytes) fit, and
    // from index 9 (9192 bytes) every module fails.
    constexpr rlim_t LIMIT = 8192;
    writeAllSources();

    std::string errors;
    {
        const FileSizeLimit limit(LIMIT);
        errors = install();
    }

    std::string expected;
    std::set<std::string> installed;
    for (std::size_t index = 0; index < MODULE_NAMES.size(); ++index)
    {
        const std::string& name = MODULE_NAMES[index];
        if (moduleContent(index).size() <= LIMIT)
        {
            installed.insert(name);
            EXPECT_TRUE(readFile(mTarget / name) == moduleContent(index)) << name;
        }
        else
        {
            // The failing path is the partial name, which shows that the copy goes to the partial
            // name first.
            expected += "Skipped the external module \"" + name + "\": cannot copy \"" +
                        (mSource / name).string() + "\" to \"" + (mTarget / name).string() +
                        testplugin::DllInstaller::PARTIAL_SUFFIX + "\": File too large\n";
        }
    }
    // Makes sure the limit actually stopped at least one module.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(errors, expected);
    // No partial file is left behind for any module that failed.
    EXPECT_EQ(folderEntries(mTarget), installed);
}

} // namespace
