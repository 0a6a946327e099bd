/*
 * Turns a person into a gangster: the civil flag is cleared and the gangster flag set, then a
 * GangsterBaseLogic is reused or created on the game logic component before its type is set.
 */
#include "em5/game/EntityHelper.h"

#include "em5/logic/GangsterLogic.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void EntityHelper::turnIntoGangster(std::uint32_t gangsterType, bool flag) const
{
    (void)flag;
    if (mMutableEntity == nullptr)
    {
        return;
    }
    setUnitFlag(*mMutableEntity, UNIT_CIVIL_PERSON, false);
    setUnitFlag(*mMutableEntity, UNIT_GANGSTER_PERSON);
    auto* logics = mMutableEntity->getOrCreateComponent<qsf::GameLogicComponent>();
    // Reusing an existing logic means a repeated call only changes the gangster type and never
    // adds a second logic.
    auto* gangster = logics->getGameLogic<GangsterBaseLogic>();
    if (gangster == nullptr)
    {
        gangster = logics->createGameLogic<GangsterBaseLogic>();
    }
    gangster->setGangsterType(gangsterType);
    host::show("GANGSTER", "entity " + std::to_string(mEntity.getId()) + ": turned into " +
                               GangsterBaseLogic::getGangsterTypeName(gangsterType));
}

} // namespace em5
