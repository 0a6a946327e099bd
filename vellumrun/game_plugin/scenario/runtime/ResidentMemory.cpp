/*
 * Reports resident memory as the second field of /proc/self/statm times the page size, for example
 * 2500 pages of 4096 bytes giving 10240000. It returns 0 when the file cannot be opened, the
 * fields cannot be read or the page size is unknown.
 */
#include "scenario/runtime/ResidentMemory.h"

#include <cstdio>
#include <unistd.h>

namespace script
{

std::size_t residentMemoryBytes()
{
    std::FILE* statm = std::fopen("/proc/self/statm", "r");
    if (statm == nullptr)
    {
        return 0;
    }
    unsigned long long pages = 0;
    unsigned long long resident = 0;
    const bool read = std::fscanf(statm, "%llu %llu", &pages, &resident) == 2;
    std::fclose(statm);
    const long pageSize = sysconf(_SC_PAGESIZE);
    return read && pageSize > 0 ? static_cast<std::size_t>(resident) * static_cast<std::size_t>(pageSize) : 0;
}

} // namespace script
