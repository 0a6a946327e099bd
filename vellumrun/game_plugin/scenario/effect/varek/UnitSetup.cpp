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

bool spawnStartCrew(em5::Game& game, qsf::Map& map, qsf::Entity& vehicle, const em5::OrderInfo& orderInfo,
                    const em5::Player& owner, std::string_view effectName)
{
    std::uint32_t crew = 0;
    for (const auto& [personName, count] : orderInfo.getStartPersonnelList())
    {
        if (crew == MAX_CREW_SIZE)
        {
            break;
        }
        const em5::OrderInfo* personInfo =
            count > 0 ? game.getOrderInfoManager().getOrderInfoById(qsf::StringHash(personName)) : nullptr;
        if (personInfo == nullptr)
        {
            continue;
        }
        const std::uint32_t persons = std::min(count, MAX_CREW_SIZE - crew);
        for (std::uint32_t person = 0; person < persons; ++person)
        {
            const MadeEntity made = makeScriptEntity(effectName,
                                                     [&] {
                                                         return map.createObjectByLocalPrefabAssetId(
                                                             personInfo->getPrefabAsset().getLocalAssetId());
                                                     });
            if (made.refused)
            {
                return false;
            }
            qsf::Entity* entity = made.entity;
            // The prefab is the same for every person of the entry: none now makes none later.
            if (entity == nullptr)
            {
                break;
            }
            ++crew;
            em5::SpawnUnitAction::setupCreatedEntityAsUnitPerson(*entity, vehicle, *personInfo, owner, true);
            if (auto* actions = entity->getComponent<qsf::ActionComponent>(); actions != nullptr)
            {
                actions->pushAction<em5::EnterVehicleAction>(ENTER_PRIORITY).init(vehicle, PERSON_DOOR_TYPE);
            }
        }
    }
    return true;
}

} // namespace script::varek
