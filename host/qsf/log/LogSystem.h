#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace qsf
{

enum LogSeverity : std::uint8_t
{
    LOG_TRACE = 0,
    LOG_DEBUG = 1,
    LOG_INFO = 2,
    LOG_WARNING = 3,
    LOG_ERROR = 4,
    LOG_NONE = 5
};

// Names as the host log shows them: "TRACE" ... "NONE".
const char* getLogSeverityName(std::uint8_t severity);

// The host log. A line at or above the minimum severity is kept as given (tabs, line feeds
// and trailing blanks included) for tests (shown/KeptRecords.h), and echoed to a stream as one
// printable line (shown/PrintableName.h).
class LogSystem
{
public:
    struct Line
    {
        std::uint8_t severity;
        std::string text;
    };

    bool shouldBeLogged(std::uint8_t severity) const;
    void print(std::uint8_t severity, const std::string& text);

    // Lines below this severity are not logged; NONE is never logged.
    void setMinimumSeverity(std::uint8_t severity) { mMinimumSeverity = severity; }
    void setEcho(std::ostream* echo) { mEcho = echo; }

    const std::vector<Line>& getLines() const { return mLines; }
    void clear() { mLines.clear(); }

private:
    std::uint8_t mMinimumSeverity = LOG_TRACE;
    std::ostream* mEcho = nullptr;
    std::vector<Line> mLines;
};

} // namespace qsf
