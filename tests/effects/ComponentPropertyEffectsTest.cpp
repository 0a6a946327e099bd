/*
 * Tests the effects that read and write component properties by name through CAMP reflection. They
 * cover setting over an entity list, the old and new single-entity setters with their different
 * variable lookup, and logging one or all properties. They also cover copying a property into a
 * string variable, listing an entity's components and creating a component by hashed id. The
 * fixture puts two persons, a crate without a person component and a missing id into the list Row,
 * so each test sees found, missing-component and missing-entity cases. StarvedComponent is
 * declared to CAMP inside its own test to show which failures escape an effect.
 */
#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/CommandableComponent.h"
#include "em5/component/PersonComponent.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Entity.h"

#include <camp/class.hpp>
#include <camp/classbuilder.hpp>
#include <camp/userobject.hpp>
#include <camp/value.hpp>

#include <cstdint>
#include <new>
#include <string>
#include <vector>

namespace effects_testing
{

// A component whose property runs out of memory whenever it is set.
class StarvedComponent : public qsf::Component
{
public:
    // The id is the StringHash of the class name, the same hash the effects compute from a name.
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("test::StarvedComponent");
    using qsf::Component::Component;

    std::string getNote() const { return {}; }
    // The setter throws bad_alloc on every call, so any run that sets Note ends in that exception.
    void setNote(const std::string&) { throw std::bad_alloc(); }

    CAMP_RTTI()
};

} // namespace effects_testing

// Registers the class with CAMP as a non-copyable type, which it needs before it can be declared
// and reached by name.
CAMP_TYPE_NONCOPYABLE(effects_testing::StarvedComponent)

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using effects_testing::SECTION_SIGN;
using Lines = std::vector<std::string>;

class ComponentPropertyEffectsTest : public EffectsFixture
{
protected:
    // Two persons around a crate without a person component.
    ComponentPropertyEffectsTest()
        : alma(addPerson("Alma Reed")), crate(placeEntity(1.0f)), brann(addPerson("Brann Ode"))
    {
        // Row puts 424242, an id with no entity, between the crate and the second person.
        handler->entityLists.set("Row", {alma.getId(), crate.getId(), 424242, brann.getId()});
    }

    static qsf::Entity& addPerson(const std::string& name)
    {
        qsf::Entity& entity = placeEntity(0.0f);
        // placeEntity already supplies the MetadataComponent that carries the name.
        entity.getComponent<qsf::MetadataComponent>()->setName(name);
        entity.createComponent<em5::PersonComponent>();
        return entity;
    }

    static std::string nameOf(const qsf::Entity& entity)
    {
        return entity.getComponent<qsf::MetadataComponent>()->getName();
    }

    qsf::Entity& alma;
    qsf::Entity& crate;
    qsf::Entity& brann;
};

TEST_F(ComponentPropertyEffectsTest, SetComponentPropertySetsEveryListedComponentThroughCamp)
{
    // The enum value is given by its CAMP name and the bool as 0.
    run({"SetComponentProperty", "Row", "em5::PersonComponent", "Gender", "GENDER_FEMALE"});
    run({"SetComponentProperty", "Row", "em5::PersonComponent", "Active", "0"});

    for (const qsf::Entity* person : {&alma, &brann})
    {
        const auto* component = person->getComponent<em5::PersonComponent>();
        EXPECT_EQ(component->getGender(), em5::PersonComponent::GENDER_FEMALE);
        EXPECT_FALSE(component->isActive());
        // Visible to anyone who reads the property by name, as the game's tools do.
        EXPECT_EQ(camp::UserObject(*component).get("Gender").to<std::string>(), "GENDER_FEMALE");
    }
    // The crate has no person component and nothing is reported for it.
    EXPECT_TRUE(crate.getComponent<qsf::MetadataComponent>()->isActive());
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(ComponentPropertyEffectsTest, SetComponentPropertyWithDefaultsOnlyCreatesItsEmptyList)
{
    // With no arguments the effect falls to its default list name my_entities, which it creates
    // empty.
    run({"SetComponentProperty"});
    ASSERT_NE(handler->entityLists.find("my_entities"), nullptr);
    EXPECT_TRUE(handler->entityLists.find("my_entities")->empty());
    EXPECT_TRUE(alma.getComponent<em5::PersonComponent>()->isActive());
}

TEST_F(ComponentPropertyEffectsTest, ValuesCampRefusesChangeNothingAndAreNotReported)
{
    auto* commandable = alma.createComponent<em5::CommandableComponent>();
    commandable->setPlayerId(3);
    const std::string almaId = idText({&alma});
    struct Case
    {
        const char* component;
        const char* property;
        const char* value;
    };
    // Each value is one CAMP refuses: no number, no such property, two numbers for a vector, no
    // such enum value; none changes the component or writes a line.
    const Case cases[] = {
        {"em5::CommandableComponent", "PlayerId", "three"},
        {"em5::CommandableComponent", "Colour", "red"},
        {"qsf::TransformComponent", "Position", "1 2"},
        {"em5::PersonComponent", "Gender", "GENDER_OTHER"},
    };
    for (const Case& test : cases)
    {
        run({"SetComponentProperty", almaId, test.component, test.property, test.value});
    }
    EXPECT_EQ(commandable->getPlayerId(), 3u);
    EXPECT_EQ(alma.getComponent<qsf::TransformComponent>()->getPositionText(), "0 0 0");
    EXPECT_EQ(alma.getComponent<em5::PersonComponent>()->getGender(), em5::PersonComponent::GENDER_UNKNOWN);
    EXPECT_TRUE(infoLines().empty());
}

// Only camp's failures are one entity's own; running out of memory goes on to the host's handler.
TEST_F(ComponentPropertyEffectsTest, AnAllocationFailureIsNotSwallowed)
{
    camp::Class::declare<effects_testing::StarvedComponent>("test::StarvedComponent")
        .base<qsf::Component>()
        .property("Note", &effects_testing::StarvedComponent::getNote,
                  &effects_testing::StarvedComponent::setNote);
    crate.createComponent<effects_testing::StarvedComponent>();
    // The exception leaves run, unlike the CAMP refusals above, which are dropped per entity.
    EXPECT_THROW(run({"SetComponentProperty", "Row", "test::StarvedComponent", "Note", "x"}), std::bad_alloc);
}

TEST_F(ComponentPropertyEffectsTest, OldNameResolvesStringVariablesWhileSetPropertyLooksNamesUp)
{
    handler->SetStringVariable("newName", "Cora Vane");
    // The old effect replaces svar( references with the string variable; SetProperty below looks
    // the whole text up as a variable name and, finding none, writes it as given.
    run({"SetPropertyFromComponentByCampReflection", idText({&alma}), "qsf::MetadataComponent", "Name",
         "svar(newName"});
    EXPECT_EQ(nameOf(alma), "Cora Vane");
    run({"SetProperty", idText({&alma}), "qsf::MetadataComponent", "Name", "svar(newName"});
    EXPECT_EQ(nameOf(alma), "svar(newName");
}

TEST_F(ComponentPropertyEffectsTest, SetPropertyTakesTheFirstStoreHoldingTheName)
{
    handler->numericVariables.set("both", 2.5f);
    handler->stringVariables.set("both", "text");
    handler->stringVariables.set("word", "harbour");
    handler->boolVariables.set("flag", true);
    handler->entityLists.set("pair", {12, 40});
    handler->entityLists.set("none", {});
    manager->globalNumericVariables.set("million", 1000000.0f);
    manager->globalStringVariables.set("shared", "quay");
    struct Case
    {
        const char* value;
        const char* expected;
    };
    // "both" sits in the numeric and the string store and gives 2.5, so numeric is looked up
    // first; a list is written as its ids joined by /, an empty list as nothing; 1000000 prints as
    // 1e+06; a name found nowhere is written as it stands.
    const Case cases[] = {
        {"both", "2.5"}, {"word", "harbour"},  {"flag", "1"},      {"pair", "12/40"},
        {"none", ""},    {"million", "1e+06"}, {"shared", "quay"}, {"unknown", "unknown"},
    };
    for (const Case& test : cases)
    {
        run({"SetProperty", idText({&alma}), "qsf::MetadataComponent", "Name", test.value});
        EXPECT_EQ(nameOf(alma), test.expected) << test.value;
    }
    // Looking up creates nothing.
    EXPECT_EQ(handler->numericVariables.find("unknown"), nullptr);
    EXPECT_EQ(handler->stringVariables.find("unknown"), nullptr);
}

TEST_F(ComponentPropertyEffectsTest, LogComponentValueLogsValuesAndMissingComponents)
{
    // Row's missing id gives no line at all, unlike the crate, which exists but has no person
    // component.
    run({"LogComponentValue", "Row", "em5::PersonComponent", "Active"});
    run({"LogComponentValue", "Row", "em5::PersonComponent", "Colour"});
    const std::string a = std::to_string(alma.getId());
    const std::string c = std::to_string(crate.getId());
    const std::string b = std::to_string(brann.getId());
    EXPECT_EQ(
        infoLines(),
        (Lines{"LogComponentValue: entity: " + a +
                   " with the component: em5::PersonComponent has the property "
                   "Active with the value 1",
               "LogComponentValue: cant find the component: em5::PersonComponent in your entity: " + c,
               "LogComponentValue: entity: " + b +
                   " with the component: em5::PersonComponent has the property "
                   "Active with the value 1",
               // An unknown property is dropped; the missing component is still reported.
               "LogComponentValue: cant find the component: em5::PersonComponent in your entity: " + c}));
}

TEST_F(ComponentPropertyEffectsTest, WriteComponentPropertyToStringvarKeepsTheLastValueRead)
{
    // Each entity with a MetadataComponent overwrites the variable in turn, so the last one read,
    // the second person's name, remains; the missing id is passed over.
    run({"WriteComponentPropertyToStringvar", "Row", "qsf::MetadataComponent", "Name", "who"});
    EXPECT_EQ(*handler->stringVariables.find("who"), "Brann Ode");
    EXPECT_TRUE(infoLines().empty());

    // The section-sign prefix sends the variable to the manager's global strings; with the last
    // argument true three info lines appear, the crate's second.
    run({"WriteComponentPropertyToStringvar", "Row", "em5::PersonComponent", "Gender", SECTION_SIGN + "who",
         "true"});
    EXPECT_EQ(*manager->globalStringVariables.find(SECTION_SIGN + "who"), "GENDER_UNKNOWN");
    EXPECT_EQ(infoLines().size(), 3u);
    EXPECT_EQ(infoLines()[1],
              "WriteComponentPropertyToStringvar: cant find the component: em5::PersonComponent in "
              "your entity: " +
                  std::to_string(crate.getId()));

    // An unknown property leaves the variable as it was.
    run({"WriteComponentPropertyToStringvar", "Row", "qsf::MetadataComponent", "Colour", "who"});
    EXPECT_EQ(*handler->stringVariables.find("who"), "Brann Ode");
}

TEST_F(ComponentPropertyEffectsTest, LogAllComponentPropertiesListsNamesAndFirstValues)
{
    qsf::Entity& house = placeEntity(5.0f);
    house.createComponent<em5::BuildingComponent>();
    run({"LogAllComponentProperties", idText({&alma}), "qsf::MetadataComponent"});
    // The house comes before the first person, who has no BuildingComponent and adds no line.
    run({"LogAllComponentProperties", idText({&house, &alma}), "em5::BuildingComponent"});
    EXPECT_EQ(infoLines(), (Lines{"LogAllComponentProperties: qsf::MetadataComponent has 3 properties.",
                                  "Property with the id 0 is called Active", "Value is: 1",
                                  "Property with the id 1 is called Name", "Value is: Alma Reed",
                                  "Property with the id 2 is called Description", "Value is: ",
                                  "LogAllComponentProperties: em5::BuildingComponent has 2 properties.",
                                  "Property with the id 0 is called Active", "Value is: 1",
                                  // An empty array has no first entry: the name line stands alone.
                                  "Property with the id 1 is called LinkedEntities"}));
}

TEST_F(ComponentPropertyEffectsTest, LogAllComponentsFromEntityNamesThemInCreationOrder)
{
    alma.createComponent<qsf::LinkComponent>();
    // Creation order: the two components every placed entity has, then the person component, then
    // the link; the missing id adds no header.
    run({"LogAllComponentsFromEntity", idText({&alma}) + " 424242"});
    EXPECT_EQ(infoLines(),
              (Lines{"Components of Entity " + std::to_string(alma.getId()) + ":", "qsf::MetadataComponent",
                     "qsf::TransformComponent", "em5::PersonComponent", "qsf::LinkComponent"}));
}

TEST_F(ComponentPropertyEffectsTest, CreateComponentByIdCreatesNamesOnceAndReportsFailures)
{
    // The component id is passed as the decimal text of the StringHash of the class name.
    const std::string buildingId = std::to_string(qsf::StringHash("em5::BuildingComponent").getHash());
    run({"CreateComponentById", idText({&alma, &brann}), buildingId});
    EXPECT_NE(alma.getComponent<em5::BuildingComponent>(), nullptr);
    EXPECT_NE(brann.getComponent<em5::BuildingComponent>(), nullptr);
    // The name line appears once for the run, not once per entity.
    EXPECT_EQ(infoLines(), Lines{"Id " + buildingId + " belongs to em5::BuildingComponent"});
    log().clear();

    struct Case
    {
        std::string list;
        std::string componentName;
        Lines lines;
    };
    const Case cases[] = {
        // Refused at the first entity, however many follow.
        {"Row", "abc", {"Id abc is an invalid param"}},
        {"NoSuchList", "abc", {"Component cant be createdabc"}},
        {"NoSuchList", buildingId, {"Component cant be created" + buildingId}},
        {idText({&crate}), "12345", {"Component cant be created12345"}},
    };
    // Whether the text is no number, the list names no entity or no class has the id, the run
    // gives one line and creates nothing.
    for (const Case& test : cases)
    {
        run({"CreateComponentById", test.list, test.componentName});
        EXPECT_EQ(infoLines(), test.lines) << test.list << " " << test.componentName;
        log().clear();
    }
    // The crate, named in the last case, still has no building component.
    EXPECT_EQ(crate.getComponent<em5::BuildingComponent>(), nullptr);
}

} // namespace
