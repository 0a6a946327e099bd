#include "scenario/effect/ondine/OndineHelpers.h"

#include "plugin/Log.h"
#include "scenario/runtime/TextReading.h"

namespace script::ondine
{

bool missing(const Parameter& parameter, std::string_view sentinel, std::string_view line)
{
    if (!(parameter == sentinel))
    {
        return false;
    }
    VELLUMRUN_LOG(qsf::LOG_ERROR, line);
    return true;
}

std::string sharedNameFor(const Parameter& given, std::string_view notGiven, std::string_view localName)
{
    if (given == notGiven)
    {
        return "\xA7" + std::string(localName);
    }
    if (isGlobalName(given.text()))
    {
        return given.text();
    }
    return "\xA7" + given.text();
}

} // namespace script::ondine
