#include "testing/HostFixture.h"

#include "em5/component/DoorComponent.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapBuilding.h"

#include <stdexcept>
#include <string>

namespace
{

using MapBuildingTest = host::testing::HostFixture;

std::string buildingError(const qsf::mapfile::MapDescription& description, qsf::Map& map)
{
    try
    {
        qsf::mapfile::buildMap(description, 0, map);
    }
    catch (const std::logic_error& exception)
    {
        return exception.what();
    }
    return "";
}

// How every stop of the build ends: reading refused what could cause it.
const std::string HOST_FAULT = " (a fault of the host, not of the map: please report it)";

qsf::mapfile::EntityDescription entityWithId(std::uint64_t id, bool idGiven)
{
    qsf::mapfile::EntityDescription entity;
    entity.id = id;
    entity.idGiven = idGiven;
    return entity;
}

// Reading decides the ids as a fresh map gives them; a map that has had entities gives others, and
// the build stops before anything lands on the wrong entity, naming the map and the ids.
TEST_F(MapBuildingTest, AMapThatIsNotFreshStopsTheBuildAtTheFirstIdItDoesNotGive)
{
    qsf::Map& map = host().getMainMap();
    qsf::mapfile::MapDescription description;
    description.name = "t/map/yard";
    description.entities = {entityWithId(1, false), entityWithId(2, true)};

    map.createEntityWithId(2);
    EXPECT_EQ(buildingError(description, map),
              "map t/map/yard cannot be built: entity number 2 in \"Entities\" was to get the id 2, which an "
              "entity of the map has already" +
                  HOST_FAULT);

    map.clear();
    EXPECT_EQ(
        buildingError(description, map),
        "map t/map/yard cannot be built: entity number 1 in \"Entities\" was to get the id 1 and got 2" +
            HOST_FAULT);

    map.reset();
    EXPECT_EQ(buildingError(description, map), "");
    EXPECT_EQ(map.getEntityCount(), 2u);
}

// Reading refuses such a class; should the two ever judge one differently, the build says so.
TEST_F(MapBuildingTest, AComponentThatCannotBeMadeStopsTheBuild)
{
    qsf::mapfile::MapDescription description;
    description.name = "t/map/yard";
    description.entities = {entityWithId(4, true)};
    description.entities[0].components.push_back({em5::DoorComponent::COMPONENT_ID, {}});

    EXPECT_EQ(buildingError(description, host().getMainMap()),
              "map t/map/yard cannot be built: entity 4 was to get a component of class em5::DoorComponent, "
              "which cannot be made for an entity" +
                  HOST_FAULT);
}

} // namespace
