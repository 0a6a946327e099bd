/*
 * Gives the stamp from stat, which follows links; any stat failure gives nothing.
 */
#include "scenario/runtime/ScriptFileStamp.h"

#include <sys/stat.h>

namespace script
{

std::optional<ScriptFileStamp> stampOfPath(const std::string& path)
{
    struct stat status = {};
    if (::stat(path.c_str(), &status) != 0)
    {
        return std::nullopt;
    }
    // Seconds and nanoseconds fold into one count: 5 s and 250 ns give 5000000250.
    constexpr std::int64_t NANOSECONDS = 1000000000;
    return ScriptFileStamp{
        static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
        static_cast<std::int64_t>(status.st_size),
        static_cast<std::int64_t>(status.st_mtim.tv_sec) * NANOSECONDS + status.st_mtim.tv_nsec};
}

} // namespace script
