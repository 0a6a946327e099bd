/*
 * Changes a person entity's role and place: it can become a gangster or enter a container. Each
 * change happens only through a helper made from a non-const entity, and each is shown as a line.
 * Converting to a gangster clears the civil flag before setting the gangster flag, so the person
 * ends up holding only the gangster role.
 */
#include "em5/game/EntityHelper.h"

#include "em5/logic/GangsterLogic.h"
#include "qsf/link/LinkComponent.h"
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
    auto* gangster = logics->getGameLogic<GangsterBaseLogic>();
    if (gangster == nullptr)
    {
        gangster = logics->createGameLogic<GangsterBaseLogic>();
    }
    gangster->setGangsterType(gangsterType);
    host::show("GANGSTER", "entity " + std::to_string(mEntity.getId()) + ": turned into " +
                               GangsterBaseLogic::getGangsterTypeName(gangsterType));
}

void EntityHelper::enterContainer(qsf::Entity& container, std::uint32_t slot, bool flag) const
{
    (void)slot;
    (void)flag;
    if (mMutableEntity == nullptr)
    {
        return;
    }
    // The parent id set here is what getParentEntity later follows, and the entity stays hidden
    // while it is inside.
    mMutableEntity->getOrCreateComponent<qsf::LinkComponent>()->setParentId(container.getId());
    mMutableEntity->setHidden(true);
    host::show("PERSON", "entity " + std::to_string(mEntity.getId()) + ": enters entity " +
                             std::to_string(container.getId()));
}

} // namespace em5
