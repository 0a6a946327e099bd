/*
 * Creates the game logic for a type id, covering the gangster, arsonist, flee-from-fire and
 * fireman logics.
 */
#include "qsf/logic/gamelogic/GameLogicTypes.h"

#include "em5/logic/FiremanLogic.h"
#include "em5/logic/FleeFromFireLogic.h"
#include "em5/logic/GangsterLogic.h"

namespace qsf
{

std::unique_ptr<GameLogic> makeGameLogicByTypeId(std::uint32_t typeId)
{
    switch (typeId)
    {
    case em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID:
        return std::make_unique<em5::GangsterBaseLogic>();
    case em5::GangsterArsonist::GAMELOGIC_TYPE_ID:
        return std::make_unique<em5::GangsterArsonist>();
    case em5::FleeFromFireLogic::GAMELOGIC_TYPE_ID:
        return std::make_unique<em5::FleeFromFireLogic>();
    case em5::FiremanLogic::GAMELOGIC_TYPE_ID:
        return std::make_unique<em5::FiremanLogic>();
    default:
        // An unknown id yields null, so callers must check the result, and each new logic type
        // needs its own case here.
        return nullptr;
    }
}

} // namespace qsf
