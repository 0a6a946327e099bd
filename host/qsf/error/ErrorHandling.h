#pragma once

#include <string>
#include <vector>

namespace qsf
{

// The host's error reporting. Nothing here breaks into a debugger or aborts: every
// call is recorded, and printToLog also reaches the log as an error line.
class ErrorHandling
{
public:
    struct Report
    {
        enum Kind
        {
            PRINT_TO_LOG,
            BREAK_ON_ASSERT
        } kind;
        int type;
        std::string text;
        std::string file;
        int line;
    };

    static void printToLog(int type, const std::string& text);
    // Answers whether the host wants to break; the stand-in never does.
    static bool handleBreakOnAssert(const std::string& text, int type, const char* file, int line);

    static const std::vector<Report>& getReports();
    static void clearReports();
};

} // namespace qsf
