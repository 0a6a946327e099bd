/*
 * Keeps a process-wide table that lists every registration in order and maps each hash to a name.
 */
#include "qsf/base/StringHashManager.h"

#include <unordered_map>

namespace qsf
{

namespace
{
struct Table
{
    std::vector<std::pair<std::uint32_t, std::string>> registrations;
    std::unordered_map<std::uint32_t, std::string> byHash;
};

Table& table()
{
    // A function-local static is built on first call, so registering while a library loads always
    // finds the table made.
    static Table instance;
    return instance;
}
} // namespace

void StringHashManager::registerStringHash(const std::string& text, std::uint32_t hash)
{
    table().registrations.emplace_back(hash, text);
    // emplace leaves an existing hash alone, so getStringByHash gives the first name registered
    // under it.
    table().byHash.emplace(hash, text);
}

const std::string* StringHashManager::getStringByHash(std::uint32_t hash)
{
    const auto found = table().byHash.find(hash);
    return found == table().byHash.end() ? nullptr : &found->second;
}

const std::vector<std::pair<std::uint32_t, std::string>>& StringHashManager::getRegistrations()
{
    return table().registrations;
}

} // namespace qsf
