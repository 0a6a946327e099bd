#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace qsf
{

// Lets the host turn a hash back into its name. Plug-ins register their ids while
// their library loads, before any host object exists, so the table is process-wide.
class StringHashManager
{
public:
    static void registerStringHash(const std::string& text, std::uint32_t hash);
    // Null when the hash was never registered.
    static const std::string* getStringByHash(std::uint32_t hash);
    // Every registration in the order it was made, duplicates included.
    static const std::vector<std::pair<std::uint32_t, std::string>>& getRegistrations();
};

} // namespace qsf
