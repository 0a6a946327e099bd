#pragma once

#include "qsf/Qsf.h"
#include "qsf/log/LogSystem.h"
#include "qsf/plugin/Plugin.h"
#include "qsf/time/Time.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host::testing
{

// A fresh stand-in host per test, with helpers to drive a plug-in like the host
// does and to read back the log.
class HostFixture : public ::testing::Test
{
public:
    using PluginFactory = qsf::Plugin* (*)();

protected:
    HostFixture();
    ~HostFixture() override;

    qsf::Qsf& host() { return *mHost; }
    qsf::LogSystem& log() { return *mHost->getLogSystem(); }

    // The texts of every logged line, in order.
    std::vector<std::string> logTexts() const;
    // Those of the lines logged at this severity (every line without one), in order.
    std::vector<std::string> logTextsAt(std::optional<std::uint8_t> severity) const;
    std::size_t countLogLines(const std::string& text) const;
    // How often a line was logged, the repeats told as "<text> (repeated N more times in this update)"
    // at an update's end included.
    std::size_t timesLogged(const std::string& text) const;
    // Position of the first line with this text, or npos.
    std::size_t findLogLine(const std::string& text) const;

    void tick(std::uint32_t jobId, qsf::Time timePassed);

    // Creates the plug-in through its factory and drives it like the host does.
    qsf::Plugin& createPlugin(PluginFactory factory);
    qsf::Plugin& installAndStartPlugin(PluginFactory factory);
    void shutdownPlugin();
    qsf::Plugin* plugin() { return mPlugin.get(); }

    // A folder of this test's own, removed when the test ends.
    const std::filesystem::path& temporaryFolder();

private:
    std::unique_ptr<qsf::Qsf> mHost;
    std::unique_ptr<qsf::Plugin> mPlugin;
    bool mPluginStarted = false;
    std::filesystem::path mTemporaryFolder;
};

} // namespace host::testing
