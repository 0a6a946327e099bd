/*
 * Checks that a query over the main map returns metadata components in entity creation order, both
 * for the whole map and for a circle on the ground plane. Each test builds entities through the
 * fixture helper, then maps the returned components back to entity ids so that results compare as
 * plain id lists.
 */
#include "testing/HostFixture.h"

#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/ComponentMapQuery.h"

#include <optional>
#include <vector>

namespace
{

class ComponentMapQueryTest : public host::testing::HostFixture
{
protected:
    // An entity with metadata, and a transform at the position when one is given.
    std::uint64_t addEntity(std::optional<glm::vec3> position)
    {
        qsf::Entity& entity = host().getMainMap().createEntity();
        entity.createComponent<qsf::MetadataComponent>();
        // Without a position the entity gets no transform, so position-based queries must skip it.
        if (position)
        {
            entity.createComponent<qsf::TransformComponent>()->setPosition(*position);
        }
        return entity.getId();
    }

    static std::vector<std::uint64_t> ids(const std::vector<qsf::MetadataComponent*>& components)
    {
        std::vector<std::uint64_t> result;
        for (const qsf::MetadataComponent* component : components)
        {
            // The id is read through the component's prototype, which the tests compare with the
            // ids addEntity returned.
            result.push_back(component->getPrototype()->getId());
        }
        return result;
    }
};

TEST_F(ComponentMapQueryTest, AllInstancesInEntityCreationOrder)
{
    const std::uint64_t a = addEntity(glm::vec3(500, 0, 0));
    // An entity without metadata must not appear, even though it lies between a and b in creation
    // order.
    host().getMainMap().createEntity(); // without metadata
    const std::uint64_t b = addEntity(std::nullopt);

    const qsf::ComponentMapQuery query(host().getMainMap());
    EXPECT_EQ(ids(query.getAllInstancesById<qsf::MetadataComponent>()), (std::vector<std::uint64_t>{a, b}));
}

TEST_F(ComponentMapQueryTest, CircleIsOnTheGroundPlaneWithItsRimIncluded)
{
    const std::uint64_t centre = addEntity(glm::vec3(10, 0, 10));
    // Offsets 3 and 4 give a distance of sqrt(9 + 16) = 5, exactly the radius, so the rim counts
    // as inside.
    const std::uint64_t onRim = addEntity(glm::vec3(13, 0, 14));  // distance 5
    // Only x and z count, so despite a height of 100 its ground distance is 1.
    const std::uint64_t high = addEntity(glm::vec3(10, 100, 11)); // height is ignored
    // An x offset of 5.1 is beyond the radius of 5.
    addEntity(glm::vec3(15.1f, 0, 10));                           // just outside
    addEntity(std::nullopt);                                      // nowhere

    const qsf::ComponentMapQuery query(host().getMainMap());
    EXPECT_EQ(ids(query.getInstancesInCircleById<qsf::MetadataComponent>(glm::vec3(10, 0, 10), 5.0f)),
              (std::vector<std::uint64_t>{centre, onRim, high}));
}

} // namespace
