#include "testing/HostFixture.h"
#include "testing/LinkChainMap.h"

#include "qsf/component/MetadataComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapFile.h"

#include <fstream>
#include <string>
#include <vector>

namespace
{

using Ids = std::vector<std::uint64_t>;

// Entities 1 to 4 of the main map, each with a link component.
class LinkComponentTest : public host::testing::HostFixture
{
protected:
    LinkComponentTest()
    {
        for (std::uint64_t id = 1; id <= 4; ++id)
        {
            host().getMainMap().createEntityWithId(id)->createComponent<qsf::LinkComponent>();
        }
    }

    qsf::LinkComponent& link(std::uint64_t id)
    {
        return *host().getMainMap().getEntityById(id)->getComponent<qsf::LinkComponent>();
    }

    std::string refusal(std::uint64_t child, std::uint64_t parent)
    {
        return "qsf::LinkComponent: entity " + std::to_string(child) + " is not linked to entity " +
               std::to_string(parent) + ": the link would close a cycle";
    }
};

TEST_F(LinkComponentTest, AParentThatWouldCloseACycleIsRefusedWithAWarning)
{
    struct Case
    {
        const char* what;
        std::uint64_t child;
        std::uint64_t parent;
    };
    // 2 and 3 below 1, 4 below 3.
    link(2).setParentId(1);
    link(3).setParentId(1);
    link(4).setParentId(3);
    const Case cases[] = {
        {"itself", 2, 2},
        {"its child", 1, 3},
        {"its grandchild", 1, 4},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        log().clear();
        const std::uint64_t before = link(c.child).getParentId();
        link(c.child).setParentId(c.parent);
        EXPECT_EQ(link(c.child).getParentId(), before);
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), std::vector<std::string>{refusal(c.child, c.parent)});
    }
    EXPECT_EQ(link(1).getChildLinks(), (Ids{2, 3}));
    EXPECT_EQ(link(3).getChildLinks(), Ids{4});
    EXPECT_TRUE(link(4).getChildLinks().empty());

    // Moving down a branch that does not hold the entity is no cycle.
    log().clear();
    link(2).setParentId(4);
    EXPECT_EQ(link(2).getParentId(), 4u);
    EXPECT_EQ(link(4).getChildLinks(), Ids{2});
    link(2).unlinkFromParent();
    EXPECT_EQ(link(2).getParentId(), qsf::Prototype::UNINITIALIZED_ID);
    EXPECT_TRUE(logTextsAt(qsf::LOG_WARNING).empty());
}

TEST_F(LinkComponentTest, AMapCannotLinkAnEntityToItselfOrInACircle)
{
    host().getMainMap().clear();
    const std::filesystem::path file = temporaryFolder() / "links.json";
    std::ofstream(file) << R"({"LocalAssetName": "t/map/links", "Entities": [
        {"Id": 1, "Components": {"qsf::LinkComponent": {"ParentId": "1"}}},
        {"Id": 2, "Components": {"qsf::LinkComponent": {"ParentId": "3"}}},
        {"Id": 3, "Components": {"qsf::LinkComponent": {"ParentId": "2"}}}]})";
    std::string error;
    ASSERT_TRUE(qsf::mapfile::load(file, host().getMainMap(), error)) << error;
    EXPECT_EQ(link(1).getParentId(), qsf::Prototype::UNINITIALIZED_ID);
    EXPECT_EQ(link(2).getParentId(), 3u);
    EXPECT_EQ(link(3).getParentId(), qsf::Prototype::UNINITIALIZED_ID);
    EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), (std::vector<std::string>{refusal(1, 1), refusal(3, 2)}));
}

// A child counts from the moment it names its parent: also when the parent comes later, and so
// keeps no list of it.
TEST_F(LinkComponentTest, ALinkMadeWhileItsParentWasAwayStillClosesACycle)
{
    qsf::Map& map = host().getMainMap();
    map.createEntityWithId(10)->createComponent<qsf::LinkComponent>()->setParentId(11);
    auto* later = map.createEntityWithId(11)->createComponent<qsf::LinkComponent>();
    EXPECT_TRUE(later->getChildLinks().empty());
    later->setParentId(10);
    EXPECT_EQ(later->getParentId(), qsf::Prototype::UNINITIALIZED_ID);

    EXPECT_EQ(logTextsAt(qsf::LOG_WARNING), std::vector<std::string>{refusal(11, 10)});
}

// A destroyed parent's children stay where they are, unlinked: the next entity of its id is no
// parent of theirs, for a look-up, a cycle check or the children it lists.
TEST_F(LinkComponentTest, ADestroyedParentsChildrenAreUnlinkedAndItsIdsNextEntityIsNoParentOfTheirs)
{
    qsf::Map& map = host().getMainMap();
    // 4 below 3 below 2; 3 goes, and an entity of its id comes.
    link(3).setParentId(2);
    link(4).setParentId(3);
    ASSERT_TRUE(map.destroyEntityById(3));
    EXPECT_EQ(link(4).getParentId(), qsf::Prototype::UNINITIALIZED_ID);
    EXPECT_EQ(link(2).getChildLinks(), Ids{});

    qsf::Entity& newcomer = *map.createEntityWithId(3);
    auto* again = newcomer.createComponent<qsf::LinkComponent>();
    newcomer.createComponent<qsf::TransformComponent>();
    EXPECT_EQ(link(4).getComponentFromEntityOrLinkedParentById(qsf::TransformComponent::COMPONENT_ID),
              nullptr);
    again->setParentId(4);
    EXPECT_EQ(again->getParentId(), 4u);
    EXPECT_EQ(link(4).getChildLinks(), Ids{3});
    EXPECT_TRUE(logTextsAt(qsf::LOG_WARNING).empty());
}

// The cycle check walks up from the new parent and down from the child by turns, so a long
// chain neither costs its square nor deepens the stack; whole branches move, and a move
// below the branch's own end is refused.
TEST_F(LinkComponentTest, ALongChainLoadsInEitherOrderAndItsBranchesMoveWithoutClosingIt)
{
    constexpr std::uint64_t LENGTH = 10000;
    for (const bool parentsFirst : {true, false})
    {
        SCOPED_TRACE(parentsFirst ? "parents first" : "children first");
        host().getMainMap().clear();
        log().clear();
        const std::filesystem::path file = temporaryFolder() / "chain.json";
        {
            std::ofstream map(file);
            host::testing::writeLinkChainMap(map, LENGTH, parentsFirst);
        }
        std::string error;
        ASSERT_TRUE(qsf::mapfile::load(file, host().getMainMap(), error)) << error;
        EXPECT_EQ(link(LENGTH).getParentId(), LENGTH - 1);
        EXPECT_EQ(link(2).getParentId(), 1u);
        EXPECT_TRUE(logTextsAt(qsf::LOG_WARNING).empty());

        link(1).setParentId(LENGTH);
        link(LENGTH / 2).setParentId(LENGTH - 1);
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING),
                  (std::vector<std::string>{refusal(1, LENGTH), refusal(LENGTH / 2, LENGTH - 1)}));
        // The lower half moves below the top, and the upper half's end below the lower's.
        link(LENGTH / 2).setParentId(1);
        link(LENGTH / 2 - 1).setParentId(LENGTH);
        EXPECT_EQ(link(LENGTH / 2).getParentId(), 1u);
        EXPECT_EQ(link(LENGTH / 2 - 1).getParentId(), LENGTH);
        EXPECT_EQ(logTextsAt(qsf::LOG_WARNING).size(), 2u);
    }
}

TEST_F(LinkComponentTest, AComponentIsFoundOnTheFirstLinkedChildDepthFirstAndEachEntityOnce)
{
    link(2).setParentId(1);
    link(3).setParentId(2);
    link(4).setParentId(1);
    auto* deep = host().getMainMap().getEntityById(3)->createComponent<qsf::MetadataComponent>();
    host().getMainMap().getEntityById(4)->createComponent<qsf::MetadataComponent>();
    EXPECT_EQ(link(1).getComponentFromEntityOrLinkedChildById(qsf::MetadataComponent::COMPONENT_ID), deep);
    EXPECT_EQ(link(4).getComponentFromEntityOrLinkedChildById(qsf::TransformComponent::COMPONENT_ID),
              nullptr);

    // A prototype off the main map that shares entity 1's id is listed among entity 2's children
    // (lists are kept by id) while entity 1 is 2's parent: the children run in a circle, and the
    // walk still ends.
    for (std::uint64_t id = 2; id <= 4; ++id)
    {
        link(id).unlinkFromParent();
    }
    qsf::Prototype stranger(1);
    stranger.createComponent<qsf::LinkComponent>()->setParentId(2);
    link(2).setParentId(1);
    ASSERT_EQ(link(1).getChildLinks(), Ids{2});
    ASSERT_EQ(link(2).getChildLinks(), Ids{1});
    EXPECT_EQ(link(1).getComponentFromEntityOrLinkedChildById(qsf::TransformComponent::COMPONENT_ID),
              nullptr);
}

} // namespace
