/*
 * Indexes the OpenHouses of a map once, mapping the id of each house and of each of its members to
 * the houses that hold it, so every later lookup is a single hash find.
 */
#include "component/OpenHouseMembers.h"

#include "component/OpenHouseComponent.h"

#include "qsf/map/ComponentMapQuery.h"
#include "qsf/map/Map.h"

namespace script
{

OpenHouseMembers::OpenHouseMembers(qsf::Map& map) : mMap(map)
{
    for (const OpenHouseComponent* house :
         qsf::ComponentMapQuery(map).getAllInstancesById<OpenHouseComponent>())
    {
        const std::uint64_t houseId = house->getEntityId();
        const auto add = [this, houseId](std::uint64_t id)
        {
            std::vector<std::uint64_t>& houses = mHouses[id];
            // Only the last entry is compared. All adds for one house happen while that house is
            // last, so an id listed several times in one house is stored once, and houses keep
            // query order.
            if (houses.empty() || houses.back() != houseId)
            {
                houses.push_back(houseId);
            }
        };
        add(houseId);
        for (const std::vector<std::uint64_t>* layer :
             {&house->layer1, &house->layer2, &house->layer3, &house->layer4, &house->defaultLayer})
        {
            for (const std::uint64_t id : *layer)
            {
                add(id);
            }
        }
        add(house->doorEntityId);
    }
}

std::span<const std::uint64_t> OpenHouseMembers::housesOf(std::uint64_t id) const
{
    const auto found = mHouses.find(id);
    return found != mHouses.end() ? std::span<const std::uint64_t>(found->second)
                                  : std::span<const std::uint64_t>();
}

qsf::Entity* OpenHouseMembers::firstHouse(std::uint64_t id) const
{
    const std::span<const std::uint64_t> houses = housesOf(id);
    // The span points into mHouses and stays valid while this object lives. front() is the first
    // house in query order.
    return houses.empty() ? nullptr : mMap.getEntityById(houses.front());
}

} // namespace script
