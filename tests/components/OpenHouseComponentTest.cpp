/*
 * Tests the OpenHouse component, which treats four layer lists of entity ids as the floors of a
 * house. It cycles which layer is shown, and it moves building lights up or down as layers are
 * shown and hidden. It also finds the house an id belongs to, sets the house up when the game
 * start message arrives, and redirects the selection from layer entities to the house. The fixture
 * places the house at height 10 with one floor entity per layer list and reports visibility as a
 * string of shown floors. The selection tests count emitted change-selection messages to check
 * that each redirect is passed on once and that loops and long chains end.
 */
#include "testing/HostFixture.h"

#include "component/OpenHouseComponent.h"
#include "em5/component/BuildingComponent.h"
#include "em5/component/CommandableComponent.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/game/selection/SelectableComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/renderer/LightComponent.h"

#include <array>
#include <set>
#include <string>
#include <vector>

namespace
{

using Ids = std::vector<std::uint64_t>;

class OpenHouseComponentTest : public host::testing::HostFixture
{
protected:
    OpenHouseComponentTest()
    {
        host().setMode(qsf::HostMode::GAME);
        houseEntity = &addEntity(glm::vec3(0.0f, 10.0f, 0.0f));
        house = houseEntity->createComponent<script::OpenHouseComponent>();
        for (std::size_t layer = 0; layer < floors.size(); ++layer)
        {
            floors[layer] = &addEntity(glm::vec3(0.0f));
            // Layer n lists floor entity n, so shownLayers reads the visibility of each layer
            // directly.
            layerList(layer) = {424242, floors[layer]->getId()};
        }
        // Drops lines logged during setup so tests can expect an empty log.
        log().clear();
    }

    qsf::Entity& addEntity(const glm::vec3& position)
    {
        qsf::Entity& entity = host().getMainMap().createEntity();
        entity.createComponent<qsf::TransformComponent>()->setPosition(position);
        return entity;
    }

    std::vector<std::uint64_t>& layerList(std::size_t layer)
    {
        // The four lists are separate members, so an index is mapped to them through pointers;
        // only 0 to 3 are valid.
        std::array<std::vector<std::uint64_t>*, 4> lists = {&house->layer1, &house->layer2, &house->layer3,
                                                            &house->layer4};
        return *lists[layer];
    }

    // "1000": only the entity of layer 1 is shown.
    std::string shownLayers() const
    {
        std::string shown;
        for (const qsf::Entity* floor : floors)
        {
            shown += floor->isHidden() ? '0' : '1';
        }
        return shown;
    }

    em5::SelectionManager& selection() { return *em5::Game::getInstance()->getSelectionManager(); }

    std::size_t selectionMessages() const
    {
        std::size_t count = 0;
        // Counts every message the system has recorded so far, so callers compare the count before
        // and after an action.
        for (const auto& message : qsf::Qsf::instance()->getMessageSystem().getEmittedMessages())
        {
            count += message.configuration.getMessageId() == em5::Messages::EM5_CHANGE_SELECTION ? 1 : 0;
        }
        return count;
    }

    void startGame()
    {
        // startup runs before the game start message is emitted, so the house is started when the
        // message reaches it.
        house->startup();
        host().getMessageSystem().emitMessage(
            qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));
    }

    qsf::Entity* houseEntity = nullptr;
    script::OpenHouseComponent* house = nullptr;
    std::array<qsf::Entity*, 4> floors{};
};

TEST_F(OpenHouseComponentTest, ToggleLayerCyclesTheFloorsAndWrapsAfterTheLast)
{
    struct Step
    {
        std::uint32_t returned;
        const char* shown;
    };
    struct Case
    {
        std::uint32_t layers;
        std::uint32_t startFloor;
        std::vector<Step> steps;
    };
    // Every case starts with all floors shown, so the strings also show which layers a toggle
    // leaves alone. Positions run from 0 to the layer count and wrap after the count. Position 0
    // shows layer count + 1, at most layer 4: with two layers the toggles go 1, 2, 0 and show
    // layers 1, 2, then 3.
    const std::vector<Case> cases = {
        {1, 0, {{1, "1000"}, {0, "0100"}, {1, "1000"}}},
        {2, 0, {{1, "1000"}, {2, "0100"}, {0, "0010"}, {1, "1000"}}},
        // Layer 4 stays shown for the last two positions.
        {4, 0, {{1, "1000"}, {2, "0100"}, {3, "0010"}, {4, "0001"}, {0, "0001"}, {1, "1000"}}},
        {3, 2, {{3, "1011"}, {0, "1001"}, {1, "1000"}}},
        // A floor past the count (written through camp) shows layer 4 and wraps only at count + 1.
        {2, 5, {{6, "1101"}, {7, "1101"}}},
    };
    for (const Case& c : cases)
    {
        for (qsf::Entity* floor : floors)
        {
            floor->setHidden(false);
        }
        // Both fields are written directly, so each case sets its own start position without going
        // through startup.
        house->numberOfLayers = c.layers;
        house->nextFloor = c.startFloor;
        for (std::size_t step = 0; step < c.steps.size(); ++step)
        {
            SCOPED_TRACE("layers " + std::to_string(c.layers) + " from " + std::to_string(c.startFloor) +
                         ", toggle " + std::to_string(step + 1));
            EXPECT_EQ(house->ToggleLayer(), c.steps[step].returned);
            EXPECT_EQ(house->nextFloor, c.steps[step].returned);
            EXPECT_EQ(shownLayers(), c.steps[step].shown);
        }
    }
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(OpenHouseComponentTest, SwitchToLayerStopsAtTheWantedFloorOrGivesUpAfterFourToggles)
{
    house->numberOfLayers = 2;
    // From position 0 one toggle reaches 1, so only layer 1 is shown.
    house->SwitchToLayer(1);
    EXPECT_EQ(house->nextFloor, 1u);
    EXPECT_EQ(shownLayers(), "1000");
    EXPECT_TRUE(logTexts().empty());

    // From 1 this takes two toggles, 2 then 0, and position 0 of a two-layer house shows layer 3.
    house->SwitchToLayer(0);
    EXPECT_EQ(house->nextFloor, 0u);
    EXPECT_EQ(shownLayers(), "0010");

    // Position 7 is never reached: after four toggles from 0 (1, 2, 0, 1) the switch gives up with
    // a log line and stays where the last toggle left it.
    house->SwitchToLayer(7);
    EXPECT_EQ(logTexts(), std::vector<std::string>{"OpenHouse cant access the wanted layer"});
    EXPECT_EQ(house->nextFloor, 1u);
}

TEST_F(OpenHouseComponentTest, ABuildingsLightsFollowItsShownFloor)
{
    auto* building = floors[1]->createComponent<em5::BuildingComponent>();
    qsf::Entity& lowLight = addEntity(glm::vec3(1.0f, 4.0f, 2.0f));
    lowLight.createComponent<qsf::LightComponent>();
    qsf::Entity& highLight = addEntity(glm::vec3(0.0f, 20.0f, 0.0f));
    highLight.createComponent<qsf::LightComponent>();
    qsf::Entity& sign = addEntity(glm::vec3(0.0f, 4.0f, 0.0f));
    // The sign has no light component, so it shows that linked entities without one are not moved.
    building->getLinkedEntityIds() = {lowLight.getId(), 424242, highLight.getId(), sign.getId()};
    const auto height = [](const qsf::Entity& entity)
    { return entity.getComponent<qsf::TransformComponent>()->getPosition(); };

    // With the house at height 10, showing the layer lifts each linked light below the house by 50
    // (4 to 54) and leaves the one above it (20) alone.
    house->ShowLayer(house->layer2, true);
    EXPECT_EQ(height(lowLight), glm::vec3(1.0f, 54.0f, 2.0f));
    EXPECT_EQ(height(highLight), glm::vec3(0.0f, 20.0f, 0.0f));
    EXPECT_EQ(height(sign), glm::vec3(0.0f, 4.0f, 0.0f));

    // Hiding lowers each linked light above the house by 50: the lifted one goes from 54 back to 4
    // and the high one from 20 to -30.
    house->ShowLayer(house->layer2, false);
    EXPECT_TRUE(floors[1]->isHidden());
    EXPECT_EQ(height(lowLight), glm::vec3(1.0f, 4.0f, 2.0f));
    EXPECT_EQ(height(highLight), glm::vec3(0.0f, -30.0f, 0.0f));
}

// A light rises and falls by one step with its layer, however often the layer lists its building
// and however many of the layer's buildings link it; each step ends on the same side of the house.
TEST_F(OpenHouseComponentTest, ALightMovesOneStepWhateverHowOftenTheLayerReachesIt)
{
    houseEntity->getComponent<qsf::TransformComponent>()->setPosition(glm::vec3(0.0f, 200.0f, 0.0f));
    qsf::Entity& low = addEntity(glm::vec3(0.0f, 4.0f, 0.0f));
    low.createComponent<qsf::LightComponent>();
    qsf::Entity& high = addEntity(glm::vec3(0.0f, 300.0f, 0.0f));
    high.createComponent<qsf::LightComponent>();
    qsf::Entity& annex = addEntity(glm::vec3(0.0f));
    // This building links each light twice and the layer lists it twice; the annex adds one more
    // link, so a light is reached up to five times per call.
    floors[1]->createComponent<em5::BuildingComponent>()->getLinkedEntityIds() = {low.getId(), high.getId(),
                                                                                  low.getId(), high.getId()};
    annex.createComponent<em5::BuildingComponent>()->getLinkedEntityIds() = {high.getId(), low.getId()};
    house->layer2 = {floors[1]->getId(), annex.getId(), floors[1]->getId()};
    const auto height = [](const qsf::Entity& light)
    { return light.getComponent<qsf::TransformComponent>()->getPosition().y; };

    // The low light rises only once, from 4 to 54, and the high one at 300, above the house at
    // 200, stays where it is.
    house->ShowLayer(house->layer2, true);
    EXPECT_EQ(height(low), 54.0f);
    EXPECT_EQ(height(high), 300.0f);
    // Now only the high light is above the house, so it alone drops once, to 250; the annex is
    // hidden along with the floor entities.
    house->ShowLayer(house->layer2, false);
    EXPECT_EQ(height(low), 54.0f);
    EXPECT_EQ(height(high), 250.0f);
    EXPECT_TRUE(annex.isHidden());
}

TEST_F(OpenHouseComponentTest, FindOpenHouseEntityAnswersTheFirstHouseAnIdBelongsTo)
{
    qsf::Entity& second = addEntity(glm::vec3(0.0f));
    auto* secondHouse = second.createComponent<script::OpenHouseComponent>();
    const std::uint64_t shared = floors[2]->getId();
    // floors[2] is now in the first house's third layer and is also the second house's door; the
    // first house is answered.
    secondHouse->doorEntityId = shared;
    qsf::Entity& parking = addEntity(glm::vec3(0.0f));
    secondHouse->defaultLayer = {parking.getId()};

    EXPECT_EQ(script::OpenHouseComponent::FindOpenHouseEntity(shared), houseEntity);
    EXPECT_EQ(script::OpenHouseComponent::FindOpenHouseEntity(second.getId()), &second);
    EXPECT_EQ(script::OpenHouseComponent::FindOpenHouseEntity(parking.getId()), &second);
    EXPECT_EQ(script::OpenHouseComponent::FindOpenHouseEntity(houseEntity->getId()), houseEntity);
    // An id that no house refers to gives null.
    EXPECT_EQ(script::OpenHouseComponent::FindOpenHouseEntity(999), nullptr);
}

TEST_F(OpenHouseComponentTest, GameStartMakesTheHouseAUnitBringsItToItsStartLayerAndUnlinksItsLayers)
{
    // Registers the order info and the player so that start-up can find them by name and by id.
    em5::Game::getInstance()->getOrderInfoManager().addOrderInfo("OpenHouse");
    em5::Game::getInstance()->getPlayerManager()->addPlayer(2);
    houseEntity->createComponent<em5::CommandableComponent>()->setPlayerId(2);
    house->orderInfo = "OpenHouse";
    house->numberOfLayers = 3;
    house->startLayer = 2;
    // Links floors[3] to the house so the test can see start-up clear that parent link.
    floors[3]->createComponent<qsf::LinkComponent>()->setParentId(houseEntity->getId());

    startGame();
    EXPECT_TRUE(em5::EntityHelper(*houseEntity).isSquadVehicle());
    EXPECT_EQ(houseEntity->getComponent<em5::CommandableComponent>()->getUnitType(),
              qsf::StringHash("OpenHouse").getHash());
    EXPECT_EQ(houseEntity->getComponent<em5::CommandableComponent>()->getPlayerId(), 2u);
    // Start-up steps to start layer 2 and leaves only that layer shown.
    EXPECT_EQ(house->nextFloor, 2u);
    EXPECT_EQ(shownLayers(), "0100");
    EXPECT_EQ(floors[3]->getComponent<qsf::LinkComponent>()->getParentId(), qsf::Prototype::UNINITIALIZED_ID);
    EXPECT_TRUE(logTexts().empty());
}

TEST_F(OpenHouseComponentTest, GameStartWithoutOrderInfoOrAReachableStartLayerStillArmsTheHouse)
{
    // An order info name that was never added keeps the house from becoming a unit, and start
    // layer 9 cannot be reached with one layer.
    house->orderInfo = "NoSuchUnit";
    houseEntity->createComponent<em5::CommandableComponent>();
    house->numberOfLayers = 1;
    house->startLayer = 9;
    startGame();
    EXPECT_FALSE(em5::EntityHelper(*houseEntity).isSquadVehicle());
    // Four toggles of a one-layer house, without a line.
    EXPECT_EQ(house->nextFloor, 0u);
    // Unlike SwitchToLayer, failing to reach the start layer writes no line; four toggles of one
    // layer go 1, 0, 1, 0.
    EXPECT_TRUE(logTexts().empty());

    // The house still handles selection changes after this start and takes a selected layer entity
    // out of the selection.
    selection().addIdToSelection(floors[0]->getId());
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
    EXPECT_FALSE(selection().isIdSelected(floors[0]->getId()));
}

TEST_F(OpenHouseComponentTest, SelectingALayerEntitySelectsTheHouseInstead)
{
    struct Case
    {
        const char* what;
        bool houseSelectable;
        bool fromLayer;
    };
    qsf::Entity& door = addEntity(glm::vec3(0.0f));
    qsf::Entity& parking = addEntity(glm::vec3(0.0f));
    house->doorEntityId = door.getId();
    house->defaultLayer = {parking.getId()};
    startGame();

    const auto select = [this](std::uint64_t id)
    {
        selection().clearSelection();
        selection().addIdToSelection(id);
        host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
    };

    // Without a selectable component the house is dropped again, but the layer entity stays unselected.
    std::size_t before = selectionMessages();
    // Two messages are counted: the one sent here and the one the house emits when it passes the
    // selection on. The house is not selectable, so nothing stays selected.
    select(floors[2]->getId());
    EXPECT_TRUE(selection().getSelectedIdSet().empty());
    EXPECT_EQ(selectionMessages() - before, 2u);

    houseEntity->createComponent<qsf::game::SelectableComponent>();
    before = selectionMessages();
    select(floors[2]->getId());
    EXPECT_EQ(selection().getSelectedIdSet(), (std::set<std::uint64_t>{houseEntity->getId()}));
    EXPECT_EQ(selectionMessages() - before, 2u);

    // Door and default-layer entities count as the house's for FindOpenHouseEntity, yet selecting
    // them is not redirected and no second message is sent.
    for (const std::uint64_t id : {door.getId(), parking.getId()})
    {
        before = selectionMessages();
        select(id);
        EXPECT_EQ(selection().getSelectedIdSet(), std::set<std::uint64_t>{id});
        EXPECT_EQ(selectionMessages() - before, 1u);
    }
}

// A house in its own layer, or houses in each other's, once redirected the selection
// until the stack overflowed.
TEST_F(OpenHouseComponentTest, TheSelectionIsNeverRedirectedBackToWhereItCameThrough)
{
    struct Case
    {
        std::uint64_t selected;
        std::uint64_t endsOn;
        std::size_t messages;
    };
    const auto expectRedirects = [this](const std::vector<Case>& cases)
    {
        for (const Case& c : cases)
        {
            SCOPED_TRACE("selecting " + std::to_string(c.selected));
            selection().clearSelection();
            selection().addIdToSelection(c.selected);
            const std::size_t before = selectionMessages();
            host().getMessageSystem().emitMessage(
                qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
            EXPECT_EQ(selection().getSelectedIdSet(), std::set<std::uint64_t>{c.endsOn});
            EXPECT_EQ(selectionMessages() - before, c.messages);
        }
    };
    const std::uint64_t houseId = houseEntity->getId();
    // The house lists itself in its own first layer.
    house->layer1.push_back(houseId);
    houseEntity->createComponent<qsf::game::SelectableComponent>();
    startGame();
    // Selecting the house stays on it with no second message; selecting its floor moves to the
    // house and stops there, for two messages.
    expectRedirects({{houseId, houseId, 1}, {floors[1]->getId(), houseId, 2}});

    // The house is on the neighbour's layer and the neighbour on the house's.
    qsf::Entity& neighbourEntity = addEntity(glm::vec3(0.0f));
    neighbourEntity.createComponent<qsf::game::SelectableComponent>();
    auto* neighbour = neighbourEntity.createComponent<script::OpenHouseComponent>();
    neighbour->layer1 = {houseId};
    house->layer4.push_back(neighbourEntity.getId());
    // Calls the neighbour's start handler directly, so only the neighbour is armed and the start
    // message is not sent to the house again.
    neighbour->OnGameStartupFinished(qsf::MessageParameters());
    // The neighbour goes to the house, which may not go back; the house's floor goes to the
    // house and on to the neighbour. Each selection is passed on once, with one message,
    // whatever the selection before it settled on.
    expectRedirects({{neighbourEntity.getId(), houseId, 2},
                     {floors[1]->getId(), neighbourEntity.getId(), 2},
                     {neighbourEntity.getId(), houseId, 2}});
}

// The selection once went on house by house, each with a message of its own inside the
// one before: the stack grew with the chain, and time and memory with its square.
TEST_F(OpenHouseComponentTest, TheSelectionGoesUpAChainOfHousesOrRoundARingAtOnce)
{
    constexpr std::size_t HOUSES = 5000;
    std::vector<script::OpenHouseComponent*> chain{house};
    houseEntity->createComponent<qsf::game::SelectableComponent>();
    for (std::size_t index = 1; index < HOUSES; ++index)
    {
        qsf::Entity& entity = addEntity(glm::vec3(0.0f));
        entity.createComponent<qsf::game::SelectableComponent>();
        // The previous house lists the new entity in its fourth layer, so each house is a layer
        // entity of the one before it.
        chain.back()->layer4.push_back(entity.getId());
        chain.push_back(entity.createComponent<script::OpenHouseComponent>());
    }
    // Every house is started before the single game start message, so all of them react to it.
    for (script::OpenHouseComponent* each : chain)
    {
        each->startup();
    }
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED));

    const auto select = [this](std::uint64_t id)
    {
        selection().clearSelection();
        selection().addIdToSelection(id);
        const std::size_t before = selectionMessages();
        host().getMessageSystem().emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
        return selectionMessages() - before;
    };
    // Selecting the last house goes straight back up the chain to the first house: two messages in
    // total, not one per house.
    EXPECT_EQ(select(chain.back()->getEntityId()), 2u);
    EXPECT_EQ(selection().getSelectedIdSet(), std::set<std::uint64_t>{houseEntity->getId()});

    // Closed into a ring, the selection goes once round and stops before the house it came from.
    chain.back()->layer1.push_back(houseEntity->getId());
    // The first house now sits in the last house's first layer. Selecting it runs round the ring
    // through chain[4999], chain[4998] and so on down to chain[1], and stops there because
    // chain[1] would pass it back to the first house.
    EXPECT_EQ(select(houseEntity->getId()), 2u);
    EXPECT_EQ(selection().getSelectedIdSet(), std::set<std::uint64_t>{chain[1]->getEntityId()});
}

} // namespace
