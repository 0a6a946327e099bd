#include "ModuleFiles.h"

#include "plugin/DllInstaller.h"
#include "testing/HostFixture.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using namespace brasslift::testing;

// Indexes into MODULE_NAMES; 10 and 11 are the names with blanks around the hyphen.
struct InstallCase
{
    const char* name;
    std::set<std::size_t> presentBefore;
    std::set<std::size_t> missingSources;
    // A folder stands where the module should be, so it cannot be read.
    std::set<std::size_t> unreadableSources;
};

// Keeps the test names readable in the test list.
void PrintTo(const InstallCase& installCase, std::ostream* out)
{
    *out << installCase.name;
}

std::set<std::size_t> allModules()
{
    std::set<std::size_t> indexes;
    for (std::size_t index = 0; index < MODULE_NAMES.size(); ++index)
    {
        indexes.insert(index);
    }
    return indexes;
}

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
            names.push_back("unexpected line: " + line);
        }
    }
    return names;
}

class DllInstallerTest : public host::testing::HostFixture
{
protected:
    DllInstallerTest()
        : mSource(temporaryFolder() / "externals"), mTarget(temporaryFolder() / "working directory")
    {
        std::filesystem::create_directories(mSource);
        std::filesystem::create_directories(mTarget);
    }

    std::string install()
    {
        std::ostringstream errors;
        testplugin::DllInstaller(mSource, mTarget, errors).installAll();
        return errors.str();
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
            stamps[index] = ageAndStamp(mTarget / name);
        }
    }

    const std::string errors = install();

    std::set<std::string> expectedEntries;
    std::vector<std::string> expectedSkipped;
    for (std::size_t index = 0; index < MODULE_NAMES.size(); ++index)
    {
        const std::string& name = MODULE_NAMES[index];
        if (installCase.presentBefore.contains(index))
        {
            expectedEntries.insert(name);
            EXPECT_EQ(readFile(mTarget / name), "installed earlier: " + name);
            EXPECT_EQ(stamp(mTarget / name), stamps[index]) << name << " was written";
        }
        else if (installCase.missingSources.contains(index) || installCase.unreadableSources.contains(index))
        {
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
    EXPECT_EQ(skippedModules(errors), expectedSkipped);
}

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
    for (std::size_t index = 0; index < MODULE_NAMES.size(); ++index)
    {
        writeFile(mSource / MODULE_NAMES[index], moduleContent(index));
    }
    writeFile(mTarget / (png + testplugin::DllInstaller::PARTIAL_SUFFIX), "cut off");

    EXPECT_EQ(install(), "");

    EXPECT_TRUE(readFile(mTarget / png) == moduleContent(20));
    EXPECT_EQ(folderEntries(mTarget), std::set<std::string>(MODULE_NAMES.begin(), MODULE_NAMES.end()));
}

} // namespace
