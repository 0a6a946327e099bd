#include "testing/HostFixture.h"

#include "plugin/Log.h"
#include "plugin/Plugin.h"
#include "plugin/RepeatedLines.h"

#include "em5/job/Jobs.h"

#include <cstdint>
#include <string>
#include <vector>

extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace
{

using script::RepeatedLines;

class RepeatedLogLinesTest : public host::testing::HostFixture
{
protected:
    ~RepeatedLogLinesTest() override { script::endUpdateLines(); }

    // Every line as "SEVERITY text".
    std::vector<std::string> lines()
    {
        std::vector<std::string> texts;
        for (const auto& line : log().getLines())
        {
            texts.push_back(std::to_string(line.severity) + " " + line.text);
        }
        return texts;
    }
    static std::string at(std::uint8_t severity, const std::string& text)
    {
        return std::to_string(severity) + " " + text;
    }
};

// Within an update a line of the same severity and text is printed once; the next update's start
// tells how many more times it came, and counts afresh.
TEST_F(RepeatedLogLinesTest, AnUpdatePrintsARepeatedLineOnceAndTellsItsCountAtItsEnd)
{
    script::startUpdateLines();
    for (int run = 0; run < 25; ++run)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "block " << 4 << " is already running");
        VELLUMRUN_LOG(qsf::LOG_ERROR, "Loaded RML");
    }
    VELLUMRUN_LOG(qsf::LOG_WARNING, "Loaded RML");
    VELLUMRUN_LOG(qsf::LOG_INFO, "once");
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           at(qsf::LOG_ERROR, "block 4 is already running"), at(qsf::LOG_ERROR, "Loaded RML"),
                           at(qsf::LOG_WARNING, "Loaded RML"), at(qsf::LOG_INFO, "once")}));

    log().clear();
    script::startUpdateLines();
    EXPECT_EQ(lines(),
              (std::vector<std::string>{
                  at(qsf::LOG_ERROR, "block 4 is already running (repeated 24 more times in this update)"),
                  at(qsf::LOG_ERROR, "Loaded RML (repeated 24 more times in this update)")}));

    log().clear();
    VELLUMRUN_LOG(qsf::LOG_ERROR, "Loaded RML");
    VELLUMRUN_LOG(qsf::LOG_ERROR, "Loaded RML");
    script::endUpdateLines();
    VELLUMRUN_LOG(qsf::LOG_ERROR, "Loaded RML");
    EXPECT_EQ(lines(), (std::vector<std::string>{at(qsf::LOG_ERROR, "Loaded RML"),
                                                 at(qsf::LOG_ERROR, "Loaded RML (repeated 1 more time in "
                                                                    "this update)"),
                                                 at(qsf::LOG_ERROR, "Loaded RML")}));
}

// Outside the scripts' updates (loading before the first, shutting down after the last) every line
// is printed.
TEST_F(RepeatedLogLinesTest, LinesOutsideTheUpdatesPrintEachTime)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "Command is invalid: x");
    VELLUMRUN_LOG(qsf::LOG_INFO, "Command is invalid: x");
    script::startUpdateLines();
    script::endUpdateLines();
    VELLUMRUN_LOG(qsf::LOG_INFO, "Command is invalid: x");
    EXPECT_EQ(countLogLines("Command is invalid: x"), 3u);
}

// Past the lines or bytes tracked, a new line is printed each time it comes; those tracked before
// are still counted.
TEST_F(RepeatedLogLinesTest, PastWhatIsTrackedLinesPrintAsTheyCome)
{
    struct Case
    {
        std::string name;
        std::vector<std::string> filling;
    };
    const std::vector<Case> cases{
        {"lines", std::vector<std::string>(1, "first")},
        {"bytes", {"first", std::string(RepeatedLines::MAX_BYTES - std::string("first").size(), 'x')}},
    };
    for (Case c : cases)
    {
        if (c.name == "lines")
        {
            for (std::size_t line = 1; line < RepeatedLines::MAX_LINES; ++line)
            {
                c.filling.push_back("line " + std::to_string(line));
            }
        }
        log().clear();
        script::startUpdateLines();
        for (const std::string& text : c.filling)
        {
            script::printLog(qsf::LOG_INFO, text);
        }
        script::printLog(qsf::LOG_INFO, "untracked");
        script::printLog(qsf::LOG_INFO, "untracked");
        script::printLog(qsf::LOG_INFO, "first");
        EXPECT_EQ(countLogLines("untracked"), 2u) << c.name;
        EXPECT_EQ(countLogLines("first"), 1u) << c.name;
        script::startUpdateLines();
        EXPECT_EQ(countLogLines("first (repeated 1 more time in this update)"), 1u) << c.name;
    }
}

// Each frame of a started plug-in is an update; its shut-down tells the last frame's repeats before its
// own lines.
TEST_F(RepeatedLogLinesTest, ThePluginsFramesAreTheUpdatesAndItsShutDownEndsThem)
{
    installAndStartPlugin(&CreatePluginInstance_vellumrun);
    tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromMilliseconds(33));
    log().clear();
    script::printLog(qsf::LOG_ERROR, "again");
    script::printLog(qsf::LOG_ERROR, "again");
    shutdownPlugin();
    const std::size_t told = findLogLine("again (repeated 1 more time in this update)");
    ASSERT_NE(told, std::string::npos);
    EXPECT_LT(told, findLogLine("Start Shutdown of Vellumrun Plugin"));
}

} // namespace
