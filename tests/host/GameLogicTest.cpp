/*
 * Checks how a game logic component creates, finds and deletes logics by type id, and how its text
 * of logic type names adds logics. A lookup by a base type's id finds a logic of the derived type,
 * and deleting by the base id removes it. A type id with no known class still gets a logic that
 * answers to its own id.
 */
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
    // A type id without a known class still creates a logic, found again by the same id.
    qsf::GameLogic* named = logics->createGameLogicByTypeId(qsf::StringHash("em5::SomeoneElsesLogic"));

    EXPECT_NE(dynamic_cast<em5::GangsterArsonist*>(arsonist), nullptr);
    // The arsonist answers to its base's id as well as its own.
    EXPECT_EQ(logics->getGameLogicByTypeId(em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID), arsonist);
    EXPECT_EQ(logics->getGameLogicByTypeId(qsf::StringHash("em5::SomeoneElsesLogic")), named);
    EXPECT_EQ(logics->getGameLogicByTypeId(qsf::StringHash("em5::Nobody")), nullptr);

    // Deleting by the base id removes the derived logic but leaves unrelated ones.
    logics->deleteGameLogicsByTypeId(em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID);
    EXPECT_FALSE(logics->hasGameLogicByTypeId(em5::GangsterArsonist::GAMELOGIC_TYPE_ID));
    EXPECT_TRUE(logics->hasGameLogicByTypeId(qsf::StringHash("em5::SomeoneElsesLogic")));
}

// A text names each logic once, however often it stands in it; a name whose type id a logic
// already answers to (its own or its base's) adds nothing, also after others were deleted.
TEST_F(GameLogicTest, TheGameLogicsTextAddsEachTypeOnce)
{
    auto* logics = host().getMainMap().createEntity().createComponent<qsf::GameLogicComponent>();
    logics->setGameLogicsText(
        "test::A  em5::GangsterArsonist test::B test::A em5::GangsterBaseLogic test::B");
    // Repeated names and the base name, already answered by the arsonist, are dropped, and the
    // text comes back single-spaced in first-seen order.
    EXPECT_EQ(logics->getGameLogicsText(), "test::A em5::GangsterArsonist test::B");
    EXPECT_NE(logics->getGameLogic<em5::GangsterArsonist>(), nullptr);
    EXPECT_TRUE(logics->hasGameLogicByTypeId(em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID));

    // Setting the text again only adds the new name; existing logics stay and remain in the text.
    logics->setGameLogicsText("test::C test::B");
    EXPECT_EQ(logics->getGameLogicsText(), "test::A em5::GangsterArsonist test::B test::C");

    logics->deleteGameLogicsByTypeId(qsf::StringHash("test::B"));
    logics->deleteGameLogicsByTypeId(em5::GangsterBaseLogic::GAMELOGIC_TYPE_ID);
    EXPECT_FALSE(logics->hasGameLogicByTypeId(qsf::StringHash("test::B")));
    EXPECT_FALSE(logics->hasGameLogicByTypeId(em5::GangsterArsonist::GAMELOGIC_TYPE_ID));
    EXPECT_TRUE(logics->hasGameLogicByTypeId(qsf::StringHash("test::A")));
    // With the arsonist gone, the base name now creates a plain base logic, and test::B is created
    // again.
    logics->setGameLogicsText("test::A em5::GangsterBaseLogic test::B");
    EXPECT_NE(logics->getGameLogic<em5::GangsterBaseLogic>(), nullptr);
    EXPECT_EQ(logics->getGameLogic<em5::GangsterArsonist>(), nullptr);
    EXPECT_NE(logics->getGameLogicByTypeId(qsf::StringHash("test::B")), nullptr);
}

} // namespace
