/*
 * Checks how script::OpenHouseComponent is described to the CAMP reflection system. The test
 * registers the class, walks its properties by index to check their names and which of them carry
 * a hard-link Slot tag, then binds a UserObject to a live component to read and write fields by
 * property name. The class has to be declared before classByName can find it, and the component
 * has to be created on an entity of the fixture's main map.
 */
#include "testing/HostFixture.h"

#include "component/OpenHouseComponent.h"
#include "qsf/reflection/HostCampClasses.h"

#include <camp/arrayproperty.hpp>
#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/userobject.hpp>

#include <string>
#include <vector>

namespace
{

// Adds nothing to the host fixture; it only groups these tests under their own name.
class OpenHouseReflectionTest : public host::testing::HostFixture
{
};

TEST_F(OpenHouseReflectionTest, TheEntitiesOfAHouseAreReflectedAsLinkSlots)
{
    // Registration has to come before the lookup on the next line, which finds the class only by
    // its registered name.
    script::OpenHouseComponent::declareCampClass();
    const camp::Class& houseClass = camp::classByName("script::OpenHouseComponent");
    const std::vector<std::string> names = {"Number of Layers", "Next Floor", "Layer 1", "Layer 2",
                                            "Layer 3",          "Layer 4",    "OH Door", "DefaultLayer",
                                            "StartLayer",       "OrderInfo"};
    // After the "Active" flag every component has.
    ASSERT_EQ(houseClass.propertyCount(), names.size() + 1);
    EXPECT_EQ(houseClass.property(0).name(), "Active");
    for (std::size_t index = 0; index < names.size(); ++index)
    {
        // index + 1 skips the Active property, which sits at position 0.
        const camp::Property& property = houseClass.property(index + 1);
        EXPECT_EQ(property.name(), names[index]);
        // Indices 2 to 7 of names are Layer 1 to Layer 4, OH Door and DefaultLayer; the two
        // entries before them and the two after them carry no Slot tag.
        const bool linksEntities = index >= 2 && index <= 7;
        EXPECT_EQ(property.hasTag("Slot"), linksEntities) << names[index];
        if (linksEntities)
        {
            EXPECT_EQ(property.tag("Slot").to<std::string>(), qsf::SlotHelper::HARD_LINK_TYPE)
                << names[index];
        }
    }
    // The declared default of the layer count is not what a new house holds.
    EXPECT_EQ(houseClass.property("Number of Layers").tag("Default").to<int>(), 2);

    qsf::Entity& entity = host().getMainMap().createEntity();
    auto* house = entity.createComponent<script::OpenHouseComponent>();
    // Two ids in layer2, so the array property reports size 2 and element 1 reads back as 8.
    house->layer2 = {7, 8};
    const camp::UserObject object(*house);
    const auto& layer2 = static_cast<const camp::ArrayProperty&>(houseClass.property("Layer 2"));
    ASSERT_EQ(layer2.size(object), 2u);
    EXPECT_EQ(layer2.get(object, 1).to<std::uint64_t>(), 8u);
    // A door that was never set reads back as the uninitialized id, and the layer count of a new
    // house reads 0 even though its Default tag says 2.
    EXPECT_EQ(object.get("OH Door").to<std::uint64_t>(), qsf::Prototype::UNINITIALIZED_ID);
    EXPECT_EQ(object.get("Number of Layers").to<int>(), 0);
    // Writing through the reflected name has to reach the nextFloor field, which is compared as
    // unsigned.
    object.set("Next Floor", 3);
    EXPECT_EQ(house->nextFloor, 3u);
}

} // namespace
