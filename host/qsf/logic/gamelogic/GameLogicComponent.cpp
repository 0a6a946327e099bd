#include "qsf/logic/gamelogic/GameLogicComponent.h"

#include "qsf/base/NameText.h"

namespace qsf
{

std::string GameLogicComponent::getGameLogicsText() const
{
    return joinNames(mLogicNames);
}

void GameLogicComponent::setGameLogicsText(const std::string& text)
{
    for (const std::string& name : splitBlankSeparated(text))
    {
        const std::uint32_t typeId = StringHash(name);
        if (!hasGameLogicByTypeId(typeId))
        {
            createGameLogicByTypeId(typeId);
            mLogicNames.push_back(name);
        }
    }
}

} // namespace qsf
