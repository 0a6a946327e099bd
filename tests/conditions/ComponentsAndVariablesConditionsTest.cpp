/*
 * Checks the components-and-variables condition set: each record filters an input entity list by a
 * component property, an action plan or a list size, and writes the passing ids to an output list.
 * The fixture adds a crate and two persons that differ in name, gender, player id and active flag,
 * plus a list that also holds an id with no entity. Each check makes a record through the runtime
 * factory, sets its expected flag from a leading "!" and asks the set directly. The answer of 1, 0
 * or 2 and the output list are compared case by case.
 */
#include "ConditionsFixture.h"

#include "em5/component/CommandableComponent.h"
#include "em5/component/PersonComponent.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "scenario/condition/componentsandvariables/ComponentsAndVariablesConditions.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>
#include <vector>

namespace conditions_testing
{
namespace
{

using Ids = std::vector<std::uint64_t>;

class ComponentsAndVariablesConditionsTest : public ConditionsFixture
{
protected:
    ComponentsAndVariablesConditionsTest()
    {
        // A crate with metadata and a transform only, and two persons that differ in
        // every property the cases read.
        crate = addEntity(glm::vec3(1.5f, 0.0f, -2.0f)).getId();
        // The first person is female, player 2 and active; the second is male, player 5 and
        // inactive, so each property splits them.
        qsf::Entity& first = addPerson("Alma Reed", em5::PersonComponent::GENDER_FEMALE, 2, true);
        qsf::Entity& second = addPerson("Brann Ode", em5::PersonComponent::GENDER_MALE, 5, false);
        alma = first.getId();
        brann = second.getId();
        // 424242 names no entity; every case skips it without a log line.
        setList("Everyone", {crate, alma, 424242, brann});
    }

    // Adds person and commandable components to an entity that already has metadata and a
    // transform at the origin.
    qsf::Entity& addPerson(const std::string& name, em5::PersonComponent::Gender gender,
                           std::uint32_t playerId, bool active)
    {
        qsf::Entity& entity = addEntity();
        entity.getComponent<qsf::MetadataComponent>()->setName(name);
        auto* person = entity.createComponent<em5::PersonComponent>();
        person->setGender(gender);
        person->setActive(active);
        entity.createComponent<em5::CommandableComponent>()->setPlayerId(playerId);
        return entity;
    }

    // The set's answer (1 holds, 0 does not, 2 not its name) for a record the factory
    // made; a leading "!" expects false, as the parser reads it.
    std::uint32_t answer(std::vector<std::string> tokens)
    {
        const bool negated = tokens.front().front() == '!';
        if (negated)
        {
            // Stripped before the factory sees the name.
            tokens.front().erase(0, 1);
        }
        const std::unique_ptr<script::Condition> record = create(tokens);
        if (record == nullptr)
        {
            ADD_FAILURE() << tokens.front() << " makes no record";
            // 2 keeps this failure apart from a real 0 or 1.
            return 2;
        }
        record->expected = !negated;
        // A new set per check, bound to the fixture's handler, which holds the lists and variables
        // the record reads and writes.
        script::ComponentsAndVariablesConditions set(&handler);
        return set.CheckCondition(qsf::Time::ZERO, record.get());
    }

    std::uint64_t crate = 0;
    std::uint64_t alma = 0;
    std::uint64_t brann = 0;
};

TEST_F(ComponentsAndVariablesConditionsTest, PropertyTestsKeepThePassingEntitiesOverTypesAndOperators)
{
    struct Case
    {
        std::vector<std::string> tokens;
        std::uint32_t answer;
        Ids passing;
    };
    const std::string ALL = "Everyone";
    const std::string OUT = "Passing";
    // The output list holds exactly the passing ids after each case, so every check replaces what
    // the previous case wrote.
    const Case cases[] = {
        // Texts: a whole match, a part, the empty text that every value contains.
        {{"ComponentPropertyMatchsString", ALL, "qsf::MetadataComponent", "Name", "Alma Reed", OUT},
         1,
         {alma}},
        {{"ComponentPropertyMatchsString", ALL, "qsf::MetadataComponent", "Name", "Alma", OUT}, 0, {}},
        {{"ComponentPropertyContainsString", ALL, "qsf::MetadataComponent", "Name", "x", OUT}, 0, {}},
        {{"ComponentPropertyContainsString", ALL, "qsf::MetadataComponent", "Name", "Ode", OUT}, 1, {brann}},
        {{"ComponentPropertyContainsString", ALL, "qsf::MetadataComponent", "Name", "", OUT},
         1,
         {crate, alma, brann}},
        // Bools read as 0 and 1, never as words.
        {{"ComponentPropertyMatchsString", ALL, "em5::PersonComponent", "Active", "1", OUT}, 1, {alma}},
        {{"ComponentPropertyMatchsString", ALL, "em5::PersonComponent", "Active", "true", OUT}, 0, {}},
        // Enumerations read as their names.
        {{"ComponentPropertyMatchsString", ALL, "em5::PersonComponent", "Gender", "GENDER_MALE", OUT},
         1,
         {brann}},
        // Vectors read as their text.
        {{"ComponentPropertyMatchsString", ALL, "qsf::TransformComponent", "Position", "1.5 0 -2", OUT},
         1,
         {crate}},
        // Numbers against a number or a numeric variable, with every operator.
        {{"CompareComponentPropertyToFloatVariable", ALL, "em5::CommandableComponent", "PlayerId", ">", "2",
          OUT},
         1,
         {brann}},
        {{"CompareComponentPropertyToFloatVariable", ALL, "em5::CommandableComponent", "PlayerId", ">=", "2",
          OUT},
         1,
         {alma, brann}},
        {{"CompareComponentPropertyToFloatVariable", ALL, "em5::CommandableComponent", "PlayerId", "<=", "2",
          OUT},
         1,
         {alma}},
        {{"CompareComponentPropertyToFloatVariable", ALL, "em5::CommandableComponent", "PlayerId", "!=", "2",
          OUT},
         1,
         {brann}},
        {{"CompareComponentPropertyToFloatVariable", ALL, "em5::CommandableComponent", "PlayerId",
          "==", "Five", OUT},
         1,
         {brann}},
        // An unknown operator compares as "<".
        {{"CompareComponentPropertyToFloatVariable", ALL, "em5::CommandableComponent", "PlayerId", "=", "5",
          OUT},
         1,
         {alma}},
        // Bools compare as numbers too.
        {{"CompareComponentPropertyToFloatVariable", ALL, "em5::PersonComponent", "Active", "==", "1", OUT},
         1,
         {alma}},
        // A missing component, an unknown property, a value camp cannot convert: nobody passes.
        {{"ComponentPropertyMatchsString", ALL, "em5::BuildingComponent", "Active", "1", OUT}, 0, {}},
        {{"ComponentPropertyContainsString", ALL, "qsf::MetadataComponent", "Colour", "", OUT}, 0, {}},
        {{"CompareComponentPropertyToFloatVariable", ALL, "qsf::MetadataComponent", "Name", "<", "9", OUT},
         0,
         {}},
    };
    // The variable read by the "==" case; 5 matches the second person's player id.
    handler.numericVariables.set("Five", 5.0f);
    for (const Case& test : cases)
    {
        // Names the condition, property and value of a failing case.
        SCOPED_TRACE(test.tokens[0] + " " + test.tokens[3] + " " + test.tokens[4]);
        EXPECT_EQ(answer(test.tokens), test.answer);
        EXPECT_EQ(list(OUT), test.passing);
    }
    // None of them logs a line, not even for an id without an entity.
    EXPECT_TRUE(infoLines().empty());
    EXPECT_TRUE(log().getLines().empty());
}

TEST_F(ComponentsAndVariablesConditionsTest, TheTextToFindMayBeAStringVariable)
{
    // The text "svar(wanted" names the string variable, whose value is compared instead of the
    // text itself.
    handler.SetStringVariable("wanted", "Brann Ode");
    EXPECT_EQ(answer({"ComponentPropertyMatchsString", "Everyone", "qsf::MetadataComponent", "Name",
                      "svar(wanted", "Found"}),
              1u);
    EXPECT_EQ(list("Found"), Ids{brann});
}

TEST_F(ComponentsAndVariablesConditionsTest, OneListForInputAndOutputKeepsThePassingEntities)
{
    // Input and output are the same list: the crate fails for lacking a person component, the
    // first person for being active, and the unknown id drops out, which leaves the second person.
    EXPECT_EQ(answer({"ComponentPropertyMatchsString", "Everyone", "em5::PersonComponent", "Active", "0",
                      "Everyone"}),
              1u);
    EXPECT_EQ(list("Everyone"), Ids{brann});
}

TEST_F(ComponentsAndVariablesConditionsTest, ANegatedRecordStillFillsItsOutputList)
{
    // The record expects false, so a non-empty result answers 0, yet the list still holds the
    // active person.
    EXPECT_EQ(
        answer({"!ComponentPropertyMatchsString", "Everyone", "em5::PersonComponent", "Active", "1", "Out"}),
        0u);
    EXPECT_EQ(list("Out"), Ids{alma});
}

TEST_F(ComponentsAndVariablesConditionsTest, ActionPlanIsEmptyKeepsIdleUnitsWithAnActionComponent)
{
    qsf::Entity& idle = addEntity();
    idle.createComponent<qsf::ActionComponent>();
    qsf::Entity& moving = addEntity();
    // One queued action with priority 100 makes this plan non-empty.
    moving.createComponent<qsf::ActionComponent>()->pushAction(std::make_unique<qsf::Action>(1u), 100);
    // The crate has no action component and so never passes.
    setList("Units", {crate, idle.getId(), moving.getId()});

    EXPECT_EQ(answer({"ActionPlanIsEmpty", "Units", "Idle"}), 1u);
    EXPECT_EQ(list("Idle"), Ids{idle.getId()});
    // With no idle unit left the answer is 0 and the output list is emptied.
    setList("Units", {crate, moving.getId()});
    EXPECT_EQ(answer({"ActionPlanIsEmpty", "Units", "Idle"}), 0u);
    EXPECT_EQ(list("Idle"), Ids{});
}

TEST_F(ComponentsAndVariablesConditionsTest, SizesCountIdsWhetherOrNotTheirEntitiesExist)
{
    struct Case
    {
        std::vector<std::string> tokens;
        std::uint32_t answer;
    };
    // Ids without entities still count, so each of these lists has size 3.
    setList("Three", {1, 2, 3});
    setList("AlsoThree", {7, 8, 424242});
    handler.numericVariables.set("Limit", 3.0f);
    // The unknown operator gives 0 for two sizes of 3; "Nobody" is an unset list of size 0; "5 6
    // 7" counts as three ids; "Limit" is read as the numeric variable 3, and 3 < 3 fails.
    const Case cases[] = {
        {{"CompareEntityListSizes", "Three", "==", "AlsoThree"}, 1},
        {{"CompareEntityListSizes", "Three", "!=", "AlsoThree"}, 0},
        {{"CompareEntityListSizes", "Three", "=", "AlsoThree"}, 0},
        {{"CompareEntityListSizes", "Three", ">", "Nobody"}, 1},
        {{"CompareEntityListSizeWithValue", "5 6 7", ">=", "3"}, 1},
        {{"CompareEntityListSizeWithValue", "Three", "<", "Limit"}, 0},
        {{"CompareEntityListSizeWithValue", "Nobody", "==", "0"}, 1},
        {{"!CompareEntityListSizeWithValue", "Nobody", "==", "0"}, 0},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.tokens[0] + " " + test.tokens[1] + " " + test.tokens[2] + " " + test.tokens[3]);
        EXPECT_EQ(answer(test.tokens), test.answer);
    }
}

TEST_F(ComponentsAndVariablesConditionsTest, OtherNamesAreNotTheSets)
{
    // The factory makes a record for this name, but this set answers 2 since it is not one of its
    // conditions.
    EXPECT_EQ(answer({"CompareValues", "1", "==", "1"}), 2u);
}

} // namespace
} // namespace conditions_testing
