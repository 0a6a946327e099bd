/*
 * Joins the preprocessor's __DATE__ and __TIME__ from this file's build.
 */
#include "plugin/BuildStamp.h"

namespace script
{

std::string getBuildStamp()
{
    return std::string(__DATE__) + ", " + __TIME__;
}

} // namespace script
