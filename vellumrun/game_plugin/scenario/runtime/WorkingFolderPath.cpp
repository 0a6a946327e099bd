/*
 * Tracks depth below the working folder part by part, failing the moment a ".." would go above it.
 */
#include "scenario/runtime/WorkingFolderPath.h"

#include <filesystem>

namespace script
{

bool staysInWorkingFolder(std::string_view path)
{
    const std::filesystem::path given(path);
    if (given.empty() || given.has_root_name() || given.has_root_directory())
    {
        return false;
    }
    int depth = 0;
    for (const std::filesystem::path& part : given)
    {
        if (part == "..")
        {
            // "a/../.." fails at its second "..", taking depth from 0 to -1.
            if (--depth < 0)
            {
                return false;
            }
        }
        else if (part != "." && !part.empty())
        {
            ++depth;
        }
    }
    return true;
}

} // namespace script
