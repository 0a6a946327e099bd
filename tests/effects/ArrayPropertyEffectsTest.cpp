#include "EffectsFixture.h"
#include "SceneEntities.h"

#include "em5/component/BuildingComponent.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/error/ErrorHandling.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Entity.h"

#include <camp/class.hpp>
#include <camp/classbuilder.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace effects_testing
{

// A component with the kinds of array camp offers besides the host's id lists: texts,
// and a fixed array that cannot grow.
class ShelfComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("test::ShelfComponent");
    using qsf::Component::Component;

    std::vector<std::string> labels;
    std::uint64_t slots[2] = {4, 5};

    CAMP_RTTI()
};

} // namespace effects_testing

CAMP_TYPE_NONCOPYABLE(effects_testing::ShelfComponent)

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::idText;
using effects_testing::placeEntity;
using effects_testing::ShelfComponent;
using Ids = std::vector<std::uint64_t>;
using Lines = std::vector<std::string>;

class ArrayPropertyEffectsTest : public EffectsFixture
{
protected:
    ArrayPropertyEffectsTest() : house(placeEntity(0.0f)), shed(placeEntity(1.0f)), crate(placeEntity(2.0f))
    {
        // camp's registry outlives the test; each test runs in a process of its own.
        static const bool declared = []
        {
            camp::Class::declare<ShelfComponent>("test::ShelfComponent")
                .base<qsf::Component>()
                .property("Labels", &ShelfComponent::labels)
                .property("Slots", &ShelfComponent::slots);
            return true;
        }();
        (void)declared;
        house.createComponent<em5::BuildingComponent>()->getLinkedEntityIds() = {5, 6};
        shed.createComponent<em5::BuildingComponent>()->getLinkedEntityIds() = {9};
        auto* shelf = crate.createComponent<ShelfComponent>();
        shelf->labels = {"7", "rope", "11"};
        handler->entityLists.set("Houses", {house.getId(), crate.getId(), 424242, shed.getId()});
    }

    Ids lightsOf(const qsf::Entity& entity)
    {
        return entity.getComponent<em5::BuildingComponent>()->getLinkedEntityIds();
    }
    Ids list(const std::string& name)
    {
        const script::EntityIdList* ids = handler->entityLists.find(name);
        return ids != nullptr ? ids->ids() : Ids{99999};
    }

    qsf::Entity& house;
    qsf::Entity& shed;
    qsf::Entity& crate;
};

TEST_F(ArrayPropertyEffectsTest, AddPutsANewEntryFirstAndKeepsEntriesUnique)
{
    run({"AddEntryToPropertyArray", "Houses", "em5::BuildingComponent", "LinkedEntities", "7"});
    run({"AddEntryToPropertyArray", "Houses", "em5::BuildingComponent", "LinkedEntities", "6"});
    EXPECT_EQ(lightsOf(house), (Ids{7, 5, 6}));
    EXPECT_EQ(lightsOf(shed), (Ids{6, 7, 9}));
    // The crate has no building component: reported, every time.
    const std::string missing =
        "AddEntryToPropertyArrayEffect: cant find the component: em5::BuildingComponent in your entity: " +
        std::to_string(crate.getId());
    EXPECT_EQ(infoLines(), (Lines{missing, missing}));
}

TEST_F(ArrayPropertyEffectsTest, RemoveTakesTheFirstEqualEntryOnly)
{
    crate.getComponent<ShelfComponent>()->labels = {"rope", "7", "rope"};
    run({"RemoveEntryFromPropertyArray", idText({&crate}), "test::ShelfComponent", "Labels", "rope"});
    EXPECT_EQ(crate.getComponent<ShelfComponent>()->labels, (std::vector<std::string>{"7", "rope"}));
    // At either end, and a value nobody holds.
    run({"RemoveEntryFromPropertyArray", "Houses", "em5::BuildingComponent", "LinkedEntities", "6"});
    run({"RemoveEntryFromPropertyArray", "Houses", "em5::BuildingComponent", "LinkedEntities", "5"});
    run({"RemoveEntryFromPropertyArray", "Houses", "em5::BuildingComponent", "LinkedEntities", "12"});
    EXPECT_EQ(lightsOf(house), Ids{});
    EXPECT_EQ(lightsOf(shed), Ids{9});
    // Removing from an empty array does nothing.
    run({"RemoveEntryFromPropertyArray", idText({&house}), "em5::BuildingComponent", "LinkedEntities", "5"});
    EXPECT_EQ(lightsOf(house), Ids{});
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(ArrayPropertyEffectsTest, PropertiesThatCannotChangeAreLeftAlone)
{
    const std::string crateId = idText({&crate});
    const std::string houseId = idText({&house});
    // Not an array: silently nothing.
    run({"AddEntryToPropertyArray", houseId, "em5::BuildingComponent", "Active", "0"});
    run({"RemoveEntryFromPropertyArray", houseId, "em5::BuildingComponent", "Active", "1"});
    EXPECT_TRUE(house.getComponent<em5::BuildingComponent>()->isActive());
    EXPECT_TRUE(infoLines().empty());

    // A fixed array is reported by add and remove alike.
    run({"AddEntryToPropertyArray", crateId, "test::ShelfComponent", "Slots", "3"});
    run({"RemoveEntryFromPropertyArray", crateId, "test::ShelfComponent", "Slots", "4"});
    EXPECT_EQ(infoLines(), (Lines{"the given array is not dynamic test::ShelfComponent Slots",
                                  "the given array is not dynamic test::ShelfComponent Slots"}));
    EXPECT_EQ(crate.getComponent<ShelfComponent>()->slots[0], 4u);
    log().clear();

    // camp's own failures are logged as camp words them, one line each.
    run({"AddEntryToPropertyArray", houseId, "em5::BuildingComponent", "Lamps", "3"});
    run({"AddEntryToPropertyArray", houseId, "em5::BuildingComponent", "LinkedEntities", "lamp"});
    EXPECT_EQ(lightsOf(house), (Ids{5, 6}));
    const Lines lines = infoLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Lamps"), std::string::npos) << lines[0];
    EXPECT_FALSE(lines[1].empty());
}

TEST_F(ArrayPropertyEffectsTest, WriteArrayEntriesIntoTheLogNumbersEveryEntry)
{
    run({"WriteArrayEntriesIntoTheLog", "Houses", "em5::BuildingComponent", "LinkedEntities"});
    run({"WriteArrayEntriesIntoTheLog", idText({&crate}), "test::ShelfComponent", "Labels"});
    EXPECT_EQ(infoLines(), (Lines{"0: 5", "1: 6", "0: 9", "0: 7", "1: rope", "2: 11"}));
    EXPECT_TRUE(qsf::ErrorHandling::getReports().empty());

    // A property that is not an array fails the host's check and is skipped.
    log().clear();
    run({"WriteArrayEntriesIntoTheLog", idText({&house}), "em5::BuildingComponent", "Active"});
    EXPECT_TRUE(infoLines().empty());
    ASSERT_FALSE(qsf::ErrorHandling::getReports().empty());
    EXPECT_EQ(qsf::ErrorHandling::getReports().back().text, "CAMP array expected");
}

TEST_F(ArrayPropertyEffectsTest, WriteArrayEntriesIntoEntityListTakesEntriesAsIds)
{
    handler->entityLists.set("Lamps", {5, 1});
    run({"WriteArrayEntriesIntoEntityList", "Houses", "em5::BuildingComponent", "LinkedEntities", "false",
         "Lamps"});
    EXPECT_EQ(list("Lamps"), (Ids{5, 1, 6, 9}));
    run({"WriteArrayEntriesIntoEntityList", "Houses", "em5::BuildingComponent", "LinkedEntities", "true",
         "Lamps"});
    EXPECT_EQ(list("Lamps"), (Ids{5, 6, 9}));

    // An entry that is no id ends that entity's entries; the ids before it stay.
    run({"WriteArrayEntriesIntoEntityList", idText({&crate}), "test::ShelfComponent", "Labels", "true",
         "Labels"});
    EXPECT_EQ(list("Labels"), Ids{7});

    // Emptied before it is read: the same list in and out ends empty.
    handler->entityLists.set("Same", {house.getId()});
    run({"WriteArrayEntriesIntoEntityList", "Same", "em5::BuildingComponent", "LinkedEntities", "true",
         "Same"});
    EXPECT_EQ(list("Same"), Ids{});
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(ArrayPropertyEffectsTest, WriteComponentPropertyToEntityListTakesSingleValuesAndArrays)
{
    auto* link = house.createComponent<qsf::LinkComponent>();
    link->setParentId(shed.getId());
    run({"writeComponentPropertyToEntityList", idText({&house}), "qsf::LinkComponent", "ParentId", "Out"});
    run({"writeComponentPropertyToEntityList", "Houses", "em5::BuildingComponent", "LinkedEntities", "Out"});
    EXPECT_EQ(list("Out"), (Ids{shed.getId(), 5, 6, 9}));

    // Read before it is emptied: the same list in and out keeps what this run adds.
    handler->entityLists.set("Same", {house.getId(), shed.getId()});
    run({"writeComponentPropertyToEntityList", "Same", "em5::BuildingComponent", "LinkedEntities", "Same",
         "true"});
    EXPECT_EQ(list("Same"), (Ids{5, 6, 9}));

    // Unknown properties and values that are no ids add nothing.
    run({"writeComponentPropertyToEntityList", "Houses", "em5::BuildingComponent", "Lamps", "None", "true"});
    run({"writeComponentPropertyToEntityList", idText({&crate}), "test::ShelfComponent", "Labels", "None"});
    EXPECT_EQ(list("None"), Ids{7});
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(ArrayPropertyEffectsTest, LogComponentArrayValueReadsNothing)
{
    run({"LogComponentArrayValue", "Houses", "em5::BuildingComponent", "LinkedEntities"});
    EXPECT_TRUE(infoLines().empty());
}

} // namespace
