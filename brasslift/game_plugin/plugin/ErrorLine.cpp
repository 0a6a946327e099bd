/*
 * Appends the newline before the one insertion, then flushes.
 */
#include "plugin/ErrorLine.h"

namespace testplugin
{

void writeErrorLine(std::ostream& errors, const std::string& line)
{
    errors << line + '\n' << std::flush;
}

} // namespace testplugin
