#pragma once

#include "qsf/error/ErrorHandling.h"

#include <string>

// Reports a broken expectation through the host's assertion handling: the text goes to
// the log, then the host decides whether to break into a debugger.
#define VELLUMRUN_REPORT_ASSERTION(text)                                                                     \
    do                                                                                                       \
    {                                                                                                        \
        const std::string vellumrunAssertionText(text);                                                      \
        ::qsf::ErrorHandling::printToLog(1, vellumrunAssertionText);                                         \
        ::qsf::ErrorHandling::handleBreakOnAssert(vellumrunAssertionText, 1, __FILE__, __LINE__);            \
    } while (false)
