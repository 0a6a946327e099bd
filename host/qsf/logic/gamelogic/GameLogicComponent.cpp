/*
 * Reads and writes the reflected GameLogics text. Setting the text only adds logics and never
 * removes the ones already held.
 */
#include "qsf/logic/gamelogic/GameLogicComponent.h"

#include "qsf/base/NameText.h"
#include "qsf/component/CutNameList.h"

namespace qsf
{

std::string GameLogicComponent::getGameLogicsText() const
{
    return joinNames(mLogicNames);
}

void GameLogicComponent::setGameLogicsText(const std::string& text)
{
    const NameList names = splitBlankSeparated(text);
    warnOfCutNameList(*this, "GameLogics", names);
    for (const std::string& name : names.names)
    {
        const std::uint32_t typeId = StringHash(name);
        if (!hasGameLogicByTypeId(typeId))
        {
            createGameLogicByTypeId(typeId);
            // Only the names that added a logic are recorded, so reading back leaves out names the
            // component already held.
            mLogicNames.push_back(name);
        }
    }
}

} // namespace qsf
