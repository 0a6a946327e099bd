/*
 * Helps set up units that scripts place on the map: it shows a unit on the minimap and makes a
 * vehicle's start crew. spawnStartCrew drives the crew path. It takes the capped crew list from
 * startCrewOf, then builds every person through makeScriptEntity, which calls makeCrewPerson.
 * makeCrewPerson creates the prefab, sets it up as a unit person of the owner and, when it has an
 * action plan, queues its entry into the vehicle. makeScriptEntity reports two outcomes: a refusal
 * ends the whole crew, and a null entity ends the current entry.
 */
#include "scenario/effect/varek/UnitSetup.h"

#include "scenario/runtime/ScriptEntity.h"

#include "em5/action/EnterVehicleAction.h"
#include "em5/action/SpawnUnitAction.h"
#include "em5/map/MiniMapIconRegistrationLogic.h"
#include "qsf/base/StringHash.h"
#include "qsf/logic/ActionComponent.h"

#include <algorithm>
#include <cstdint>
#include <memory>

namespace script::varek
{

namespace
{
// Priority of the EnterVehicleAction queued on each new crew person.
constexpr std::uint32_t ENTER_PRIORITY = 100;
// em5::DoorComponent::DoorType of the doors persons use.
constexpr std::uint32_t PERSON_DOOR_TYPE = 2;
} // namespace

void registerMiniMapIcon(em5::Game& game, const qsf::Entity& unit, const em5::OrderInfo& orderInfo)
{
    // The icon type comes from the string hash of the icon name in the order info.
    game.getMiniMapIconRegistrationLogic().registerIcon(
        unit.getId(),
        em5::MiniMapIconRegistrationLogic::translateCommandableMiniMapIconType(
            qsf::StringHash(orderInfo.getMiniMapIconType())),
        false);
}

StartCrew startCrewOf(em5::Game& game, const em5::OrderInfo& orderInfo)
{
    StartCrew crew;
    std::uint32_t size = 0;
    // Entries are taken in list order, so when the cap is reached, the later entries are the ones
    // cut.
    for (const auto& [personName, count] : orderInfo.getStartPersonnelList())
    {
        if (size == MAX_CREW_SIZE)
        {
            break;
        }
        const em5::OrderInfo* personInfo =
            count > 0 ? game.getOrderInfoManager().getOrderInfoById(qsf::StringHash(personName)) : nullptr;
        if (personInfo != nullptr)
        {
            // Because size is below MAX_CREW_SIZE here, the subtraction cannot underflow. For
            // example, with counts of 600 and 600, the second entry gets min(600, 400) = 400, size
            // reaches 1000, and any third entry hits the break.
            crew.emplace_back(personInfo, std::min(count, MAX_CREW_SIZE - size));
            size += crew.back().second;
        }
    }
    return crew;
}

qsf::Entity* makeCrewPerson(qsf::Map& map, qsf::Entity& vehicle, const em5::OrderInfo& personInfo,
                            const em5::Player& owner)
{
    qsf::Entity* entity = map.createObjectByLocalPrefabAssetId(personInfo.getPrefabAsset().getLocalAssetId());
    if (entity == nullptr)
    {
        return nullptr;
    }
    // The person is set up as a unit first, so it belongs to the owner before any action is queued
    // on it.
    em5::SpawnUnitAction::setupCreatedEntityAsUnitPerson(*entity, vehicle, personInfo, owner, true);
    // A person without an ActionComponent is still returned, but it stays where it was made.
    if (auto* actions = entity->getComponent<qsf::ActionComponent>(); actions != nullptr)
    {
        actions->pushAction<em5::EnterVehicleAction>(ENTER_PRIORITY).init(vehicle, PERSON_DOOR_TYPE);
    }
    return entity;
}

void spawnStartCrew(em5::Game& game, qsf::Map& map, qsf::Entity& vehicle, const em5::OrderInfo& orderInfo,
                    const em5::Player& owner, std::string_view effectName)
{
    for (const auto& [personInfo, persons] : startCrewOf(game, orderInfo))
    {
        for (std::uint32_t person = 0; person < persons; ++person)
        {
            // Each person gets its own makeScriptEntity call, so every creation is checked against
            // the update's entity limit.
            const MadeEntity made = makeScriptEntity(
                effectName, [&] { return makeCrewPerson(map, vehicle, *personInfo, owner); });
            if (made.refused)
            {
                // A refusal means that no further entity may be made in this update, so the
                // remaining entries are dropped as well.
                return;
            }
            // The prefab is the same for every person of the entry: none now makes none later.
            if (made.entity == nullptr)
            {
                break;
            }
        }
    }
}

} // namespace script::varek
