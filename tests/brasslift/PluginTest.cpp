/*
 * Tests the plugin factory CreatePluginInstance_brasslift. One test checks its fixed identity
 * strings, its empty class list and that nothing is logged. Another checks that creation in an
 * unreadable working directory reports the problem and installs nothing. A third loads a copy of
 * the library from a separate game folder and checks that each creation installs modules from that
 * folder's externals into the working directory. Standard error is captured around each creation,
 * since the installer writes there.
 */
#include "ModuleFiles.h"

#include "plugin/ExternalsFolder.h"
#include "plugin/Plugin.h"
#include "testing/HostFixture.h"

#include "em5/plugin/PluginVersion.h"

#include <dlfcn.h>

#include <memory>
#include <string>

extern "C" qsf::Plugin* CreatePluginInstance_brasslift();

namespace
{

using namespace brasslift::testing;

class BrassliftPluginTest : public host::testing::HostFixture
{
};

TEST_F(BrassliftPluginTest, HasTheFixedIdentityAndAnInertLifecycle)
{
    // The temporary folder becomes the install target for this test.
    const WorkingDirectory workingDirectory(temporaryFolder());
    // No modules beside the build's library; what it reports about them is not the point here.
    ::testing::internal::CaptureStderr();
    qsf::Plugin& plugin = installAndStartPlugin(&CreatePluginInstance_brasslift);
    ::testing::internal::GetCapturedStderr();

    EXPECT_STREQ(plugin.getName(), "ZAVUDAVOR EDA user-defined plugin");
    EXPECT_STREQ(plugin.getVendor(), "Unknown");
    EXPECT_STREQ(plugin.getDescription(), "User-defined plugin description");
    EXPECT_NE(dynamic_cast<const em5::PluginVersion*>(plugin.getPluginVersion()), nullptr);
    EXPECT_TRUE(plugin.getCampClasses().empty());
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(BrassliftPluginTest, UnreadableWorkingDirectoryEndsTheInstallation)
{
    const std::filesystem::path gone = temporaryFolder() / "gone";
    std::filesystem::create_directory(gone);
    const WorkingDirectory workingDirectory(gone);
    // The working directory is removed while it is current, so it can no longer be read.
    std::filesystem::remove(gone);

    ::testing::internal::CaptureStderr();
    std::unique_ptr<qsf::Plugin> plugin;
    // Creation must not throw and must still return a plugin.
    EXPECT_NO_THROW(plugin.reset(CreatePluginInstance_brasslift()));
    const std::string errors = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(plugin, nullptr);
    EXPECT_EQ(errors.rfind("Cannot read the working directory, no external modules installed: ", 0), 0u)
        << errors;
    // No module is reported as skipped, because installation stops before any copy.
    EXPECT_EQ(errors.find("Skipped"), std::string::npos) << errors;
}

// A copy of the library in a game folder of its own, loaded like the host loads it.
class LoadedLibrary
{
public:
    // RTLD_NOW resolves every symbol at load time; RTLD_LOCAL keeps the copy's symbols out of the
    // global scope, so it keeps its own factory.
    explicit LoadedLibrary(const std::filesystem::path& file)
        : mHandle(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL))
    {
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;
    ~LoadedLibrary()
    {
        if (mHandle != nullptr)
        {
            dlclose(mHandle);
        }
    }

    // Null when the load failed; otherwise the copy's factory looked up by name.
    host::testing::HostFixture::PluginFactory factory() const
    {
        return mHandle == nullptr ? nullptr
                                  : reinterpret_cast<host::testing::HostFixture::PluginFactory>(
                                        dlsym(mHandle, "CreatePluginInstance_brasslift"));
    }

private:
    void* mHandle;
};

TEST_F(BrassliftPluginTest, EveryCreationCopiesFromBesideTheLibraryIntoTheWorkingDirectory)
{
    const std::filesystem::path game = temporaryFolder() / "game";
    const std::filesystem::path work = temporaryFolder() / "work";
    std::filesystem::create_directories(game / "externals");
    std::filesystem::create_directories(work);
    // The copy of the library gets its own externals folder holding only two modules.
    std::filesystem::copy_file(testplugin::findOwnModuleFile().path, game / "libbrasslift.so");
    const std::string turbo = "CORE_RL_jpeg - turbo_.dll";
    const std::string zlib = "CORE_RL_zlib_.dll";
    writeFile(game / "externals" / turbo, moduleContent(10));
    writeFile(game / "externals" / zlib, moduleContent(27));
    writeFile(work / zlib, "installed earlier");
    // The zlib module is already installed, and its stamp must not change on any creation.
    const FileStamp zlibStamp = ageAndStamp(work / zlib);
    const WorkingDirectory workingDirectory(work);

    const LoadedLibrary library(game / "libbrasslift.so");
    const auto factory = library.factory();
    ASSERT_NE(factory, nullptr) << dlerror();
    // The factory must come from the copy, not the one linked into the test, so the lookup finds
    // the game folder.
    ASSERT_NE(factory, &CreatePluginInstance_brasslift);

    // The second creation repeats the copy, because turbo was removed after the first.
    for (int creation = 0; creation < 2; ++creation)
    {
        ::testing::internal::CaptureStderr();
        std::unique_ptr<qsf::Plugin> plugin(factory());
        const std::string errors = ::testing::internal::GetCapturedStderr();
        ASSERT_NE(plugin, nullptr);

        // Only the two modules with sources exist; every other module is skipped.
        EXPECT_EQ(folderEntries(work), (std::set<std::string>{turbo, zlib}));
        EXPECT_TRUE(readFile(work / turbo) == moduleContent(10));
        EXPECT_EQ(stamp(work / zlib), zlibStamp);
        // The lookup succeeded, so no fallback message appears.
        EXPECT_EQ(errors.find("GetModuleHandle"), std::string::npos) << errors;
        EXPECT_NE(errors.find("Skipped the external module \"CORE_RL_bzlib_.dll\": cannot copy \"" +
                              (game / "externals" / "CORE_RL_bzlib_.dll").string() + "\""),
                  std::string::npos)
            << errors;
        std::filesystem::remove(work / turbo);
    }
}

} // namespace
