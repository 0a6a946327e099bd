/*
 * Exercises the script effects that read and write named entity id lists held by the handler. The
 * effects cover picking units by range or by closeness, clearing lists, copying the game
 * selection, selecting units, filtering lists and stepping through a list. Each test places
 * entities along one axis with placeEntity, seeds lists through setList, runs an effect as a token
 * line with run, and reads the target back through list. The fixture's random generator hands out
 * the ints given to queueInts and records each range it is asked for, so the order and bounds of
 * every draw can be checked. Log lines and emitted messages show which path an effect took.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "scenario/runtime/UpdateBudget.h"

#include "em5/component/EquipmentComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/link/LinkComponent.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using Tokens = std::vector<std::string>;

// Logged when no start yields a full group and the effect falls back to a random start plus its
// nearest entities; counting it tells the grouping path from the fallback.
const std::string PICK_WARNING =
    "PickUnitsFromEntityList: Range is too small. Cant choose enough units. A random "
    "unit will be picked and the closest units will be added aswell";

// Adds list and selection helpers over the handler and host that EffectsFixture provides.
class EntityListEffectsTest : public EffectsFixture
{
protected:
    // Returns a copy of the list's ids. An unknown name gives an empty vector, so a missing list
    // and an empty one look alike here; tests that must tell them apart call entityLists.find
    // directly.
    std::vector<std::uint64_t> list(const std::string& name)
    {
        const script::EntityIdList* ids = handler->entityLists.find(name);
        return ids != nullptr ? ids->ids() : std::vector<std::uint64_t>{};
    }

    void setList(const std::string& name, const std::vector<std::uint64_t>& ids)
    {
        // Clears with false so the list stays registered, then refills it in the given order,
        // duplicates and ids without entities included.
        handler->ClearEntityList(name, false);
        for (const std::uint64_t id : ids)
        {
            handler->AddEntityToList(name, id);
        }
    }

    // Counts every selection-change message emitted so far and checks that each carries no
    // filters; the count adds up across all runs in one test.
    std::size_t selectionMessages()
    {
        std::size_t count = 0;
        for (const auto& message : host().getMessageSystem().getEmittedMessages())
        {
            if (message.configuration.getMessageId() == em5::Messages::EM5_CHANGE_SELECTION)
            {
                EXPECT_TRUE(message.configuration.getFilters().empty());
                ++count;
            }
        }
        return count;
    }

    qsf::RandomGenerator& random() { return host().getRandomGenerator(); }
};

// ---- PickUnitsFromEntityList ----

TEST_F(EntityListEffectsTest, PickUnitsWritesEveryValidEntityWhenAtLeastAsManyAreWanted)
{
    // Id 999 has no entity and is dropped. That leaves two valid entries for a wanted count of 3,
    // so both are written in list order and no draw is made.
    const qsf::Entity& a = placeEntity(0.0f);
    const qsf::Entity& b = placeEntity(500.0f);
    setList("source", {a.getId(), 999, b.getId()});

    run(Tokens{"PickUnitsFromEntityList", "source", "picked", "true", "3", "1"});
    EXPECT_EQ(list("picked"), (std::vector<std::uint64_t>{a.getId(), b.getId()}));
    EXPECT_TRUE(random().getIntRequests().empty());
}

TEST_F(EntityListEffectsTest, PickUnitsDrawsOneAtRandomWhateverTheRange)
{
    const qsf::Entity& a = placeEntity(0.0f);
    const qsf::Entity& b = placeEntity(1000.0f);
    const qsf::Entity& c = placeEntity(2000.0f);
    // With a wanted count of 1 the single pick is a draw over indexes 0 to 2, and no range check
    // decides it; the queued 2 selects c.
    random().queueInts({2});

    run(Tokens{"PickUnitsFromEntityList", idText({&a, &b, &c}), "picked", "true", "1", "1"});
    EXPECT_EQ(list("picked"), std::vector<std::uint64_t>{c.getId()});
    EXPECT_EQ(random().getIntRequests(), (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(countLogLines(PICK_WARNING), 0u);
}

TEST_F(EntityListEffectsTest, PickUnitsGroupsEntitiesStrictlyInsideTheRange)
{
    // 11 units apart (121) is not close for a range of 100; 9 apart (81) is.
    const qsf::Entity& a = placeEntity(0.0f);
    const qsf::Entity& b = placeEntity(11.0f);
    const qsf::Entity& c = placeEntity(30.0f);
    const qsf::Entity& d = placeEntity(39.0f);
    // The first draw, over {0,3}, gives 0, so a starts; b is 11 away, and 121 is not below 100, so
    // a has no neighbour. Without a the pool is b, c, d, and the draw over {0,2} gives 1, which is
    // c; its neighbour d, 9 away (81), completes the pair.
    random().queueInts({0, 1});

    run(Tokens{"PickUnitsFromEntityList", idText({&a, &b, &c, &d}), "picked", "true", "2", "100"});
    EXPECT_EQ(list("picked"), (std::vector<std::uint64_t>{c.getId(), d.getId()}));
    // The failed start leaves the pool before the next draw.
    EXPECT_EQ(random().getIntRequests(), (std::vector<std::pair<int, int>>{{0, 3}, {0, 2}}));
    EXPECT_EQ(countLogLines(PICK_WARNING), 0u);
}

TEST_F(EntityListEffectsTest, PickUnitsFallsBackToTheNearestOfARandomStart)
{
    const qsf::Entity& a = placeEntity(0.0f);
    const qsf::Entity& b = placeEntity(11.0f);
    const qsf::Entity& c = placeEntity(25.0f);
    const qsf::Entity& d = placeEntity(50.0f);
    // 1975 away: 3900625 squared, beyond what a gathering ever takes.
    const qsf::Entity& far = placeEntity(2000.0f);
    const std::string source = idText({&a, &b, &c, &d, &far});

    // Counts that are not whole, zero or below one never stop the gathering early.
    for (const std::string maxNumber : {"4", "4.5", "0", "-1"})
    {
        log().clear();
        // Every gap here is at least 11 (121 squared), so all five starts fail. The five zeros
        // spend them while the pool shrinks from five to one, and the final 2 draws the fallback
        // start from the whole list, which is c. Around c, b is 14 away, a and d are both 25 away,
        // and far is never taken.
        random().queueInts({0, 0, 0, 0, 0, 2});
        run(Tokens{"PickUnitsFromEntityList", source, "picked", "true", maxNumber, "100"});
        // Of two at equal distance the earlier in the list comes first.
        EXPECT_EQ(list("picked"), (std::vector<std::uint64_t>{c.getId(), b.getId(), a.getId(), d.getId()}))
            << maxNumber;
        EXPECT_EQ(countLogLines(PICK_WARNING), 1u) << maxNumber;
        // All six queued ints are used for every count, so the number of draws does not depend on
        // maxNumber.
        EXPECT_EQ(random().getQueuedIntCount(), 0u) << maxNumber;
    }
}

TEST_F(EntityListEffectsTest, PickUnitsAppendsWithoutRepeatingWhenNotClearing)
{
    const qsf::Entity& a = placeEntity(0.0f);
    const qsf::Entity& b = placeEntity(1.0f);
    const qsf::Entity& c = placeEntity(2.0f);
    setList("picked", {b.getId()});

    // The range token is left off. With 5 wanted and three valid, every entity is written; b,
    // already in the target, keeps its place, and a and c follow it.
    run(Tokens{"PickUnitsFromEntityList", idText({&a, &b, &c}), "picked", "false", "5"});
    EXPECT_EQ(list("picked"), (std::vector<std::uint64_t>{b.getId(), a.getId(), c.getId()}));
}

// A start's own repeats are no neighbours, so two entities far apart, listed again and again,
// fail every start: a list of 4096 has each tried, a longer one as many as 2^24 checks allow.
TEST_F(EntityListEffectsTest, PickUnitsTriesStartsUntilItsDistanceChecksRunOut)
{
    const qsf::Entity& a = placeEntity(0.0f);
    const qsf::Entity& b = placeEntity(500.0f);
    struct Case
    {
        std::size_t listed;
        std::size_t starts;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {4096, 4096, {}},
        {4097,
         4095,
         {"PickUnitsFromEntityList: tried 4095 of 4097 entities as the start of a group, as many as 16777216 "
          "distance checks allow, the most one pick makes"}},
    };
    for (const Case& c : cases)
    {
        // The source starts with a and then alternates b and a, so every entry is one of two
        // far-apart entities and no start ever finds a neighbour within 100.
        std::string source = idText({&a});
        for (std::size_t index = 1; index < c.listed; ++index)
        {
            source += ' ';
            source += std::to_string((index % 2 == 0 ? a : b).getId());
        }
        log().clear();
        // With 4096 entries, 4096 starts cost 4096 × 4096 = 16777216 checks, exactly the limit.
        // With 4097 entries, 4095 starts cost 16777215 and one more start would pass it, hence the
        // warning.
        const std::size_t drawsBefore = random().getIntRequests().size();
        // Each search weighs more than an update: it runs on one of its own.
        script::UpdateBudget::get().startUpdate();
        run(Tokens{"PickUnitsFromEntityList", source, "picked", "true", "2", "100"});
        // The starts' draws, then the random start of the nearest.
        EXPECT_EQ(random().getIntRequests().size() - drawsBefore, c.starts + 1) << c.listed;
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), c.warnings) << c.listed;
        EXPECT_EQ(countLogLines(PICK_WARNING), 1u) << c.listed;
        EXPECT_EQ(list("picked").size(), 2u) << c.listed;
    }
}

// ---- PickClosestUnitsFromEntityList ----

TEST_F(EntityListEffectsTest, PickClosestTakesTheNearestToTheCentreButNeverTheCentre)
{
    const qsf::Entity& centre = placeEntity(0.0f);
    const qsf::Entity& a = placeEntity(3.0f);
    const qsf::Entity& b = placeEntity(1.0f);
    const qsf::Entity& c = placeEntity(-2.0f);
    const std::string source = idText({&a, &centre, &b, &c});

    // The centre is in the source but is never written. "5" takes all three others by distance 1,
    // 2, 3; "2" stops after two; "0" empties the target and removes the 777 put there first.
    const std::vector<std::pair<std::string, std::vector<std::uint64_t>>> cases = {
        {"5", {b.getId(), c.getId(), a.getId()}},
        {"2", {b.getId(), c.getId()}},
        {"0", {}},
    };
    for (const auto& [maxNumber, expected] : cases)
    {
        setList("picked", {777});
        run(Tokens{"PickClosestUnitsFromEntityList", source, "picked", "true", maxNumber,
                   std::to_string(centre.getId())});
        EXPECT_EQ(list("picked"), expected) << maxNumber;
    }
    EXPECT_TRUE(random().getIntRequests().empty());
}

TEST_F(EntityListEffectsTest, PickClosestTakesEqualDistancesInListOrderAndARepeatedIdOnce)
{
    const qsf::Entity& centre = placeEntity(0.0f);
    const qsf::Entity& right = placeEntity(2.0f);
    const qsf::Entity& left = placeEntity(-2.0f);
    const qsf::Entity& near = placeEntity(1.0f);
    // 998001 squared is within reach, 1000000 is not.
    const qsf::Entity& edge = placeEntity(999.0f);
    const qsf::Entity& far = placeEntity(1000.0f);
    // right and left are both 2 away and each is listed twice. right comes first in the list, so
    // it wins the tie, and each is written once; far is listed second but is out of reach.
    const std::string source = idText({&right, &far, &left, &near, &right, &edge, &left});

    // A count of 2.5 is not whole and limits nothing, so all four entities in reach are written,
    // as with non-whole counts in PickUnitsFromEntityList.
    const std::vector<std::pair<std::string, std::vector<std::uint64_t>>> cases = {
        {"10", {near.getId(), right.getId(), left.getId(), edge.getId()}},
        {"2", {near.getId(), right.getId()}},
        {"3", {near.getId(), right.getId(), left.getId()}},
        {"2.5", {near.getId(), right.getId(), left.getId(), edge.getId()}},
    };
    for (const auto& [maxNumber, expected] : cases)
    {
        run(Tokens{"PickClosestUnitsFromEntityList", source, "picked", "true", maxNumber,
                   std::to_string(centre.getId())});
        EXPECT_EQ(list("picked"), expected) << maxNumber;
    }
}

TEST_F(EntityListEffectsTest, PickClosestWithoutCentreLeavesTheTargetAlone)
{
    const qsf::Entity& a = placeEntity(3.0f);
    // Neither an id without an entity nor a name that gives no id supplies a centre. The target is
    // then left as it was, even though clearing is asked for.
    for (const std::string centre : {"999", "empty_list"})
    {
        setList("picked", {777});
        run(Tokens{"PickClosestUnitsFromEntityList", std::to_string(a.getId()), "picked", "true", "1",
                   centre});
        EXPECT_EQ(list("picked"), std::vector<std::uint64_t>{777}) << centre;
    }
    // With only the source and target given, no centre is read and the target again keeps 777.
    run(Tokens{"PickClosestUnitsFromEntityList", std::to_string(a.getId()), "picked"});
    EXPECT_EQ(list("picked"), std::vector<std::uint64_t>{777});
}

// ---- ClearEntityIdList, AddSelectionToEntityIdList, SelectUnits ----

TEST_F(EntityListEffectsTest, ClearEntityIdListEmptiesOrRemovesTheList)
{
    setList("kept", {1, 2});
    setList("gone", {1, 2});
    // Without the second token the list is emptied but stays registered; with "true" it is
    // removed, and the find calls below tell the two apart.
    run(Tokens{"ClearEntityIdList", "kept"});
    run(Tokens{"ClearEntityIdList", "gone", "true"});
    ASSERT_NE(handler->entityLists.find("kept"), nullptr);
    EXPECT_TRUE(list("kept").empty());
    EXPECT_EQ(handler->entityLists.find("gone"), nullptr);
}

TEST_F(EntityListEffectsTest, AddSelectionAddsTheSelectedIdsInAscendingOrder)
{
    setList("units", {7});
    // The host starts outside game mode, so there is no selection to copy and the list keeps its
    // 7.
    run(Tokens{"AddSelectionToEntityIdList", "units"});
    EXPECT_EQ(list("units"), std::vector<std::uint64_t>{7}) << "no game, no selection";

    host().setMode(qsf::HostMode::GAME);
    em5::SelectionManager& selection = *em5::Game::getInstance()->getSelectionManager();
    selection.addIdToSelection(5);
    selection.addIdToSelection(2);
    // The ids were selected as 5 then 2 but are appended as 2, 5 after the existing 7; with "true"
    // the list is emptied first.
    run(Tokens{"AddSelectionToEntityIdList", "units", "false"});
    EXPECT_EQ(list("units"), (std::vector<std::uint64_t>{7, 2, 5}));
    run(Tokens{"AddSelectionToEntityIdList", "units", "true"});
    EXPECT_EQ(list("units"), (std::vector<std::uint64_t>{2, 5}));
}

TEST_F(EntityListEffectsTest, SelectUnitsReplacesTheSelectionAndTellsTheGame)
{
    run(Tokens{"SelectUnits", "3 1 2"});
    EXPECT_EQ(selectionMessages(), 0u) << "no game";

    host().setMode(qsf::HostMode::GAME);
    em5::SelectionManager& selection = *em5::Game::getInstance()->getSelectionManager();
    selection.addIdToSelection(9);

    // A name that gives no ids leaves the selection at 9 and sends no message.
    run(Tokens{"SelectUnits", "nothing", "false"});
    EXPECT_EQ(selection.getSelectedIdSet(), (std::set<std::uint64_t>{9}));
    EXPECT_EQ(selectionMessages(), 0u);

    // Ids need no entity.
    run(Tokens{"SelectUnits", "3 1 2"});
    // The default run selects only the first listed id, 3, in place of the 9; with "false" all
    // three end up selected. Each of these two runs emits one message, two in all.
    EXPECT_EQ(selection.getSelectedIdSet(), (std::set<std::uint64_t>{3}));
    run(Tokens{"SelectUnits", "3 1 2", "false"});
    EXPECT_EQ(selection.getSelectedIdSet(), (std::set<std::uint64_t>{1, 2, 3}));
    EXPECT_EQ(selectionMessages(), 2u);
}

// ---- AddUnitsFromTypeToEntityList ----

class AddUnitsFromTypeTest : public EntityListEffectsTest
{
protected:
    // Puts squad vehicles at x 5, 20 and 40 and keeps their ids in that order. It also puts one
    // squad person at 6, next to the first vehicle, which the vehicle type must not pick up.
    AddUnitsFromTypeTest()
    {
        for (const float x : {5.0f, 20.0f, 40.0f})
        {
            qsf::Entity& vehicle = placeEntity(x);
            em5::EntityHelper::setUnitFlag(vehicle, em5::UNIT_SQUAD_VEHICLE);
            vehicles.push_back(vehicle.getId());
        }
        em5::EntityHelper::setUnitFlag(placeEntity(6.0f), em5::UNIT_SQUAD_PERSON);
    }

    std::vector<std::uint64_t> vehicles;
};

TEST_F(AddUnitsFromTypeTest, DrawsTheTruncatedCountWithoutRepeatingFromTheWholeMap)
{
    // 2.9 truncates to 2 wanted. The first draw, over {0,2}, gives 2, which is vehicles[2]; that
    // vehicle leaves the pool, and the second draw, over {0,1}, gives 0, which is vehicles[0].
    random().queueInts({2, 0});
    run(Tokens{"AddUnitsFromTypeToEntityList", "units", "PlayerVehicles", "false", "2.9"});
    EXPECT_EQ(list("units"), (std::vector<std::uint64_t>{vehicles[2], vehicles[0]}));
    EXPECT_EQ(random().getIntRequests(), (std::vector<std::pair<int, int>>{{0, 2}, {0, 1}}));

    // More wanted than there are: each candidate once; the list is emptied first.
    run(Tokens{"AddUnitsFromTypeToEntityList", "units", "PlayerVehicles", "true", "9"});
    // Asking for 9 of 3 writes each vehicle once, and a size of 3 rather than 5 shows the earlier
    // entries were cleared.
    EXPECT_EQ(list("units").size(), 3u);
}

TEST_F(AddUnitsFromTypeTest, ReadsTheCircleAndTheTypeThroughVariables)
{
    const qsf::Entity& centre = placeEntity(0.0f);
    handler->SetStringVariable("kind", "PlayerVehicles");
    handler->SetNumericVariable("reach", 10.0f);
    // "svar(kind" reads the type from a string variable, and "reach" names the numeric variable
    // holding the circle's size. Around the centre at 0, only the vehicle at 5 is within 10.
    run(Tokens{"AddUnitsFromTypeToEntityList", "units", "svar(kind", "false", "5",
               std::to_string(centre.getId()), "reach"});
    EXPECT_EQ(list("units"), std::vector<std::uint64_t>{vehicles[0]});
}

TEST_F(AddUnitsFromTypeTest, AnUnknownTypeIsLoggedForEveryCandidate)
{
    // The default "PlayerVehicle" is no unit type.
    run(Tokens{"AddUnitsFromTypeToEntityList", "units"});
    EXPECT_TRUE(list("units").empty());
    // The map holds four entities with unit flags, three vehicles and one person. The undefined
    // type is reported once for each of them, nothing is added and no draw is made.
    EXPECT_EQ(countLogLines("CheckUnitType: Unittype \"PlayerVehicle\" is not defined"), 4u);
    EXPECT_TRUE(random().getIntRequests().empty());
}

// ---- RemoveInvalidEntitiesFromList ----

TEST_F(EntityListEffectsTest, RemoveInvalidEntitiesKeepsOnlyUsableOnes)
{
    // Bounds of ±100 put the entity at 150 outside the map, so it is dropped.
    host().getMainMap().getGeometry().setBoundaries({-100.0f, -100.0f}, {100.0f, 100.0f});
    const qsf::Entity& fine = placeEntity(0.0f);
    qsf::Entity& burning = placeEntity(1.0f);
    em5::EntityHelper::setUnitFlag(burning, em5::UNIT_BURNING);
    qsf::Entity& injured = placeEntity(2.0f);
    injured.createComponent<em5::PersonComponent>();
    em5::EntityHelper::setUnitFlag(injured, em5::UNIT_CIVIL_PERSON);
    em5::EntityHelper::setUnitFlag(injured, em5::UNIT_PERSON_INJURED);
    qsf::Entity& injuredSquad = placeEntity(2.0f);
    injuredSquad.createComponent<em5::PersonComponent>();
    em5::EntityHelper::setUnitFlag(injuredSquad, em5::UNIT_SQUAD_PERSON);
    em5::EntityHelper::setUnitFlag(injuredSquad, em5::UNIT_PERSON_INJURED);
    // Without a person component the person tests do not apply.
    qsf::Entity& notAPerson = placeEntity(3.0f);
    em5::EntityHelper::setUnitFlag(notAPerson, em5::UNIT_CIVIL_PERSON);
    em5::EntityHelper::setUnitFlag(notAPerson, em5::UNIT_PERSON_INJURED);
    const qsf::Entity& outside = placeEntity(150.0f);

    setList("units", {999, fine.getId(), burning.getId(), injured.getId(), injuredSquad.getId(),
                      notAPerson.getId(), outside.getId()});
    run(Tokens{"RemoveInvalidEntitiesFromList", "units"});
    // 999 has no entity. The burning entity, the injured civil and squad persons and the entity
    // outside the bounds go as well, while notAPerson stays despite its injured flag.
    EXPECT_EQ(list("units"), (std::vector<std::uint64_t>{fine.getId(), notAPerson.getId()}));
}

// ---- Equipment and children ----

TEST_F(EntityListEffectsTest, GetEquipmentEntitesWritesWhatEachUnitHolds)
{
    const qsf::Entity& firefighter = placeEntity(0.0f);
    const qsf::Entity& medic = placeEntity(1.0f);
    qsf::Entity& bag = placeEntity(1.0f);
    qsf::Entity& hose = placeEntity(0.0f);
    // Only the hose has an equipment component. The bag is linked to the firefighter but is not
    // equipment, and the medic holds nothing, so the target's 777 is replaced by the hose alone.
    hose.createComponent<em5::EquipmentComponent>();
    bag.createComponent<qsf::LinkComponent>()->setParentId(firefighter.getId());
    hose.createComponent<qsf::LinkComponent>()->setParentId(firefighter.getId());
    setList("equipment", {777});

    run(Tokens{"GetEquipmentEntitesFromEntityList", idText({&firefighter, &medic}), "equipment"});
    EXPECT_EQ(list("equipment"), std::vector<std::uint64_t>{hose.getId()});
}

TEST_F(EntityListEffectsTest, GetEntityChildWithDescriptionMatchesPartOfTheTextInLetterCase)
{
    const qsf::Entity& truck = placeEntity(0.0f);
    const auto child = [](const qsf::Entity& parent, const std::string& description) -> qsf::Entity&
    {
        qsf::Entity& entity = placeEntity(0.0f);
        entity.getComponent<qsf::MetadataComponent>()->setDescription(description);
        entity.createComponent<qsf::LinkComponent>()->setParentId(parent.getId());
        return entity;
    };
    const qsf::Entity& nozzle = child(truck, "Fire hose nozzle");
    // "FIRE HOSE" holds "OSE", not "ose", so it does not match; "hose reel" does match but is a
    // child of the nozzle, not of the truck.
    child(truck, "FIRE HOSE");
    child(nozzle, "hose reel");
    setList("found", {truck.getId()});

    // The callers are read before the list, which is also the target, is emptied.
    run(Tokens{"GetEntityChildWithDescription", "found", "found", "ose"});
    EXPECT_EQ(list("found"), std::vector<std::uint64_t>{nozzle.getId()});
}

// ---- GetNextEntryFromEntityList ----

TEST_F(EntityListEffectsTest, GetNextEntryMovesOnBeforeItReads)
{
    setList("units", {11, 12, 13});
    std::vector<std::uint64_t> written;
    // With no i the index starts at 0 and is moved before reading. The runs read indexes 1 and 2,
    // wrap to 0, then read 1, and i is left at 1.
    for (int run_ = 0; run_ < 4; ++run_)
    {
        run(Tokens{"GetNextEntryFromEntityList", "units", "i", "current"});
        ASSERT_EQ(list("current").size(), 1u);
        written.push_back(list("current").front());
    }
    EXPECT_EQ(written, (std::vector<std::uint64_t>{12, 13, 11, 12}));
    EXPECT_FLOAT_EQ(*handler->numericVariables.find("i"), 1.0f);

    // An index of 7 moves past the end and restarts at 0, so 11 is read and 0 is stored.
    handler->SetNumericVariable("i", 7.0f);
    run(Tokens{"GetNextEntryFromEntityList", "units", "i", "current"});
    EXPECT_EQ(list("current"), std::vector<std::uint64_t>{11});
    EXPECT_FLOAT_EQ(*handler->numericVariables.find("i"), 0.0f);

    // A number for the index is never read back.
    run(Tokens{"GetNextEntryFromEntityList", "units", "1", "current"});
    run(Tokens{"GetNextEntryFromEntityList", "units", "1", "current"});
    // Both runs read the same entry because the literal index is used as given and nothing is
    // stored for it.
    EXPECT_EQ(list("current"), std::vector<std::uint64_t>{12});
}

TEST_F(EntityListEffectsTest, GetNextEntryWithOneEntryOrOneListChangesNoIndex)
{
    setList("units", {11, 12});
    // When source and target are the same list, the target is left untouched with both its
    // entries.
    run(Tokens{"GetNextEntryFromEntityList", "units", "i", "units"});
    EXPECT_EQ(list("units"), (std::vector<std::uint64_t>{11, 12}));

    // A single id is written as it is, and no index variable is made.
    run(Tokens{"GetNextEntryFromEntityList", "21", "i", "current"});
    EXPECT_EQ(list("current"), std::vector<std::uint64_t>{21});
    EXPECT_EQ(handler->numericVariables.find("i"), nullptr);

    // A name with no entries empties the target.
    run(Tokens{"GetNextEntryFromEntityList", "empty", "i", "current"});
    EXPECT_TRUE(list("current").empty());
}

} // namespace
