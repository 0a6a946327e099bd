/*
 * Tests qsf::Map on the fixture's main map and on maps of their own: finding, listing and
 * destroying entities, the ids new entities get, components held by type and by id, the lists of
 * entities with one kind of component, and the unit flags EntityHelper reads. The table-driven
 * tests replay a short step string per case on a fresh map and compare the ids they collect with
 * the expected lists.
 */
#include "testing/HostFixture.h"

#include "em5/component/BuildingComponent.h"
#include "em5/component/TreeComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/game/EntityHelper.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Map.h"

#include <sstream>
#include <string>
#include <vector>

namespace
{

using MapTest = host::testing::HostFixture;

TEST_F(MapTest, EntitiesAreFoundByIdAndListedInCreationOrder)
{
    qsf::Map& map = host().getMainMap();
    // createEntityWithId returns null when it refuses, while createEntity always hands back an
    // entity.
    qsf::Entity* fixed = map.createEntityWithId(7);
    qsf::Entity& first = map.createEntity();
    qsf::Entity& second = map.createEntity();

    ASSERT_NE(fixed, nullptr);
    // A taken id and UNINITIALIZED_ID are both refused with null.
    EXPECT_EQ(map.createEntityWithId(7), nullptr);
    EXPECT_EQ(map.createEntityWithId(qsf::Prototype::UNINITIALIZED_ID), nullptr);
    EXPECT_EQ(map.getEntityById(7), fixed);
    EXPECT_EQ(map.getEntityById(first.getId()), &first);
    EXPECT_EQ(map.getEntityById(12345), nullptr);
    // Listed in creation order, so the entity made with id 7 comes first.
    EXPECT_EQ(map.getEntities(), (std::vector<qsf::Entity*>{fixed, &first, &second}));

    const std::uint64_t firstId = first.getId();
    EXPECT_TRUE(map.destroyEntityById(firstId));
    // The second destroy of the same id finds nothing and returns false.
    EXPECT_FALSE(map.destroyEntityById(firstId));
    EXPECT_EQ(map.getEntityById(firstId), nullptr);
    EXPECT_EQ(map.getEntities(), (std::vector<qsf::Entity*>{fixed, &second}));
}

// Entities leave from anywhere: the rest keep their creation order, their parent's list of
// children its link order, and layers only what is left.
TEST_F(MapTest, DestroyedEntitiesLeaveTheOrderTheirParentsChildrenAndTheirLayer)
{
    using Ids = std::vector<std::uint64_t>;
    qsf::Map& map = host().getMainMap();
    // Entity 1 is made first and every other entity links to it, so its children start as {2, 3,
    // 4, 5, 6}.
    for (std::uint64_t id = 1; id <= 6; ++id)
    {
        qsf::Entity* entity = map.createEntityWithId(id);
        if (id > 1)
        {
            entity->createComponent<qsf::LinkComponent>()->setParentId(1);
        }
    }
    const auto ids = [&map]()
    {
        Ids listed;
        for (const qsf::Entity* entity : map.getEntities())
        {
            listed.push_back(entity->getId());
        }
        return listed;
    };
    const auto children = [&map]()
    { return map.getEntityById(1)->getComponent<qsf::LinkComponent>()->getChildLinks(); };
    qsf::LayerManager& layers = map.getLayerManager();
    qsf::Layer& lights = layers.getOrCreateLayer("Lights");
    qsf::Layer& boats = layers.getOrCreateLayer("Boats");
    // Lights keeps the order ids were added in; with 3 gone it lists {5, 2}.
    lights.addEntityId(3);
    lights.addEntityId(5);
    lights.addEntityId(2);
    boats.addEntityId(4);
    EXPECT_EQ(&layers.getOrCreateLayer("Lights"), &lights);

    EXPECT_TRUE(map.destroyEntityById(3));
    EXPECT_TRUE(map.destroyEntityById(6));
    EXPECT_EQ(ids(), (Ids{1, 2, 4, 5}));
    EXPECT_EQ(children(), (Ids{2, 4, 5}));
    EXPECT_EQ(lights.getEntityIds(), (Ids{5, 2}));
    EXPECT_EQ(layers.findLayerOfEntity(3), nullptr);
    EXPECT_EQ(layers.findLayerOfEntity(5), &lights);
    EXPECT_EQ(layers.findLayerOfEntity(4), &boats);

    // An id that comes back, and a child linked again, go to the end.
    map.createEntityWithId(3)->createComponent<qsf::LinkComponent>()->setParentId(1);
    // Linking 2 again to its own parent moves it to the end of the children: {4, 5, 3, 2}.
    map.getEntityById(2)->getComponent<qsf::LinkComponent>()->setParentId(1);
    // With 1 to 5 taken again, the lowest free id is 6.
    EXPECT_EQ(map.createEntity().getId(), 6u);
    EXPECT_EQ(ids(), (Ids{1, 2, 4, 5, 3, 6}));
    EXPECT_EQ(children(), (Ids{4, 5, 3, 2}));
    // The layers dropped id 3 when its entity went, so the new entity 3 is in none.
    EXPECT_EQ(layers.findLayerOfEntity(3), nullptr);

    // Of two layers that hold an entity, the first; the parent goes before its children.
    boats.addEntityId(5);
    // Entity 5 is now in both layers and Lights, the first, answers; once removed from Lights,
    // Boats answers.
    EXPECT_EQ(layers.findLayerOfEntity(5), &lights);
    lights.removeEntityId(5);
    EXPECT_EQ(layers.findLayerOfEntity(5), &boats);
    EXPECT_TRUE(map.destroyEntityById(1));
    EXPECT_TRUE(map.destroyEntityById(4));
    EXPECT_EQ(ids(), (Ids{2, 5, 3, 6}));
    EXPECT_EQ(boats.getEntityIds(), Ids{5});
    // clear empties the map and also the layers' ids, so entity 5 is found in no layer.
    map.clear();
    EXPECT_TRUE(map.getEntities().empty());
    EXPECT_EQ(layers.findLayerOfEntity(5), nullptr);
}

TEST_F(MapTest, NewIdsSkipIdsTakenByHand)
{
    qsf::Map& map = host().getMainMap();
    map.createEntityWithId(1);
    map.createEntityWithId(2);
    // createEntity skips 1 and 2, taken by hand, and gives 3.
    EXPECT_EQ(map.createEntity().getId(), 3u);
}

// The editor makes an entity with the id getNextUnusedId gives; createEntity moves on past
// the id it takes, and ids destroyed below that are not given again. Expected ids as the
// map has always given them.
TEST_F(MapTest, NewIdsAreTheLowestUnusedFromPastTheLastCreateEntity)
{
    struct Case
    {
        // e: the editor's way, n: createEntity, w<id>: createEntityWithId, d<id>: destroy, c: clear
        std::string steps;
        std::vector<std::uint64_t> ids; // of each e and n, in order
    };
    // "e e n d1 e": the editor takes 1 and 2, createEntity takes 3, and after 1 goes the editor
    // gets 4, because 1 lies below the 3 createEntity took. "n n d1 c e n" shows that clear keeps
    // that mark: after it the editor gets 3.
    const std::vector<Case> cases = {
        {"e e e", {1, 2, 3}},
        {"e e e d2 e e", {1, 2, 3, 2, 4}},
        {"e e e e e d4 d2 e e e", {1, 2, 3, 4, 5, 2, 4, 6}},
        {"w1 w2 w5 e e e", {3, 4, 6}},
        {"n n n d2 e n", {1, 2, 3, 4, 5}},
        {"e e n d1 e", {1, 2, 3, 4}},
        {"e e e d1 n e", {1, 2, 3, 1, 4}},
        {"e w3 e e d3 e e", {1, 2, 4, 3, 5}},
        {"e e e d2 w2 e", {1, 2, 3, 4}},
        {"e e d5 d1 e", {1, 2, 1}},
        {"e e e c e", {1, 2, 3, 1}},
        {"n n d1 c e n", {1, 2, 3, 4}},
        {"n e e d2 c e", {1, 2, 3, 2}},
    };
    for (const Case& c : cases)
    {
        // Each case builds its own map, so no ids carry over from one case to the next.
        qsf::Map map;
        std::vector<std::uint64_t> ids;
        std::istringstream steps(c.steps);
        for (std::string step; steps >> step;)
        {
            // The number after the letter; one-letter steps get 0, which they do not use.
            const std::uint64_t id = step.size() > 1 ? std::stoull(step.substr(1)) : 0;
            switch (step[0])
            {
            case 'e':
                // The editor's way: ask getNextUnusedId, then create with that id; the assert
                // fails if the id was already taken.
                ids.push_back(map.getNextUnusedId());
                ASSERT_NE(map.createEntityWithId(ids.back()), nullptr) << c.steps;
                break;
            case 'n':
                ids.push_back(map.createEntity().getId());
                break;
            case 'w':
                map.createEntityWithId(id);
                break;
            case 'd':
                map.destroyEntityById(id);
                break;
            // Every other letter, here only c, clears the map.
            default:
                map.clear();
            }
        }
        EXPECT_EQ(ids, c.ids) << c.steps;
    }
}

TEST_F(MapTest, ComponentsAreHeldByTheirEntityByTypeAndById)
{
    qsf::Entity& entity = host().getMainMap().createEntity();

    EXPECT_EQ(entity.getComponent<qsf::TransformComponent>(), nullptr);
    qsf::TransformComponent* transform = entity.getOrCreateComponent<qsf::TransformComponent>();
    ASSERT_NE(transform, nullptr);
    EXPECT_EQ(transform->getPrototype(), &entity);
    // createComponent on an entity that already has the class returns the existing component, not
    // a second one.
    EXPECT_EQ(entity.createComponent<qsf::TransformComponent>(), transform);
    // Looking up by the hash of the class name finds the same component.
    EXPECT_EQ(entity.getComponentById(qsf::StringHash("qsf::TransformComponent")), transform);

    EXPECT_TRUE(entity.destroyComponentById(qsf::TransformComponent::COMPONENT_ID));
    EXPECT_EQ(entity.getComponent<qsf::TransformComponent>(), nullptr);
    // The component is gone, so a second destroy returns false.
    EXPECT_FALSE(entity.destroyComponentById(qsf::TransformComponent::COMPONENT_ID));
}

TEST_F(MapTest, ComponentsAreCreatedByIdThroughTheirReflectedClass)
{
    qsf::Entity& entity = host().getMainMap().createEntity();

    // Made by id through the reflected class; an unknown name gives null, and a repeat returns the
    // component already there, so three remain.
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

// The entities a frame looks at for one kind of component are those a walk over every entity
// finds, in creation order, however their components and the entities came and went.
TEST_F(MapTest, EntitiesWithAComponentAreThoseThatHaveOneInCreationOrder)
{
    using Ids = std::vector<std::uint64_t>;
    struct Case
    {
        // w<id>: createEntityWithId, +<id><class> and -<id><class>: make and destroy a component of
        // the entity (T transform, V vehicle, B building; vehicles and buildings are damage
        // components), d<id>: destroy the entity, c: clear
        std::string steps;
        Ids transforms;
        Ids damageComponents;
    };
    // "w5 w2 +2T +5T d5 w5 +5T": 5 was made first, but once destroyed and made again it comes
    // after 2, so {2, 5}. "w1 +1V +1B -1V" keeps 1 listed while its building remains.
    const std::vector<Case> cases = {
        {"w1 w2 w3 +3T +1T", {1, 3}, {}},
        {"w1 w2 +2B +1V", {}, {1, 2}},
        {"w1 +1T +1V -1T", {}, {1}},
        {"w1 +1V +1B -1V", {}, {1}},
        {"w1 +1V -1V +1V", {}, {1}},
        {"w1 w2 +1T +2T +2V d1", {2}, {2}},
        {"w5 w2 +2T +5T d5 w5 +5T", {2, 5}, {}},
        {"w1 +1T d1 w1 +1V", {}, {1}},
        {"w1 +1T w2 +2B c w1 w2 +2T", {2}, {}},
    };
    const auto componentId = [](char kind)
    {
        // Any letter other than T or V stands for a building.
        return kind == 'T'   ? qsf::TransformComponent::COMPONENT_ID
               : kind == 'V' ? em5::VehicleComponent::COMPONENT_ID
                             : em5::BuildingComponent::COMPONENT_ID;
    };
    for (const Case& c : cases)
    {
        qsf::Map map;
        std::istringstream steps(c.steps);
        for (std::string step; steps >> step;)
        {
            const std::uint64_t id = step.size() > 1 ? std::stoull(step.substr(1)) : 0;
            // Looked up before the switch; it is null for c and for ids not yet made, which w does
            // not use.
            qsf::Entity* entity = map.getEntityById(id);
            switch (step[0])
            {
            case 'w':
                map.createEntityWithId(id);
                break;
            case '+':
                ASSERT_NE(entity, nullptr) << c.steps;
                ASSERT_NE(entity->createComponentById(componentId(step.back())), nullptr) << c.steps;
                break;
            case '-':
                ASSERT_NE(entity, nullptr) << c.steps;
                entity->destroyComponentById(componentId(step.back()));
                break;
            case 'd':
                map.destroyEntityById(id);
                break;
            default:
                map.clear();
            }
        }
        const auto ids = [](const std::vector<qsf::Entity*>& entities)
        {
            Ids listed;
            for (const qsf::Entity* entity : entities)
            {
                listed.push_back(entity->getId());
            }
            return listed;
        };
        EXPECT_EQ(ids(map.getEntitiesWithComponent<qsf::TransformComponent>()), c.transforms) << c.steps;
        // Vehicles and buildings both count here, so an entity with either is listed.
        EXPECT_EQ(ids(map.getEntitiesWithComponent<em5::DamageComponent>()), c.damageComponents) << c.steps;
    }
}

TEST_F(MapTest, EntityHelperAnswersTheUnitFlagsATestSets)
{
    qsf::Entity& entity = host().getMainMap().createEntity();
    em5::EntityHelper::setUnitFlag(entity, em5::UNIT_BURNING);
    em5::EntityHelper::setUnitFlag(entity, em5::UNIT_PERSON_INJURED);
    // Passing false clears the burning flag set two lines above; injured stays set.
    em5::EntityHelper::setUnitFlag(entity, em5::UNIT_BURNING, false);

    const em5::EntityHelper helper(entity);
    EXPECT_FALSE(helper.isBurning());
    EXPECT_TRUE(helper.isPersonInjured());
    EXPECT_FALSE(helper.isSquadVehicle());
    // Flags never set read false.
    EXPECT_FALSE(helper.isCivilPerson());
}

} // namespace
