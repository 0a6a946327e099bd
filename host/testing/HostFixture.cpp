/*
 * Gives each test its own host and at most one plug-in, driven in the game's order. The order is
 * install, then command-system start-up, then plug-in start-up. Shut-down releases the host-held
 * plug-in objects before calling shutdown and uninstall. The log helpers all read the host's log
 * lines in order. The temporary folder is made on first request and removed in the destructor.
 */
#include "testing/HostFixture.h"

#include "qsf/game/command/CommandSystem.h"

#include <algorithm>
#include <random>

namespace host::testing
{

HostFixture::HostFixture() : mHost(std::make_unique<qsf::Qsf>()) {}

HostFixture::~HostFixture()
{
    // The plug-in is shut down and deleted before the host, so the host outlives everything the
    // plug-in does on its way out.
    shutdownPlugin();
    mPlugin.reset();
    mHost.reset();
    if (!mTemporaryFolder.empty())
    {
        std::error_code ignored;
        // Errors are ignored here, because a destructor must not throw.
        std::filesystem::remove_all(mTemporaryFolder, ignored);
    }
}

std::vector<std::string> HostFixture::logTexts() const
{
    return logTextsAt(std::nullopt);
}

std::vector<std::string> HostFixture::logTextsAt(std::optional<std::uint8_t> severity) const
{
    std::vector<std::string> texts;
    if (const qsf::LogSystem* logSystem = mHost->getLogSystem(); logSystem != nullptr)
    {
        for (const auto& line : logSystem->getLines())
        {
            if (!severity || line.severity == *severity)
            {
                texts.push_back(line.text);
            }
        }
    }
    return texts;
}

std::size_t HostFixture::countLogLines(const std::string& text) const
{
    const auto texts = logTexts();
    return static_cast<std::size_t>(std::count(texts.begin(), texts.end(), text));
}

std::size_t HostFixture::timesLogged(const std::string& text) const
{
    const std::string repeated = text + " (repeated ";
    std::size_t times = 0;
    for (const std::string& line : logTexts())
    {
        if (line == text)
        {
            ++times;
        }
        else if (line.starts_with(repeated) && line.ends_with(" in this update)"))
        {
            // stoul reads the leading digits: "x (repeated 3 more times in this update)" adds 3,
            // so with one plain "x" line the count is 4.
            times += std::stoul(line.substr(repeated.size()));
        }
    }
    return times;
}

std::size_t HostFixture::findLogLine(const std::string& text) const
{
    const auto texts = logTexts();
    const auto found = std::find(texts.begin(), texts.end(), text);
    return found == texts.end() ? std::string::npos : static_cast<std::size_t>(found - texts.begin());
}

void HostFixture::tick(std::uint32_t jobId, qsf::Time timePassed)
{
    mHost->getJobManager().tick(jobId, timePassed);
}

qsf::Plugin& HostFixture::createPlugin(PluginFactory factory)
{
    // A plug-in that was started is shut down first. One that was only created is replaced without
    // shutdown or uninstall.
    shutdownPlugin();
    mPlugin.reset(factory());
    return *mPlugin;
}

qsf::Plugin& HostFixture::installAndStartPlugin(PluginFactory factory)
{
    qsf::Plugin& created = createPlugin(factory);
    EXPECT_TRUE(created.install());
    // As the game: its command system starts between the plug-ins' install and start-up.
    mHost->getCommandSystem().startup();
    EXPECT_TRUE(created.startup());
    mPluginStarted = true;
    return created;
}

void HostFixture::shutdownPlugin()
{
    if (mPlugin != nullptr && mPluginStarted)
    {
        // As the game: what the host holds of the plug-in goes before the plug-in shuts down.
        mHost->releasePluginObjects();
        mPlugin->shutdown();
        mPlugin->uninstall();
    }
    // This is reset in every case, so a second call does nothing.
    mPluginStarted = false;
}

const std::filesystem::path& HostFixture::temporaryFolder()
{
    if (mTemporaryFolder.empty())
    {
        std::random_device random;
        // Two random numbers in the name keep the folders of tests that run at the same time
        // apart.
        mTemporaryFolder = std::filesystem::temp_directory_path() /
                           ("vellumrun-test-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(mTemporaryFolder);
    }
    return mTemporaryFolder;
}

} // namespace host::testing
