#include "testing/HostFixture.h"

#include "em5/logic/GangsterLogic.h"
#include "qsf/logic/gamelogic/GameLogicComponent.h"
#include "qsf/map/Map.h"

namespace
{

class GameLogicTest : public host::testing::HostFixture
{
};

TEST_F(GameLogicTest, LogicsAreFoundAndDeletedByTheirOwnOrTheirBasesTypeId)
{
    auto* logics = host().getMainMap().createEntity().createComponent<qsf::GameLogicComponent>();
    qsf::GameLogic* arsonist = logics->createGameLogicByTypeId(em5::GangsterArsonist::GAMELOGIC_TYPE_ID);
    qsf::GameLogic* named = logics->createGameLogicByTypeId(qsf::StringHash("em5::SomeoneElsesLogic"));

    EXPECT_NE(dynamic_cast<em5::GangsterArsonist*>(arsonist), nullptr);
    EXPECT_EQ(logics->getGameLogicByTypeId(em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID), arsonist);
    EXPECT_EQ(logics->getGameLogicByTypeId(qsf::StringHash("em5::SomeoneElsesLogic")), named);
    EXPECT_EQ(logics->getGameLogicByTypeId(qsf::StringHash("em5::Nobody")), nullptr);

    logics->deleteGameLogicsByTypeId(em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID);
    EXPECT_FALSE(logics->hasGameLogicByTypeId(em5::GangsterArsonist::GAMELOGIC_TYPE_ID));
    EXPECT_TRUE(logics->hasGameLogicByTypeId(qsf::StringHash("em5::SomeoneElsesLogic")));
}

} // namespace
