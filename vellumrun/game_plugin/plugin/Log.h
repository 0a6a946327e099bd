#pragma once

#include "qsf/log/LogSystem.h"

#include <cstdint>
#include <sstream>
#include <string>

namespace script
{

// Whether the host has a log system that lets this severity through.
bool shouldLog(std::uint8_t severity);
// Prints through the host's log system; does nothing without one.
void printLog(std::uint8_t severity, const std::string& text);

} // namespace script

// Builds a line in a string stream only when it will be printed:
// VELLUMRUN_LOG(qsf::LOG_INFO, "value " << value);
#define VELLUMRUN_LOG(severity, streamed)                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        if (::script::shouldLog(severity))                                                                   \
        {                                                                                                    \
            std::ostringstream vellumrunLogStream;                                                           \
            vellumrunLogStream << streamed;                                                                  \
            ::script::printLog(severity, vellumrunLogStream.str());                                          \
        }                                                                                                    \
    } while (false)
