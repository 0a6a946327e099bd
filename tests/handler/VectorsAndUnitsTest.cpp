/*
 * Tests three handler helpers. SplitVecInXYZ reads a position text into three floats.
 * CheckUnitType asks whether an entity belongs to a named unit type. AddUnitsOfTypeInRadiusToList
 * draws matching units around a centre entity into a named list. Units are plain entities on the
 * host's main map, carrying metadata, a transform and unit flags, while the Tree and Building
 * types come from components instead of flags. Random draws come from the host's generator, whose
 * queued results and recorded ranges let a test fix and inspect the draw order.
 */
#include "HandlerFixture.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/TreeComponent.h"
#include "em5/game/EntityHelper.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"

#include <string>
#include <vector>

namespace
{

using handler_testing::HandlerFixture;
using Ids = std::vector<std::uint64_t>;

// The test appends the number of pieces the text split into, followed by " parameters".
const std::string SPLIT_MESSAGE =
    "ScenarioHandler::SplitVecInXYZ: cant read your Position argument. Expected 3 "
    "parameters (like \"100.5 0 70\")  and got ";

using SplitVecInXYZTest = HandlerFixture;

TEST_F(SplitVecInXYZTest, ReadsThreePiecesOrSaysHowManyItGot)
{
    handler.SetNumericVariable("height", 7.0f);
    handler.SetStringVariable("spot", "1 2 3");
    struct Case
    {
        std::string text;
        bool succeeds;
        float x, y, z;
        std::string count;
    };
    // A double space inside the text is accepted, but a trailing space counts as a fourth piece
    // and an empty text as one piece. Each piece is read by the numeric-value rules, so height
    // gives 7, and a whole svar( text is replaced before it is split.
    const std::vector<Case> cases = {
        {"100.5 0 70", true, 100.5f, 0.0f, 70.0f, ""},
        {"1  2 3", true, 1.0f, 2.0f, 3.0f, ""},
        {"4 height -1", true, 4.0f, 7.0f, -1.0f, ""},
        {"svar(spot", true, 1.0f, 2.0f, 3.0f, ""},
        {"1 2", false, 0, 0, 0, "2"},
        {"1 2 3 ", false, 0, 0, 0, "4"},
        {"", false, 0, 0, 0, "1"},
    };
    for (const Case& c : cases)
    {
        log().clear();
        float x = -9.0f;
        float y = -9.0f;
        float z = -9.0f;
        EXPECT_EQ(handler.SplitVecInXYZ(c.text, x, y, z), c.succeeds) << '"' << c.text << '"';
        if (c.succeeds)
        {
            EXPECT_EQ(x, c.x);
            EXPECT_EQ(y, c.y);
            EXPECT_EQ(z, c.z);
            EXPECT_TRUE(infoLines().empty());
        }
        else
        {
            // On failure the outputs keep their -9 start values, so none of them is written unless
            // all three pieces are read.
            EXPECT_EQ(x, -9.0f);
            EXPECT_EQ(y, -9.0f);
            EXPECT_EQ(z, -9.0f);
            EXPECT_EQ(infoLines(), (std::vector<std::string>{SPLIT_MESSAGE + c.count + " parameters"}));
        }
    }
}

class UnitsTest : public HandlerFixture
{
protected:
    // The flags default to 0, which gives a unit that has no flagged type.
    std::uint64_t addUnit(glm::vec3 position, std::uint32_t flags = 0)
    {
        qsf::Entity& entity = host().getMainMap().createEntity();
        entity.createComponent<qsf::MetadataComponent>();
        entity.createComponent<qsf::TransformComponent>()->setPosition(position);
        entity.setUnitFlags(flags);
        return entity.getId();
    }
};

TEST_F(UnitsTest, CheckUnitTypeAnswersEachTypeFromItsOwnTest)
{
    struct Case
    {
        std::string type;
        std::uint32_t flags;
        bool tree;
        bool building;
    };
    const std::vector<Case> cases = {
        {"PlayerVehicles", em5::UNIT_SQUAD_VEHICLE, false, false},
        {"PlayerPersons", em5::UNIT_SQUAD_PERSON, false, false},
        {"Civilian", em5::UNIT_CIVIL_PERSON, false, false},
        {"Tree", 0, true, false},
        {"Building", 0, false, true},
        {"ObjectBurning", em5::UNIT_BURNING, false, false},
        {"ObjectBurnable", em5::UNIT_BURNABLE, false, false},
        {"Gangster", em5::UNIT_GANGSTER_PERSON, false, false},
        {"InjuredPersons", em5::UNIT_PERSON_INJURED, false, false},
    };
    // An entity with every flag bit and both components must match every type.
    const std::uint64_t everythingElse = addUnit(glm::vec3(0.0f), ~std::uint32_t(0));
    qsf::Entity* withBoth = host().getMainMap().getEntityById(everythingElse);
    withBoth->createComponent<em5::TreeComponent>();
    withBoth->createComponent<em5::BuildingComponent>();

    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.type);
        const std::uint64_t matching = addUnit(glm::vec3(0.0f), c.flags);
        qsf::Entity* entity = host().getMainMap().getEntityById(matching);
        if (c.tree)
        {
            entity->createComponent<em5::TreeComponent>();
        }
        if (c.building)
        {
            entity->createComponent<em5::BuildingComponent>();
        }
        // Every other flag and component, but not this type's own.
        const std::uint64_t other = addUnit(glm::vec3(0.0f), ~c.flags);
        if (!c.tree)
        {
            host().getMainMap().getEntityById(other)->createComponent<em5::TreeComponent>();
        }
        if (!c.building)
        {
            host().getMainMap().getEntityById(other)->createComponent<em5::BuildingComponent>();
        }

        // The unit made for this type matches, and so does the one with everything. The complement
        // does not match, and an id with no entity gives false without a message.
        EXPECT_TRUE(handler.CheckUnitType(matching, c.type));
        EXPECT_TRUE(handler.CheckUnitType(everythingElse, c.type));
        EXPECT_FALSE(handler.CheckUnitType(other, c.type));
        EXPECT_FALSE(handler.CheckUnitType(999999, c.type));
    }
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(UnitsTest, CheckUnitTypeRejectsAnUnknownTypeWithAMessage)
{
    const std::uint64_t unit = addUnit(glm::vec3(0.0f), ~std::uint32_t(0));
    // Type names match with case, so civilian fails where Civilian passes. The message is logged
    // even when the id names no entity.
    EXPECT_FALSE(handler.CheckUnitType(unit, "civilian"));
    EXPECT_FALSE(handler.CheckUnitType(999999, "Boats"));
    EXPECT_EQ(infoLines(), (std::vector<std::string>{"CheckUnitType: Unittype \"civilian\" is not defined",
                                                     "CheckUnitType: Unittype \"Boats\" is not defined"}));
}

TEST_F(UnitsTest, AddUnitsDrawsEachMatchingUnitInTheCircleAtMostOnce)
{
    // The centre has no flags, so it is never a Civilian candidate.
    const std::uint64_t centre = addUnit(glm::vec3(0, 0, 0));
    const std::uint64_t a = addUnit(glm::vec3(3, 0, 0), em5::UNIT_CIVIL_PERSON);
    addUnit(glm::vec3(1, 0, 1), em5::UNIT_SQUAD_PERSON);
    // This unit is 50 up but only 4 away on the ground, and it is still drawn at radius 5, so
    // height is not counted. The unit at x 30 is outside.
    const std::uint64_t b = addUnit(glm::vec3(0, 50, 4), em5::UNIT_CIVIL_PERSON);
    addUnit(glm::vec3(30, 0, 0), em5::UNIT_CIVIL_PERSON);
    const std::uint64_t c = addUnit(glm::vec3(-2, 0, -2), em5::UNIT_CIVIL_PERSON);
    // b is already in the list before the call.
    handler.AddEntityToList("civilians", b);
    // Candidates in creation order are a, b, c; draw the last, then the first, then the rest.
    host().getRandomGenerator().queueInts({2, 0, 0});

    handler.AddUnitsOfTypeInRadiusToList("civilians", "Civilian", 10, centre, 5.0f);

    // The draws give c, a and b; b already stands first and is not added again, so the list ends
    // b, c, a. The count of 10 exceeds the three candidates and only caps the number drawn.
    EXPECT_EQ(handler.GetEntityIdsFromString("civilians"), (Ids{b, c, a}));
    using Range = std::pair<int, int>;
    // Each draw asks for an index from 0 to one less than the number of candidates still left.
    EXPECT_EQ(host().getRandomGenerator().getIntRequests(), (std::vector<Range>{{0, 2}, {0, 1}, {0, 0}}));
}

TEST_F(UnitsTest, AddUnitsWithoutACentreTakesTheWholeMapAndHonoursTheCount)
{
    const std::uint64_t a = addUnit(glm::vec3(0, 0, 0), em5::UNIT_BURNING);
    const std::uint64_t b = addUnit(glm::vec3(900, 0, 900), em5::UNIT_BURNING);
    // A single draw of index 1 picks b from a and b, taken in creation order.
    host().getRandomGenerator().queueInts({1});

    // The id 424242 names no entity, so the whole map is searched, and b, 900 away, is drawn
    // despite the radius of 1.
    handler.AddUnitsOfTypeInRadiusToList("burning\xA7", "ObjectBurning", 1, 424242, 1.0f);
    handler.AddUnitsOfTypeInRadiusToList("none", "ObjectBurning", 0, 424242, 1.0f);

    // Only the first call's list exists, and it is held by the manager rather than the handler; a
    // count of 0 creates no list at all.
    ASSERT_EQ(manager->globalEntityLists.size(), 1u);
    EXPECT_EQ(manager->globalEntityLists.entries().front().second, (Ids{b}));
    EXPECT_EQ(handler.entityLists.find("none"), nullptr);
    (void)a;
}

} // namespace
