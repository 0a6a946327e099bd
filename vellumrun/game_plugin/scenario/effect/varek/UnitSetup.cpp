#include "scenario/effect/varek/UnitSetup.h"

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
constexpr std::uint32_t ENTER_PRIORITY = 100;
// em5::DoorComponent::DoorType of the doors persons use.
constexpr std::uint32_t PERSON_DOOR_TYPE = 2;
} // namespace

void registerMiniMapIcon(em5::Game& game, const qsf::Entity& unit, const em5::OrderInfo& orderInfo)
{
    game.getMiniMapIconRegistrationLogic().registerIcon(
        unit.getId(),
        em5::MiniMapIconRegistrationLogic::translateCommandableMiniMapIconType(
            qsf::StringHash(orderInfo.getMiniMapIconType())),
        false);
}

void spawnStartCrew(em5::Game& game, qsf::Map& map, qsf::Entity& vehicle, const em5::OrderInfo& orderInfo,
                    const em5::Player& owner)
{
    for (const auto& [personName, count] : orderInfo.getStartPersonnelList())
    {
        const em5::OrderInfo* personInfo =
            game.getOrderInfoManager().getOrderInfoById(qsf::StringHash(personName));
        if (personInfo == nullptr)
        {
            continue;
        }
        const std::uint32_t persons = std::min(count, MAX_START_PERSONNEL_COUNT);
        for (std::uint32_t made = 0; made < persons; ++made)
        {
            qsf::Entity* person =
                map.createObjectByLocalPrefabAssetId(personInfo->getPrefabAsset().getLocalAssetId());
            // The prefab is the same for every person of the entry: none now makes none later.
            if (person == nullptr)
            {
                break;
            }
            em5::SpawnUnitAction::setupCreatedEntityAsUnitPerson(*person, vehicle, *personInfo, owner, true);
            if (auto* actions = person->getComponent<qsf::ActionComponent>(); actions != nullptr)
            {
                actions->pushAction<em5::EnterVehicleAction>(ENTER_PRIORITY).init(vehicle, PERSON_DOOR_TYPE);
            }
        }
    }
}

} // namespace script::varek
