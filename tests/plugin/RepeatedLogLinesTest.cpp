#include "testing/HostFixture.h"

#include "plugin/Log.h"
#include "plugin/Plugin.h"
#include "plugin/RepeatedLines.h"

#include "em5/job/Jobs.h"
#include "em5/message/Messages.h"
#include "qsf/message/MessageConfiguration.h"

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

// Past the lines tracked, a new line is printed each time it comes; those tracked before are still
// counted.
TEST_F(RepeatedLogLinesTest, PastTheLinesTrackedLinesPrintAsTheyCome)
{
    script::startUpdateLines();
    script::printLog(qsf::LOG_INFO, "first");
    for (std::size_t line = 1; line < RepeatedLines::MAX_LINES; ++line)
    {
        script::printLog(qsf::LOG_INFO, std::to_string(line));
    }
    script::printLog(qsf::LOG_INFO, "untracked");
    script::printLog(qsf::LOG_INFO, "untracked");
    script::printLog(qsf::LOG_INFO, "first");
    EXPECT_EQ(countLogLines("untracked"), 2u);
    EXPECT_EQ(countLogLines("first"), 1u);
    script::startUpdateLines();
    EXPECT_EQ(countLogLines("first (repeated 1 more time in this update)"), 1u);
}

// Within an update a line is cut at its most bytes, and the cut line says how much went; a character
// is not split. The cut lines fold as any other. Outside the updates nothing is cut.
TEST_F(RepeatedLogLinesTest, AnUpdatesLongLineIsCut)
{
    const std::size_t most = RepeatedLines::MAX_LINE_BYTES;
    const std::string huge(std::size_t{1} << 20, 'x');
    script::startUpdateLines();
    for (int run = 0; run < 10; ++run)
    {
        script::printLog(qsf::LOG_INFO, huge);
    }
    script::printLog(qsf::LOG_INFO, std::string(most - 1, 'a') + "\xC3\xA9" + "b");
    script::printLog(qsf::LOG_INFO, std::string(most, 'c'));
    script::startUpdateLines();
    const std::string cut =
        std::string(most, 'x') + " (" + std::to_string(huge.size() - most) + " more bytes cut)";
    EXPECT_EQ(lines(),
              (std::vector<std::string>{at(qsf::LOG_INFO, cut),
                                        at(qsf::LOG_INFO, std::string(most - 1, 'a') + " (3 more bytes cut)"),
                                        at(qsf::LOG_INFO, std::string(most, 'c')),
                                        at(qsf::LOG_INFO, cut + " (repeated 9 more times in this update)")}));
    script::endUpdateLines();
    log().clear();
    script::printLog(qsf::LOG_INFO, huge);
    EXPECT_EQ(lines(), (std::vector<std::string>{at(qsf::LOG_INFO, huge)}));
}

// An update prints lines while it has printed less than its most bytes; the lines after it, and the
// counts of repeats that no longer fit, are told as one line at the update's end. The next update
// prints afresh.
TEST_F(RepeatedLogLinesTest, AnUpdatePrintsItsMostBytesAndTellsWhatItDidNotPrint)
{
    const std::size_t printed = RepeatedLines::MAX_UPDATE_BYTES / 1000 + 1;
    script::startUpdateLines();
    script::printLog(qsf::LOG_INFO, "repeated");
    script::printLog(qsf::LOG_INFO, "repeated");
    for (std::size_t line = 0; line < printed + 10; ++line)
    {
        script::printLog(qsf::LOG_INFO, std::to_string(line) + std::string(1000, 'x'));
    }
    EXPECT_EQ(log().getLines().size(), printed + 1);
    script::printLog(qsf::LOG_INFO, "repeated");
    log().clear();
    script::startUpdateLines();
    EXPECT_EQ(lines(), (std::vector<std::string>{at(qsf::LOG_WARNING,
                                                    "12 lines of this update not printed: one update of the "
                                                    "scripts prints at most 32768 bytes of log")}));
    log().clear();
    script::printLog(qsf::LOG_INFO, "0" + std::string(1000, 'x'));
    EXPECT_EQ(log().getLines().size(), 1u);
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

// A game that shuts down ends the updates: the last one's repeats are told, and the new game's load
// (a LoadMap) prints every line, as the first load does, until the new game's first frame.
TEST_F(RepeatedLogLinesTest, AGamesShutDownEndsTheUpdatesUntilTheNextFrame)
{
    installAndStartPlugin(&CreatePluginInstance_vellumrun);
    tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromMilliseconds(33));
    log().clear();
    script::printLog(qsf::LOG_INFO, "again");
    script::printLog(qsf::LOG_INFO, "again");
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_SHUTDOWN_STARTING));
    EXPECT_EQ(countLogLines("again (repeated 1 more time in this update)"), 1u);
    script::printLog(qsf::LOG_INFO, "");
    script::printLog(qsf::LOG_INFO, "");
    EXPECT_EQ(countLogLines(""), 2u);
    tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromMilliseconds(33));
    script::printLog(qsf::LOG_INFO, "");
    script::printLog(qsf::LOG_INFO, "");
    EXPECT_EQ(countLogLines(""), 3u);
    shutdownPlugin();
}

} // namespace
