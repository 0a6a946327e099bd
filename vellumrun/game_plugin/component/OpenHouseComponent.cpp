/*
 * Shows a house's floors one layer at a time, each layer being a list of entity ids. ToggleLayer
 * steps nextFloor through a cycle and calls ShowLayer to hide the previous layer and show the next
 * one; ShowLayer also moves the lights of buildings in that layer. When the game has finished
 * starting, the house may become a unit from its order info, is toggled toward startLayer, starts
 * answering selection changes and unlinks its layer entities from their parents. Selection changes
 * go to the openhouse redirect, and FindOpenHouseEntity maps any member id back to its house.
 */
#include "component/OpenHouseComponent.h"

#include "component/OpenHouseMembers.h"
#include "component/OpenHouseRedirect.h"

#include "plugin/Log.h"
#include "plugin/ReflectedClassBuilders.h"

#include "em5/action/SpawnUnitAction.h"
#include "em5/component/BuildingComponent.h"
#include "em5/component/CommandableComponent.h"
#include "em5/game/Game.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/reflection/HostCampClasses.h"
#include "qsf/renderer/LightComponent.h"

#include <boost/bind/bind.hpp>

#include <array>
#include <unordered_set>

namespace script
{

namespace
{
// How far a building's lights move with a shown or hidden floor.
constexpr float LIGHT_OFFSET = 50.0f;
// One cycle is numberOfLayers + 1 toggles long (two layers return 1, 2, 0), so a cycle of up to
// four toggles is fully tried.
constexpr std::uint32_t MAXIMUM_TOGGLES = 4;

// Null while there is no host instance, so every caller checks the result before using it.
qsf::Map* mainMap()
{
    qsf::Qsf* host = qsf::Qsf::instance();
    return host != nullptr ? &host->getMainMap() : nullptr;
}

// A building's lights follow its shown floors: raised when a floor above them is shown,
// lowered again when it is hidden. Each light moves once however often it is linked: `moved`
// holds those already gone through.
void moveBuildingLights(const qsf::Entity& building, float houseHeight, bool show,
                        std::unordered_set<std::uint64_t>& moved)
{
    // Only a building component holds the linked ids, so any other entity in a layer moves no
    // lights.
    const auto* buildingComponent = building.getComponent<em5::BuildingComponent>();
    qsf::Map* map = mainMap();
    if (buildingComponent == nullptr || map == nullptr)
    {
        return;
    }
    for (const std::uint64_t linkedId : buildingComponent->getLinkedEntityIds())
    {
        // The set is shared across one ShowLayer call, so a light linked to two buildings of the
        // same layer moves only once.
        if (!moved.insert(linkedId).second)
        {
            continue;
        }
        const qsf::Entity* linked = map->getEntityById(linkedId);
        auto* transform = linked != nullptr ? linked->getComponent<qsf::TransformComponent>() : nullptr;
        // Only linked entities that have both a transform and a light component are moved.
        if (transform == nullptr || linked->getComponent<qsf::LightComponent>() == nullptr)
        {
            continue;
        }
        glm::vec3 position = transform->getPosition();
        // Each direction moves only lights on the far side of the house height, so repeating a
        // call changes nothing: with houseHeight 10, a light at y 5 goes to 55 when shown, stays
        // at 55 if shown again, and returns to 5 when hidden.
        if (show && houseHeight > position.y)
        {
            position.y += LIGHT_OFFSET;
        }
        else if (!show && position.y > houseHeight)
        {
            position.y -= LIGHT_OFFSET;
        }
        transform->setPosition(position);
    }
}
} // namespace

OpenHouseComponent::OpenHouseComponent(qsf::Prototype* prototype) : qsf::Component(prototype) {}

void OpenHouseComponent::declareCampClass()
{
    const char* slot = qsf::SlotHelper::HARD_LINK_TYPE;
    script::declareComponentClass<OpenHouseComponent>("script::OpenHouseComponent", "OpenHouse (Vellumrun)",
                                                      "OpenHouse (Vellumrun)")
        .property("Number of Layers", &OpenHouseComponent::getNumberOfLayers,
                  &OpenHouseComponent::setNumberOfLayers)
        .tag("Description", "Number of Layers")
        .tag("Default", 2)
        .property("Next Floor", &OpenHouseComponent::getNextFloor, &OpenHouseComponent::setNextFloor)
        .tag("Description", "Current Floor")
        .tag("Default", 0)
        .property("Layer 1", &OpenHouseComponent::layer1)
        .tag("Description", "1st Layer")
        .tag("Slot", slot)
        .property("Layer 2", &OpenHouseComponent::layer2)
        .tag("Description", "2nd Layer")
        .tag("Slot", slot)
        .property("Layer 3", &OpenHouseComponent::layer3)
        .tag("Description", "3rd Layer")
        .tag("Slot", slot)
        .property("Layer 4", &OpenHouseComponent::layer4)
        .tag("Description", "4th Layer")
        .tag("Slot", slot)
        .property("OH Door", &OpenHouseComponent::doorEntityId)
        .tag("Description", "Entity that blocks the door")
        .tag("Default", qsf::Prototype::UNINITIALIZED_ID)
        .tag("Slot", slot)
        .property("DefaultLayer", &OpenHouseComponent::defaultLayer)
        .tag("Description", "Parking site")
        .tag("Slot", slot)
        .property("StartLayer", &OpenHouseComponent::startLayer)
        .tag("Description", "If true, it will make the mesh of the base unit invisible")
        .tag("Default", 0)
        .property("OrderInfo", &OpenHouseComponent::orderInfo)
        .tag("Description", "set a orderinfo for the house which makes the unit has a avatar. Notice either "
                            "vehicle or personcomponent is required")
        .tag("Default", "");
}

// Each call gathers every house of the main map afresh before answering.
qsf::Entity* OpenHouseComponent::FindOpenHouseEntity(std::uint64_t entityId)
{
    qsf::Map* map = mainMap();
    return map != nullptr ? OpenHouseMembers(*map).firstHouse(entityId) : nullptr;
}

void OpenHouseComponent::SwitchToLayer(std::uint32_t wantedFloor)
{
    // Stops as soon as a toggle returns the wanted floor, which then stays in nextFloor. Otherwise
    // the house is left four toggles further on and the miss is only logged.
    for (std::uint32_t toggle = 0; toggle < MAXIMUM_TOGGLES; ++toggle)
    {
        if (ToggleLayer() == wantedFloor)
        {
            return;
        }
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "OpenHouse cant access the wanted layer");
}

std::uint32_t OpenHouseComponent::ToggleLayer()
{
    std::uint32_t floor = nextFloor;
    // Floor 0 hides layers 2 to 4 before showing layer 1, so it resets the house from any state;
    // the other cases hide only the layer shown before. Hiding always runs before showing, so an
    // entity listed in both layers ends up shown.
    switch (floor)
    {
    case 0:
        ShowLayer(layer2, false);
        ShowLayer(layer3, false);
        ShowLayer(layer4, false);
        ShowLayer(layer1, true);
        break;
    case 1:
        ShowLayer(layer1, false);
        ShowLayer(layer2, true);
        break;
    case 2:
        ShowLayer(layer2, false);
        ShowLayer(layer3, true);
        break;
    default:
        ShowLayer(layer3, false);
        ShowLayer(layer4, true);
        break;
    }
    // The count wraps after numberOfLayers + 1 steps: with two layers nextFloor goes 0, 1, 2, 0.
    // With numberOfLayers 0 it stays at 0, and every toggle shows layer 1 again.
    ++floor;
    if (floor == numberOfLayers + 1)
    {
        floor = 0;
    }
    nextFloor = floor;
    return floor;
}

void OpenHouseComponent::ShowLayer(std::vector<std::uint64_t> entityIds, bool show)
{
    qsf::Map* map = mainMap();
    if (map == nullptr)
    {
        return;
    }
    // The house's own height decides which lights move. Without a house transform, the layer is
    // still shown or hidden but no light moves.
    const qsf::Entity* house = map->getEntityById(getEntityId());
    const auto* houseTransform = house != nullptr ? house->getComponent<qsf::TransformComponent>() : nullptr;
    // A layer shows or hides each of its entities and their lights once, however often listed.
    std::unordered_set<std::uint64_t> shownOrHidden;
    std::unordered_set<std::uint64_t> movedLights;
    for (const std::uint64_t id : entityIds)
    {
        // A repeated id yields null and is skipped in the same way as a missing entity.
        qsf::Entity* entity = shownOrHidden.insert(id).second ? map->getEntityById(id) : nullptr;
        if (entity == nullptr)
        {
            continue;
        }
        if (houseTransform != nullptr)
        {
            moveBuildingLights(*entity, houseTransform->getPosition().y, show, movedLights);
        }
        entity->setHidden(!show);
    }
}

bool OpenHouseComponent::onStartup()
{
    using boost::placeholders::_1;
    // The rest of the setup needs the game and the map's entities, so it waits until the game has
    // finished starting.
    startupProxy.registerAt(qsf::MessageConfiguration(em5::Messages::GAME_STARTUP_FINISHED),
                            boost::bind(&OpenHouseComponent::OnGameStartupFinished, this, _1));
    return true;
}

void OpenHouseComponent::onShutdown()
{
    startupProxy.unregister();
}

void OpenHouseComponent::OnGameStartupFinished(const qsf::MessageParameters&)
{
    qsf::Map* map = mainMap();
    qsf::Entity* house = map != nullptr ? map->getEntityById(getEntityId()) : nullptr;
    if (house == nullptr)
    {
        return;
    }
    // Without a game, a matching order info or a commandable component, the house stays a plain
    // entity. If there is no player manager, the house is still set up, with a null player.
    if (em5::Game* game = em5::Game::getInstance(); game != nullptr)
    {
        const em5::OrderInfo* unitInfo =
            game->getOrderInfoManager().getOrderInfoById(qsf::StringHash(orderInfo));
        const auto* commandable = house->getComponent<em5::CommandableComponent>();
        if (unitInfo != nullptr && commandable != nullptr)
        {
            em5::PlayerManager* players = game->getPlayerManager();
            const em5::Player* player =
                players != nullptr ? players->getPlayerByIndex(commandable->getPlayerId()) : nullptr;
            em5::SpawnUnitAction::setupCreatedEntityAsUnit(*house, *unitInfo, player);
        }
    }

    // Works like SwitchToLayer but logs nothing. The signed compare means a negative startLayer
    // never matches, so the house is then toggled four times.
    for (std::uint32_t toggle = 0; toggle < MAXIMUM_TOGGLES; ++toggle)
    {
        if (static_cast<std::int64_t>(ToggleLayer()) == startLayer)
        {
            break;
        }
    }

    // Clears any leftover selection change first, then arms the house: the redirect passes the
    // selection only through houses whose selection proxy is registered.
    openhouse::forgetLastPass();
    using boost::placeholders::_1;
    selectionProxy.registerAt(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION),
                              boost::bind(&OpenHouseComponent::OnSelectionChanged, this, _1));

    // Runs after the start floor has been shown. Each layer entity that has a link component is
    // detached from its parent.
    for (const std::vector<std::uint64_t>* layer : {&layer1, &layer2, &layer3, &layer4})
    {
        for (const std::uint64_t id : *layer)
        {
            const qsf::Entity* entity = map->getEntityById(id);
            if (auto* link = entity != nullptr ? entity->getComponent<qsf::LinkComponent>() : nullptr;
                link != nullptr)
            {
                link->unlinkFromParent();
            }
        }
    }
}

void OpenHouseComponent::OnSelectionChanged(const qsf::MessageParameters&)
{
    // When this moves the selection, it emits the selection change again, so this handler can run
    // again inside its own call; the redirect's change state stops that from looping.
    openhouse::passSelectionOn(*this);
}

} // namespace script
