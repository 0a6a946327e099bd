#include "testing/HostFixture.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/TreeComponent.h"
#include "em5/game/EntityHelper.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/map/Map.h"

#include <vector>

namespace
{

using MapTest = host::testing::HostFixture;

TEST_F(MapTest, EntitiesAreFoundByIdAndListedInCreationOrder)
{
    qsf::Map& map = host().getMainMap();
    qsf::Entity* fixed = map.createEntityWithId(7);
    qsf::Entity& first = map.createEntity();
    qsf::Entity& second = map.createEntity();

    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(map.createEntityWithId(7), nullptr);
    EXPECT_EQ(map.createEntityWithId(qsf::Prototype::UNINITIALIZED_ID), nullptr);
    EXPECT_EQ(map.getEntityById(7), fixed);
    EXPECT_EQ(map.getEntityById(first.getId()), &first);
    EXPECT_EQ(map.getEntityById(12345), nullptr);
    EXPECT_EQ(map.getEntities(), (std::vector<qsf::Entity*>{fixed, &first, &second}));

    const std::uint64_t firstId = first.getId();
    EXPECT_TRUE(map.destroyEntityById(firstId));
    EXPECT_FALSE(map.destroyEntityById(firstId));
    EXPECT_EQ(map.getEntityById(firstId), nullptr);
    EXPECT_EQ(map.getEntities(), (std::vector<qsf::Entity*>{fixed, &second}));
}

TEST_F(MapTest, NewIdsSkipIdsTakenByHand)
{
    qsf::Map& map = host().getMainMap();
    map.createEntityWithId(1);
    map.createEntityWithId(2);
    EXPECT_EQ(map.createEntity().getId(), 3u);
}

TEST_F(MapTest, ComponentsAreHeldByTheirEntityByTypeAndById)
{
    qsf::Entity& entity = host().getMainMap().createEntity();

    EXPECT_EQ(entity.getComponent<qsf::TransformComponent>(), nullptr);
    qsf::TransformComponent* transform = entity.getOrCreateComponent<qsf::TransformComponent>();
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->getPrototype(), &entity);
    EXPECT_EQ(entity.createComponent<qsf::TransformComponent>(), transform);
    EXPECT_EQ(entity.getComponentById(qsf::StringHash("qsf::TransformComponent")), transform);

    EXPECT_TRUE(entity.destroyComponentById(qsf::TransformComponent::COMPONENT_ID));
    EXPECT_EQ(entity.getComponent<qsf::TransformComponent>(), nullptr);
    EXPECT_FALSE(entity.destroyComponentById(qsf::TransformComponent::COMPONENT_ID));
}

TEST_F(MapTest, ComponentsAreCreatedByIdThroughTheirReflectedClass)
{
    qsf::Entity& entity = host().getMainMap().createEntity();

    qsf::Component* tree = entity.createComponentById(em5::TreeComponent::COMPONENT_ID);
    qsf::Component* building = entity.createComponentById(qsf::StringHash("em5::BuildingComponent"));
    qsf::Component* metadata = entity.createComponentById(qsf::MetadataComponent::COMPONENT_ID);

    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(entity.getComponent<em5::TreeComponent>(), tree);
    EXPECT_EQ(tree->getPrototype(), &entity);
    EXPECT_EQ(entity.getComponent<em5::BuildingComponent>(), building);
    EXPECT_EQ(entity.getComponent<qsf::MetadataComponent>(), metadata);
    EXPECT_EQ(entity.createComponentById(em5::TreeComponent::COMPONENT_ID), tree);
    EXPECT_EQ(entity.createComponentById(qsf::StringHash("no::SuchComponent")), nullptr);
    EXPECT_EQ(entity.getComponents().size(), 3u);
}

TEST_F(MapTest, EntityHelperAnswersTheUnitFlagsATestSets)
{
    qsf::Entity& entity = host().getMainMap().createEntity();
    em5::EntityHelper::setUnitFlag(entity, em5::UNIT_BURNING);
    em5::EntityHelper::setUnitFlag(entity, em5::UNIT_PERSON_INJURED);
    em5::EntityHelper::setUnitFlag(entity, em5::UNIT_BURNING, false);

    const em5::EntityHelper helper(entity);
    EXPECT_FALSE(helper.isBurning());
    EXPECT_TRUE(helper.isPersonInjured());
    EXPECT_FALSE(helper.isSquadVehicle());
    EXPECT_FALSE(helper.isCivilPerson());
}

} // namespace
