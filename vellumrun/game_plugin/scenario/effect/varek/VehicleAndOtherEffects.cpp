/*
 * Builds and runs the scenario effects for units, vehicles, rendering, the interface and a few
 * host actions. Each create function in script::varek fills a record from token positions starting
 * at 1. Entity lists and numeric arguments are kept as Parameters, and on/off arguments as flags.
 * The matching ScenarioEffects_Varek method later runs that record. It resolves the entity list
 * through the handler and evaluates numeric Parameters at that moment, so a variable is read when
 * the effect runs, not when it is parsed. Most methods act only on entities that have the needed
 * component and return early when a host singleton they reach is missing.
 */
#include "scenario/effect/varek/VehicleAndOtherEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/component/DoorComponent.h"
#include "em5/component/PersonComponent.h"
#include "em5/component/VehicleComponent.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/renderer/animation/MeshAnimationComponent.h"
#include "qsf/renderer/component/RendererComponent.h"
#include "qsf/renderer/environment/EnvironmentComponent.h"
#include "qsf/renderer/material/MaterialVariationManager.h"
#include "qsf/renderer/particles/ParticlesComponent.h"
#include "qsf/time/Time.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace script
{

namespace varek
{

Effect* createFlagPersonAsDrunk(const Tokens& tokens)
{
    auto* record =
        newRecord<FlagPersonAsDrunkEffect>("Units", "Sets a flag which changes the behaviour of the person");
    // Token 1 names the entity list, and "no_list" is used when it is absent. Token 2 holds the
    // flag, defaulting to true.
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the persons");
    record->flag = readFlag(tokens, 2, true, "IsDrunken");
    return record;
}

Effect* createForceHelicopterFlying(const Tokens& tokens)
{
    // Reuses the drunk-person record type, so the aircraft list and the flying flag sit in the
    // same two fields.
    auto* record = newRecord<FlagPersonAsDrunkEffect>("Units", "Lets a heli/plane fly (rotates the rotor)");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the aircraft");
    record->flag = readFlag(tokens, 2, true, "Force Flying", "Let it fly");
    return record;
}

Effect* createSetSirenState(const Tokens& tokens)
{
    auto* record = newRecord<SetSirenStateEffect>("Units", "Turns the siren on or off");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the vehicles");
    record->sirenState = readFlag(tokens, 2, true, "SirenState");
    // When the toggle in token 3 is set, SetSirenState ignores the state in token 2 and flips each
    // vehicle's current siren instead.
    record->toggleSiren = readFlag(tokens, 3, false, "ToggleSiren");
    return record;
}

Effect* createOpenDoor(const Tokens& tokens)
{
    auto* record = newRecord<OpenDoorEffect>("Units", "Opens a door");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the doors");
    record->openTheDoor = readFlag(tokens, 2, true, "OpenTheDoor");
    return record;
}

Effect* createSendCarTowed(const Tokens& tokens)
{
    auto* record = newRecord<SendCarTowedEffect>("Cobblemarsh", "Forces respawn of a vehicle");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the vehicles");
    return record;
}

Effect* createPlayAnimationOnClient(const Tokens& tokens)
{
    auto* record = newRecord<PlayAnimationOnClientEffect>(
        "Multiplayer", "Plays a animation. Used mainly for MP-Sync to play a animation on the clientside");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units to animate");
    record->animation = readText(tokens, 2, "Animationname", "LocalAssetNameofTheAnimation",
                                 "the animation asset (as written)");
    record->playReverse = readFlag(tokens, 3, false, "Play Reverse");
    record->playLooped = readFlag(tokens, 4, false, "Play Looped");
    // The blend time stays text here because it may name a numeric variable. PlayAnimationOnClient
    // evaluates it for each entity.
    record->blendTime = readText(tokens, 5, "0", "Blend Time", "See 'PlayAnimation'");
    return record;
}

Effect* createSuppressCloudSync(const Tokens&)
{
    // Takes no arguments, so a plain Effect is enough as its record.
    return newRecord<Effect>("Gui", "Blocks the game from syncing with the cloud");
}

Effect* createEnableFirefighterChangeSuit(const Tokens& tokens)
{
    auto* record = newRecord<EnableFirefighterChangeSuitEffect>(
        "Misc",
        "Enables or disables the changing of the suit. This setting lasts until you start a new game.");
    // Defaults to false, so a line without token 1 disables suit changing.
    record->enable = readFlag(tokens, 1, false, "Enable");
    return record;
}

Effect* createSetRenderQueueId(const Tokens& tokens)
{
    auto* record = newRecord<SetRenderQueueIdEffect>(
        "Units",
        "Manipulates the visiblity of the unit, casting shadows, shine through and effect of illumination");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    record->applyOnChilds = readFlag(tokens, 2, true, "(not functional) Apply On Childs");
    // Kept as text and only turned into a number at run time. SetRenderQueueId then rejects
    // out-of-range values before touching any entity.
    record->newValue =
        readText(tokens, 3, "0", "NewValue",
                 "the render queue id, a number or numeric variable; some values make the entity "
                 "invisible, 89 and 90 crash the game (see the host's render queue ids)");
    return record;
}

Effect* createSetTextureUVPosition(const Tokens& tokens)
{
    auto* record = newRecord<SetTextureUVPositionEffect>("Textures", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    // U and V are each checked against 0 to 1 separately at run time. An invalid one is skipped
    // without blocking the other.
    record->newU = readText(tokens, 2, "0.0", "new U value",
                            "texture offset along U, 0 to 1 (number or numeric variable)");
    record->newV = readText(tokens, 3, "0.0", "new V value",
                            "texture offset along V, 0 to 1 (number or numeric variable)");
    return record;
}

Effect* createDoSthCool(const Tokens& tokens)
{
    // Shares the texture-offset record type but fills only its entity list. The U and V fields
    // keep their defaults.
    auto* record = newRecord<SetTextureUVPositionEffect>(
        "Ogre Mesh", "Reads Bone Data which can be used to export the model into blender");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units");
    return record;
}

Effect* createCreateSecondViewport(const Tokens& tokens)
{
    auto* record = newRecord<CreateSecondViewportEffect>("", "");
    record->entityList =
        readText(tokens, 1, "no_list", "EntityList", "the entity that becomes the camera of the second view");
    return record;
}

Effect* createOpenUrl(const Tokens& tokens)
{
    auto* record = newRecord<OpenUrlEffect>("", "");
    // The text is used exactly as written. OpenUrl accepts it only with a web scheme.
    record->url = readText(tokens, 1, "Url", "Url", "the address to open (as written)");
    return record;
}

} // namespace varek

namespace
{

// Queues 89 and 90 bring the game down; the others above 105 do not exist.
bool isUsableRenderQueue(std::int32_t value)
{
    // Worked cases: -1 and 106 fail the range test, 89 and 90 are excluded explicitly, and 0 and
    // 105 pass.
    return value >= 0 && value <= 105 && value != 89 && value != 90;
}

// Texture offsets are fractions of the texture; both ends belong to it.
bool isTextureOffset(float value)
{
    // A NaN fails both comparisons, so a non-numeric result is rejected along with values such as
    // 1.2.
    return value >= 0.0f && value <= 1.0f;
}

// Only web pages: any other scheme (a file, a program) could start something on the
// player's machine.
bool isWebAddress(std::string_view url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

} // namespace

void ScenarioEffects_Varek::FlagPersonAsDrunk(varek::FlagPersonAsDrunkEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      // record.flag decides the state passed for FLAG_DRUNK, so the same effect
                      // can both set and clear it.
                      entity.createComponent<em5::PersonComponent>()->setPersonFlags(
                          em5::PersonComponent::FLAG_DRUNK, record.flag);
                  });
}

void ScenarioEffects_Varek::ForceHelicopterFlying(varek::FlagPersonAsDrunkEffect& record,
                                                  const EffectContext&)
{
    static_cast<void>(record.entityList.ids(*handler));
}

void ScenarioEffects_Varek::SetSirenState(varek::SetSirenStateEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      // Entities without a VehicleComponent are passed over silently.
                      if (auto* vehicle = entity.getComponent<em5::VehicleComponent>(); vehicle != nullptr)
                      {
                          // The toggle reads each vehicle's own state. In a list where one siren
                          // is on and one is off, both are flipped, so they end up swapped.
                          vehicle->setSirenEnabled(record.toggleSiren ? !vehicle->isSirenEnabled()
                                                                      : record.sirenState);
                      }
                  });
}

void ScenarioEffects_Varek::OpenDoor(varek::OpenDoorEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      auto* door = entity.getComponent<em5::DoorComponent>();
                      if (door == nullptr)
                      {
                          return;
                      }
                      // A door on its way is left to finish.
                      if (record.openTheDoor && door->getDoorState() == em5::DoorComponent::DOOR_CLOSED)
                      {
                          // A door that is already open, or opening, when asked to open is left
                          // unchanged, and the same holds for closing.
                          door->openDoor();
                      }
                      else if (!record.openTheDoor && door->getDoorState() == em5::DoorComponent::DOOR_OPEN)
                      {
                          door->closeDoor();
                      }
                  });
}

void ScenarioEffects_Varek::SendCarTowed(varek::SendCarTowedEffect& record, const EffectContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    // One tow-car pickup message is sent per id, carrying the id as its filter. Ids are not
    // checked against the map here.
    for (const std::uint64_t id : record.entityList.copyIds(*handler))
    {
        host->getMessageSystem().emitMessage(
            qsf::MessageConfiguration(em5::Messages::EM5_ACTION_CAR_PICKED_UP_BY_TOWCAR, id));
    }
}

void ScenarioEffects_Varek::EnableFirefighterChangeSuit(varek::EnableFirefighterChangeSuitEffect& record,
                                                        const EffectContext&)
{
    // Without the global map script manager the setting is dropped.
    if (gMapScriptManager != nullptr)
    {
        gMapScriptManager->EnableFirefighterChangeSuit(record.enable);
    }
}

void ScenarioEffects_Varek::PlayAnimationOnClient(varek::PlayAnimationOnClientEffect& record,
                                                  const EffectContext&)
{
    // The asset proxy is built once from the animation name and shared by every entity in the
    // list.
    const qsf::AssetProxy animation(record.animation.text());
    for (const std::uint64_t id : record.entityList.copyIds(*handler))
    {
        qsf::Entity* entity = findMainMapEntity(id);
        if (entity == nullptr)
        {
            return;
        }
        auto* meshAnimation = static_cast<qsf::MeshAnimationComponent*>(
            entity->createComponentById(qsf::MeshAnimationComponent::COMPONENT_ID));
        // Evaluated per entity, so a variable that changes between entities is read fresh each
        // time.
        const float blendTime = record.blendTime.number(*handler);
        if (meshAnimation == nullptr)
        {
            continue;
        }
        // Zero or a negative blend time plays the animation at once. For example, "1.5" blends
        // over fromSeconds(1.5) instead.
        if (blendTime <= 0.0f)
        {
            meshAnimation->playAnimation(animation, record.playLooped, record.playReverse, 1);
        }
        else
        {
            meshAnimation->blendToAnimation(animation, record.playLooped, qsf::Time::fromSeconds(blendTime),
                                            record.playReverse, 0, 1);
        }
    }
}

void ScenarioEffects_Varek::SuppressCloudSync(Effect&, const EffectContext&)
{
    if (em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance(); application != nullptr)
    {
        // Only pauses cloud sync. No effect in this file resumes it.
        application->getAccountManager().setCloudSyncPaused(true);
    }
}

void ScenarioEffects_Varek::SetRenderQueueId(varek::SetRenderQueueIdEffect& record, const EffectContext&)
{
    // The range check below sees the value after truncateToInt32. If it fails, no entity in the
    // list is changed.
    const std::int32_t value = truncateToInt32(record.newValue.number(*handler));
    if (!isUsableRenderQueue(value))
    {
        return;
    }
    // Ids are resolved against the main map. Ids that no longer exist are skipped.
    for (const std::uint64_t id : record.entityList.copyIds(*handler))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "bla1");
        qsf::Entity* entity = findMainMapEntity(id);
        if (entity == nullptr)
        {
            continue;
        }
        VELLUMRUN_LOG(qsf::LOG_INFO, "bla2");
        // Particles take precedence. An entity with both a ParticlesComponent and a
        // RendererComponent only has its particle object changed.
        if (const auto* particles = entity->getComponent<qsf::ParticlesComponent>(); particles != nullptr)
        {
            if (Ogre::MovableObject* object = particles->getOgreMovableObject(); object != nullptr)
            {
                // The narrowing to 8 bits keeps the value, since the check above bounds it to
                // 0..105.
                object->setRenderQueueGroup(static_cast<std::uint8_t>(value));
            }
        }
        else if (auto* renderer = entity->getComponent<qsf::RendererComponent>(); renderer != nullptr)
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, "we have a renderercomponent");
            renderer->setRenderQueueId(static_cast<std::uint32_t>(value));
        }
    }
}

void ScenarioEffects_Varek::SetTextureUVPosition(varek::SetTextureUVPositionEffect& record,
                                                 const EffectContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    qsf::MaterialVariationManager& materials =
        host->getRendererSystem().getMaterialSystem().getMaterialVariationManager();
    // All bits set, passed as the material selection so every property write below uses the same
    // full mask.
    constexpr std::uint64_t ALL_MATERIALS = ~std::uint64_t(0);
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      // Scrolling is switched on for every listed entity, even when both offsets
                      // are later rejected.
                      materials.setEntityMaterialPropertyValue(entity, qsf::StringHash("UseUvScrolling"),
                                                               qsf::MaterialPropertyValue::fromBoolean(true),
                                                               ALL_MATERIALS);
                      const float u = record.newU.number(*handler);
                      const float v = record.newV.number(*handler);
                      // Worked case: u = 0.5 and v = 1.2 write only UvOffsetU. The V offset keeps
                      // whatever it had before.
                      for (const auto& [name, value] : {std::pair{"UvOffsetU", u}, std::pair{"UvOffsetV", v}})
                      {
                          if (isTextureOffset(value))
                          {
                              materials.setEntityMaterialPropertyValue(
                                  entity, qsf::StringHash(name), qsf::MaterialPropertyValue::fromFloat(value),
                                  ALL_MATERIALS);
                          }
                      }
                  });
}

void ScenarioEffects_Varek::DoSthCool(varek::SetTextureUVPositionEffect&, const EffectContext&) {}

void ScenarioEffects_Varek::CreateSecondViewport(varek::CreateSecondViewportEffect& record,
                                                 const EffectContext&)
{
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    em5::IngameHud* hud = application != nullptr ? application->getIngameHud() : nullptr;
    if (hud == nullptr)
    {
        return;
    }
    em5::SEKDroneScanWindow& window = *hud->getSEKDroneScanWindow();
    const std::vector<std::uint64_t> ids = record.entityList.copyIds(*handler);
    // An empty entity list is the way to close the drone window.
    if (ids.empty())
    {
        window.hide();
        return;
    }
    // If none of the ids resolves to an entity, the window is left exactly as it was.
    qsf::Entity* drone = firstExistingEntity(ids);
    if (drone == nullptr)
    {
        return;
    }
    window.showFocused();
    window.setCameraDrone(*drone);
    // The minimap is hidden only when the drone window's heat renderer has a texture.
    if (window.getHeatRenderer().getHeatTexture() != nullptr)
    {
        hud->getMiniMapWindow()->hide();
    }
    const qsf::Entity* core = qsf::Qsf::instance()->getMainMap().getCoreEntity();
    if (auto* environment = core != nullptr ? core->getComponent<qsf::EnvironmentComponent>() : nullptr;
        environment != nullptr)
    {
        // Both fog starts are pushed out on the main map's core environment. This effect does not
        // restore them.
        environment->setGroundFogStart(5000.0f);
        environment->setAtmosphereFogStart(5000.0f);
    }
}

void ScenarioEffects_Varek::OpenUrl(varek::OpenUrlEffect& record, const EffectContext&)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    const std::string& url = record.url.text();
    if (!isWebAddress(url))
    {
        // A refused address is logged with its text and not opened.
        VELLUMRUN_LOG(qsf::LOG_WARNING,
                      "OpenUrl: only http:// and https:// addresses are opened, not \"" << url << "\"");
        return;
    }
    host->getPlatformSystem().openUrlExternal(url);
}

} // namespace script
