/*
 * Gives the command manager its starting list of extinguishing command names, and answers a name's
 * id, the string hash of the name, only when that name is listed.
 */
#include "qsf/base/StringHash.h"
#include "qsf/game/Command.h"

#include <algorithm>

namespace qsf::game
{

CommandManager::CommandManager()
    : mCommandNames{"em5::ExtinguishWithCannonCommand", "em5::ExtinguishWithHoseCommand",
                    "em5::DLKExtinguishCommand", "em5::ExtinguishWithExtinguisherCommand"}
{
}

std::optional<std::uint32_t> CommandManager::getCommandIdByName(const std::string& name) const
{
    if (std::find(mCommandNames.begin(), mCommandNames.end(), name) == mCommandNames.end())
    {
        return std::nullopt;
    }
    return StringHash(name).getHash();
}

} // namespace qsf::game
