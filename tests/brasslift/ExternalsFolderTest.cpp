/*
 * Tests that the externals folder is looked up beside the library path from an own-module lookup,
 * and beside the running executable when the lookup gives a result of 0, in which case the
 * lookup's message goes to the error stream. Each case supplies its own lookup function. A final
 * test calls the real lookup and expects the library this code is loaded from.
 */
#include "plugin/ExternalsFolder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{

using testplugin::OwnModuleFile;

struct LookupCase
{
    const char* name;
    // Returns the path and result that the lookup reports.
    testplugin::OwnModuleFileLookup lookup;
    // Empty: "externals" beside the executable.
    std::filesystem::path expectedFolder;
    // The exact text expected on the error stream.
    std::string expectedErrors;
};

// Keeps the test names readable in the test list.
void PrintTo(const LookupCase& lookupCase, std::ostream* out)
{
    *out << lookupCase.name;
}

std::filesystem::path executableFolder()
{
    // On Linux, /proc/self/exe is a link to the running executable.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

class ExternalsFolderTest : public ::testing::TestWithParam<LookupCase>
{
};

TEST_P(ExternalsFolderTest, IsBesideTheLibraryOrElseBesideTheExecutable)
{
    const LookupCase& lookupCase = GetParam();
    std::ostringstream errors;

    const auto folder = testplugin::findExternalsFolder(lookupCase.lookup, errors);

    // An empty expectation selects the fallback beside the executable.
    const std::filesystem::path expected =
        lookupCase.expectedFolder.empty() ? executableFolder() / "externals" : lookupCase.expectedFolder;
    ASSERT_TRUE(folder.has_value());
    EXPECT_EQ(folder->string(), expected.string());
    EXPECT_EQ(errors.str(), lookupCase.expectedErrors);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExternalsFolderTest,
    ::testing::Values(LookupCase{"LibraryFound",
                                 [] {
                                     return OwnModuleFile{"/opt/game/mods/x64/libbrasslift.so", 1};
                                 },
                                 "/opt/game/mods/x64/externals", ""},
                      LookupCase{"RelativeLibraryPath",
                                 [] {
                                     // A relative library path stays relative: only "externals"
                                     // replaces the file name.
                                     return OwnModuleFile{"plugins/libbrasslift.so", 1};
                                 },
                                 "plugins/externals", ""},
                      LookupCase{"LibraryNotFound",
                                 [] {
                                     // A result of 0 with no path triggers the fallback and the
                                     // message.
                                     return OwnModuleFile{{}, 0};
                                 },
                                 {},
                                 "GetModuleHandle returned 0\n"}),
    [](const ::testing::TestParamInfo<LookupCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(OwnModuleFileTest, IsTheLibraryThatHoldsThePlugin)
{
    const OwnModuleFile module = testplugin::findOwnModuleFile();

    // A nonzero result, a file named libbrasslift.so, and a regular file there.
    EXPECT_NE(module.result, 0);
    EXPECT_EQ(module.path.filename(), "libbrasslift.so");
    EXPECT_TRUE(std::filesystem::is_regular_file(module.path));
}

} // namespace
