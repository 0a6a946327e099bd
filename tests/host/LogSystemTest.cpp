/*
 * Tests the host's log system through the fixture's log(): the texts it keeps, the line it echoes
 * to a stream, how the minimum severity filters both, and how ErrorHandling records reports. The
 * last test runs the host without a log system.
 */
#include "testing/HostFixture.h"

#include "qsf/error/ErrorHandling.h"
#include "qsf/log/HostWarning.h"

#include <sstream>

namespace
{

using LogSystemTest = host::testing::HostFixture;

// Kept as given for tests; echoed as one line each, its tab as it is and its line feed as \n.
TEST_F(LogSystemTest, KeepsTextsExactlyAndEchoesEachAsOneLineWithSeverity)
{
    std::ostringstream echo;
    // Echoing into a string stream lets the test compare the exact echoed text.
    log().setEcho(&echo);
    log().print(qsf::LOG_INFO, "\tline with tab\n ");
    log().print(qsf::LOG_ERROR, "broken");
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"\tline with tab\n ", "broken"}));
    // Each echoed line starts with the severity in brackets and ends with a real line feed; the
    // line feed inside the text becomes a backslash and n.
    EXPECT_EQ(echo.str(), "[INFO] \tline with tab\\n \n[ERROR] broken\n");
}

TEST_F(LogSystemTest, ShouldBeLoggedHonoursTheMinimumAndNeverPassesNone)
{
    log().setMinimumSeverity(qsf::LOG_WARNING);
    EXPECT_FALSE(log().shouldBeLogged(qsf::LOG_INFO));
    EXPECT_TRUE(log().shouldBeLogged(qsf::LOG_WARNING));
    EXPECT_TRUE(log().shouldBeLogged(qsf::LOG_ERROR));
    // LOG_NONE is refused even though it is no lower than the warning minimum.
    EXPECT_FALSE(log().shouldBeLogged(qsf::LOG_NONE));
}

// The host's own lines too, so that a flood of them below the minimum costs nothing.
TEST_F(LogSystemTest, LinesBelowTheMinimumAreNeitherKeptNorEchoed)
{
    std::ostringstream echo;
    log().setEcho(&echo);
    // With minimum ERROR, INFO and the host's warning are both below it; with minimum NONE nothing
    // passes at all.
    for (const std::uint8_t minimum : {qsf::LOG_ERROR, qsf::LOG_NONE})
    {
        log().setMinimumSeverity(minimum);
        log().print(qsf::LOG_INFO, "quiet");
        qsf::logHostWarning("refused");
    }
    log().print(qsf::LOG_NONE, "never");
    EXPECT_TRUE(logTexts().empty());
    EXPECT_EQ(echo.str(), "");
}

TEST_F(LogSystemTest, ErrorHandlingRecordsAndNeverBreaks)
{
    qsf::ErrorHandling::clearReports();
    qsf::ErrorHandling::printToLog(1, "went wrong");
    // handleBreakOnAssert returns false, so the run goes on; both calls are recorded in order, but
    // only printToLog's text reaches the log.
    EXPECT_FALSE(qsf::ErrorHandling::handleBreakOnAssert("went wrong", 1, "file.cpp", 12));
    const auto& reports = qsf::ErrorHandling::getReports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].kind, qsf::ErrorHandling::Report::PRINT_TO_LOG);
    EXPECT_EQ(reports[1].kind, qsf::ErrorHandling::Report::BREAK_ON_ASSERT);
    EXPECT_EQ(reports[1].line, 12);
    EXPECT_EQ(logTexts(), std::vector<std::string>{"went wrong"});
}

TEST_F(LogSystemTest, HostMayRunWithoutLogSystem)
{
    host().setLogSystemPresent(false);
    EXPECT_EQ(host().getLogSystem(), nullptr);
    EXPECT_TRUE(logTexts().empty());
}

} // namespace
