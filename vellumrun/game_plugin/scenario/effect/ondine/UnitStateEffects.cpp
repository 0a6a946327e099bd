/*
 * Builds and runs the unit-state effects: player ids, component activation, vehicle lights, status
 * icons and bars, destroying and killing, picking the entity under the cursor, fades, parent links
 * and reading transforms. Factories read each record's parameters at parse time, and handlers
 * resolve them when run. Most handlers walk an entity-list parameter, visiting each id that has an
 * entity on the main map, and the OrLog walk also logs each id without one. Values such as player
 * id, fade time and bar progress are evaluated again for every entity visited. ToggleLight and the
 * overlay effects take their cases from the small tables below.
 */
#include "scenario/effect/ondine/UnitStateEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/effect/ondine/OndineHelpers.h"
#include "scenario/effect/ondine/ScenarioEffects_Ondine.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextTables.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/component/CommandableComponent.h"
#include "em5/component/FadeEffectComponent.h"
#include "em5/component/RoadVehicleComponent.h"
#include "em5/component/StatusOverlayComponent.h"
#include "em5/freeplay/FreeplayEventManager.h"
#include "em5/health/HealthComponent.h"
#include "em5/map/RayMapQuery.h"
#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/compositing/MaterialLightAnimationComponent.h"
#include "qsf/game/LightControllerComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/math/EulerAngles.h"

#include <boost/algorithm/string/case_conv.hpp>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace script
{

namespace ondine
{

namespace
{
// LightOnOff and ToggleLight share this description, but ToggleLight has no BLINKEROFF entry and
// logs that mode as not found.
const char* const LIGHT_TYPES = "BLUELIGHT, HEADLIGHT, BRAKELIGHT, BLINKERLEFT, BLINKERRIGHT, BLINKERBOTH or "
                                "BLINKEROFF (string variables replaced)";
} // namespace

Effect* createSetPlayerId(const Tokens& tokens)
{
    auto* record = newRecord<SetPlayerIdEffect>("Units", "Set the PlayerId");
    // SetPlayerId, ActivateComponent and LightOnOff default to empty_list, which their handlers do
    // not test as missing; the list parameters further down default to no_list.
    record->entityList =
        readText(tokens, 1, "empty_list", "EntityList", "the units: ids or an entity-list name");
    // Kept as text and converted with number() for each unit when the effect runs.
    record->playerId =
        readText(tokens, 2, "0", "PlayerId", "PlayerId - Notice Player1 is 0, Player 2 is 1...");
    return record;
}

Effect* createActivateComponent(const Tokens& tokens)
{
    auto* record = newRecord<ActivateComponentEffect>("Components", "Activates/deactivates a component");
    record->component =
        readText(tokens, 1, "no_component", "Component", "Which component should be affected");
    record->entityList =
        readText(tokens, 2, "empty_list", "EntityList", "EntityList or entity, which should be affected");
    // Read once as a plain flag, so a given record always switches its components the same way.
    record->activate =
        readFlag(tokens, 3, true, "ActivateComponent", "true = set active<br>false = set inactive");
    return record;
}

Effect* createLightOnOff(const Tokens& tokens)
{
    auto* record = newRecord<LightOnOffEffect>("Units", "Activates or deactivates vehicleLights");
    record->entityList = readText(tokens, 1, "empty_list", "EntityList", "the vehicles");
    record->lightType = readText(tokens, 2, "BLUELIGHT", "LightType", LIGHT_TYPES);
    record->activateLights = readFlag(tokens, 3, true, "ActivateLights");
    return record;
}

Effect* createToggleLight(const Tokens& tokens)
{
    auto* record = newRecord<ToggleLightEffect>(
        "Units", "activate lights, if they are deactivated<br>deactivate lights, if they are active");
    // ToggleLight's handler does not compare this default with no_list and goes straight to the
    // walk.
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the vehicles");
    record->lightType = readText(tokens, 2, "BLUELIGHT", "LightType", LIGHT_TYPES);
    return record;
}

Effect* createSetStatusIcon(const Tokens& tokens)
{
    auto* record = newRecord<SetStatusIconEffect>("Units", "show or hide a status icon");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    // The handler upper-cases the resolved text before looking it up, so case does not matter
    // here.
    record->statusIcon = readText(tokens, 2, "STATUS_ICON_ARSONIST", "StatusIcon",
                                  "the host's icon name, e.g. STATUS_ICON_ATTACKED");
    record->active = readFlag(tokens, 3, true, "Active");
    return record;
}

Effect* createSetStatusBar(const Tokens& tokens)
{
    auto* record = newRecord<SetStatusBarEffect>("Units", "Show or hide a status bar");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities");
    record->barType =
        readText(tokens, 2, "BAR_TYPE_FIRE", "BarType", "the host's bar type name, e.g. BAR_TYPE_HEALTH");
    // Kept as text and evaluated with number() for each entity when the bar is shown; hiding the
    // bar ignores it.
    record->progress = readText(tokens, 3, "1.0", "Progress", "Use values from 0.0 to 1.0");
    record->active = readFlag(tokens, 4, true, "Active");
    return record;
}

Effect* createDestroyObject(const Tokens& tokens)
{
    auto* record = newRecord<DestroyObjectEffect>("Units", "Delete an object on the map");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities to delete");
    return record;
}

Effect* createKillPerson(const Tokens& tokens)
{
    auto* record = newRecord<KillPersonEffect>("Units", "Kill a person");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the persons");
    // When set, the kill is charged to the latest current freeplay event, if one exists.
    record->addToLastEvent = readFlag(tokens, 2, true, "AddToLastEvent");
    return record;
}

Effect* createGetTargetEntity(const Tokens& tokens)
{
    auto* record = newRecord<GetTargetEntityEffect>(
        "Units", "Get the entity under mouse and write it into an entityList");
    // Used as written, with no string variables replaced; the list of that name is not cleared
    // before the id is added.
    record->entityVariable =
        readText(tokens, 1, "no_var", "EntityVariable", "name of the entity list that receives the id");
    return record;
}

Effect* createFadeInOut(const Tokens& tokens)
{
    auto* record = newRecord<FadeInOutEffect>("Units", "Fade in or out an entity or an entityList");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities");
    record->fadeIn = readFlag(tokens, 2, true, "FadeIn");
    // Evaluated for each entity and turned into a Time through durationFromSeconds.
    record->time = readText(tokens, 3, "1.0", "Time", "duration in seconds, a number or numeric variable");
    record->deleteOwner = readFlag(tokens, 4, false, "DeleteOwner");
    return record;
}

Effect* createSetLocalTransform(const Tokens& tokens)
{
    auto* record = newRecord<SetLocalTransformEffect>(
        "Units", "attache an entity or an entylist to a parent entity and set the transform relative to the "
                 "parent (see LinkComponent)");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the entities to link");
    record->parentEntity = readText(tokens, 2, "no_list", "ParentEntity",
                                    "the parent, an id or entity-list name; its first id counts");
    record->setPosition = readFlag(tokens, 3, true, "SetPosition");
    // Read and checked only when SetPosition is true, and the same holds for Rotation with
    // SetRotation.
    record->position =
        readText(tokens, 4, "0 0 0", "Position", "local position \"x y z\" relative to the parent");
    record->setRotation = readFlag(tokens, 5, true, "SetRotation");
    record->rotation =
        readText(tokens, 6, "0 0 0", "Rotation", "local rotation \"x y z\", Euler angles in degrees");
    return record;
}

Effect* createGetTransform(const Tokens& tokens)
{
    // Empty category and description, unlike every other factory in this file.
    auto* record = newRecord<GetTransformEffect>("", "");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "");
    record->positionVariable = readText(tokens, 2, "no_var", "PositionVariable", "");
    record->rotationVariable = readText(tokens, 3, "no_var", "RotationVariable", "");
    return record;
}

} // namespace ondine

namespace
{
using em5::StatusOverlayComponent;
using qsf::game::LightControllerComponent;

// The light positions of each light type ToggleLight knows, in the order it collects
// them; a second position of 0 is none.
struct ToggledLights
{
    // Compared exactly, case included, with the resolved LightType.
    std::string_view name;
    // Light-type numbers passed to getVehicleLightIdsByType, both slots in order.
    std::uint32_t positions[2];
};
// BLINKERBOTH gathers the left and then the right blinker ids into one vector, so both sides flip
// in the same run.
constexpr ToggledLights TOGGLED_LIGHTS[] = {
    {"BLUELIGHT", {LightControllerComponent::BLUE_LIGHTS, 0}},
    {"HEADLIGHT", {LightControllerComponent::HEAD_LIGHTS, 0}},
    {"BRAKELIGHT", {LightControllerComponent::BRAKE_LIGHTS, 0}},
    {"BLINKERLEFT", {LightControllerComponent::LEFT_BLINKERS, 0}},
    {"BLINKERRIGHT", {LightControllerComponent::RIGHT_BLINKERS, 0}},
    {"BLINKERBOTH", {LightControllerComponent::LEFT_BLINKERS, LightControllerComponent::RIGHT_BLINKERS}},
};

// A light switches by its controller; its material glows exactly while the light is on,
// so a light without a controller stops glowing.
void toggleLightEntity(qsf::Entity& light)
{
    bool on = false;
    if (auto* controller = light.getComponent<LightControllerComponent>(); controller != nullptr)
    {
        on = !controller->isActive();
        controller->setActive(on);
    }
    if (auto* glow = light.getComponent<qsf::compositing::MaterialLightAnimationComponent>(); glow != nullptr)
    {
        // The glow takes the controller's new state rather than flipping on its own, so the glow
        // and the controller always end in the same state.
        glow->setActive(on);
    }
}

// What names an overlay's icon or bar: the effect, its name parameter and the table.
struct OverlayName
{
    // Effect name, used as the prefix of both log lines.
    const char* effect;
    // Parameter name shown in the line for an unknown name.
    const char* member;
    // Turns the upper-cased name into its number; overlayNumber treats a result equal to invalid
    // as an unknown name.
    std::uint32_t (*parse)(std::string name);
    std::uint32_t invalid;
    // Noun that ends the unknown-name line, as in "SetStatusIconEffect::StatusIcon STATUS_ICON_FOO
    // is no status icon".
    const char* kind;
};
constexpr OverlayName STATUS_ICON{"SetStatusIconEffect", "StatusIcon", &parseStatusIcon, INVALID_STATUS_ICON,
                                  "status icon"};
constexpr OverlayName BAR_TYPE{"SetStatusBarEffect", "BarType", &parseBarType, INVALID_BAR_TYPE, "bar type"};

// The number the resolved name gives in any case; none, with a log line, when the list
// is left at "no_list" or no table entry has that name.
std::optional<std::uint32_t> overlayNumber(ScenarioHandler& handler, const Parameter& list,
                                           const Parameter& name, const OverlayName& overlay)
{
    // The text is resolved and then upper-cased, so "status_icon_attacked" is looked up as
    // STATUS_ICON_ATTACKED.
    const std::string upperCase = boost::algorithm::to_upper_copy(handler.ReplaceStringVariable(name.text()));
    const std::uint32_t number = overlay.parse(upperCase);
    // The list sentinel is checked after the name is parsed but before the parsed number is
    // judged, so a missing list is reported even when the name is also unknown.
    if (ondine::missing(list, "no_list", std::string(overlay.effect) + "::EntityList not found"))
    {
        return std::nullopt;
    }
    if (number == overlay.invalid)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, overlay.effect << "::" << overlay.member << " " << upperCase
                                                     << " is no " << overlay.kind);
        return std::nullopt;
    }
    return number;
}
} // namespace

void ScenarioEffects_Ondine::SetPlayerId(ondine::SetPlayerIdEffect& record, const EffectContext&)
{
    // Each unit gets its own evaluation of PlayerId, and its command component, obtained through
    // startedComponent, has its player id replaced.
    ondine::forEachEntityOrLog(*handler, record.entityList, "SetPlayerIdEffect::Entity ", " was not found",
                               [&](qsf::Entity& unit)
                               {
                                   // The low 32 bits: -1 names player 4294967295.
                                   const auto playerId = static_cast<std::uint32_t>(
                                       truncateToInt64(record.playerId.number(*handler)));
                                   startedComponent<em5::CommandableComponent>(unit).setPlayerId(playerId);
                               });
}

void ScenarioEffects_Ondine::ActivateComponent(ondine::ActivateComponentEffect& record, const EffectContext&)
{
    ondine::forEachEntityOrLog(
        *handler, record.entityList, "ActivateComponent::Entity ", " was not found",
        [&](qsf::Entity& entity)
        {
            // The name is resolved and hashed anew for every entity, and the component is found by
            // that hash alone.
            const qsf::StringHash componentId(handler->ReplaceStringVariable(record.component.text()));
            if (qsf::Component* component = entity.getComponentById(componentId); component != nullptr)
            {
                component->setActive(record.activate);
                return;
            }
            VELLUMRUN_LOG(qsf::LOG_ERROR, "ActivateComponent::Component " << record.component
                                                                          << " was not found for entity "
                                                                          << entity.getId());
        });
}

void ScenarioEffects_Ondine::LightOnOff(ondine::LightOnOffEffect& record, const EffectContext&)
{
    ondine::forEachEntityOrLog(
        *handler, record.entityList, "LightOnOffEffect::Entity ", " was not found",
        [&](qsf::Entity& entity)
        {
            // An entity without a road-vehicle component is logged and skipped, and the walk goes
            // on with the next id.
            auto* vehicle = entity.getComponent<em5::RoadVehicleComponent>();
            if (vehicle == nullptr)
            {
                ondine::logMissingEntity("LightsOnOffEffect::RoadVehicleComponent from entity ",
                                         entity.getId(), " was not found");
                return;
            }
            // Resolved for each vehicle but not upper-cased, unlike the overlay names, so
            // "bluelight" matches no branch.
            const std::string lightType = handler->ReplaceStringVariable(record.lightType.text());
            const bool on = record.activateLights;
            // Every setter gets true as its second argument. ActivateLights decides the state only
            // for the three lamp types, while each blinker mode sets the blinker state from the
            // mode alone.
            if (lightType == "BLUELIGHT")
            {
                vehicle->setBlueLightState(on, true);
            }
            else if (lightType == "HEADLIGHT")
            {
                vehicle->setHeadLightState(on, true);
            }
            else if (lightType == "BRAKELIGHT")
            {
                vehicle->setBrakeLightState(on, true);
            }
            else if (lightType == "BLINKERLEFT")
            {
                vehicle->setBlinkerState(em5::RoadVehicleComponent::BLINKER_LEFT, true);
            }
            else if (lightType == "BLINKERRIGHT")
            {
                vehicle->setBlinkerState(em5::RoadVehicleComponent::BLINKER_RIGHT, true);
            }
            else if (lightType == "BLINKERBOTH")
            {
                vehicle->setBlinkerState(em5::RoadVehicleComponent::BLINKER_BOTH, true);
            }
            else if (lightType == "BLINKEROFF")
            {
                // No branch follows BLINKEROFF, so any other type changes nothing and logs
                // nothing.
                vehicle->setBlinkerState(em5::RoadVehicleComponent::BLINKER_OFF, true);
            }
        });
}

void ScenarioEffects_Ondine::ToggleLight(ondine::ToggleLightEffect& record, const EffectContext&)
{
    ondine::forEachEntityOrLog(
        *handler, record.entityList, "ToggleLightEffect::Entity ", " was not found",
        [&](qsf::Entity& entity)
        {
            const auto* vehicle = entity.getComponent<em5::RoadVehicleComponent>();
            if (vehicle == nullptr)
            {
                ondine::logMissingEntity("ToggleLightEffect::RoadVehicleComponent from entity ",
                                         entity.getId(), " was not found");
                return;
            }
            // Resolved for each vehicle and compared exactly with the table names.
            const std::string lightType = handler->ReplaceStringVariable(record.lightType.text());
            std::vector<std::uint64_t> lightIds;
            bool known = false;
            // Every entry with a matching name is used, so the ids for each of its light-type
            // numbers land in one vector, and a second number of 0 is skipped.
            for (const ToggledLights& lights : TOGGLED_LIGHTS)
            {
                if (lights.name == lightType)
                {
                    known = true;
                    for (const std::uint32_t position : lights.positions)
                    {
                        if (position != 0)
                        {
                            vehicle->getVehicleLightIdsByType(position, lightIds);
                        }
                    }
                }
            }
            // For an unknown mode no lookup ran, so lightIds stays empty and nothing is toggled
            // after the log line.
            if (!known)
            {
                VELLUMRUN_LOG(qsf::LOG_ERROR, "ToggleLightEffect Mode " << lightType << "was not found");
            }
            for (const std::uint64_t lightId : lightIds)
            {
                // An id that no longer has an entity on the main map is skipped without a log
                // line.
                if (qsf::Entity* light = findMainMapEntity(lightId); light != nullptr)
                {
                    toggleLightEntity(*light);
                }
            }
        });
}

void ScenarioEffects_Ondine::SetStatusIcon(ondine::SetStatusIconEffect& record, const EffectContext&)
{
    // Checked once, before the walk, so an unknown name or a list left at no_list touches no
    // entity.
    const std::optional<std::uint32_t> icon =
        overlayNumber(*handler, record.entityList, record.statusIcon, STATUS_ICON);
    if (!icon)
    {
        return;
    }
    ondine::forEachEntityOrLog(
        *handler, record.entityList, "SetStatusIconEffect::EntityList did not found ", "",
        [&](qsf::Entity& entity)
        {
            // The icon number is cast to the host's icon type, and record.active decides whether
            // the icon is shown or hidden.
            StatusOverlayComponent::showIcon(
                entity, static_cast<StatusOverlayComponent::StatusIconType>(*icon), record.active);
        });
}

void ScenarioEffects_Ondine::SetStatusBar(ondine::SetStatusBarEffect& record, const EffectContext&)
{
    const std::optional<std::uint32_t> bar =
        overlayNumber(*handler, record.entityList, record.barType, BAR_TYPE);
    if (!bar)
    {
        return;
    }
    const auto barType = static_cast<StatusOverlayComponent::BarType>(*bar);
    // Unlike SetStatusIcon's walk, this one is given no log callback for ids without an entity.
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      if (record.active)
                      {
                          // Progress is evaluated for each entity, and only when the bar is shown.
                          StatusOverlayComponent::showBarOverlay(entity, barType,
                                                                 record.progress.number(*handler));
                      }
                      else
                      {
                          StatusOverlayComponent::hideBarOverlay(entity, barType);
                      }
                  });
}

void ScenarioEffects_Ondine::DestroyObject(ondine::DestroyObjectEffect& record, const EffectContext&)
{
    if (ondine::missing(record.entityList, "no_list", "DestroyObjectEffect::EntityList not found"))
    {
        return;
    }
    // Each entity is destroyed by id on the main map as it is visited, and the walk gets no log
    // callback.
    forEachEntity(*handler, record.entityList,
                  [](qsf::Entity& entity)
                  { qsf::Qsf::instance()->getMainMap().destroyEntityById(entity.getId()); });
}

void ScenarioEffects_Ondine::KillPerson(ondine::KillPersonEffect& record, const EffectContext&)
{
    if (ondine::missing(record.entityList, "no_list", "KillPersonEffect::EntityList not found"))
    {
        return;
    }
    ondine::forEachEntityOrLog(
        *handler, record.entityList, "KillPersonEffect::EntityList did not found ", "",
        [&](qsf::Entity& person)
        {
            // Stays null unless AddToLastEvent is set and at least one current event exists;
            // otherwise killPerson gets no event.
            em5::FreeplayEvent* event = nullptr;
            if (record.addToLastEvent)
            {
                const em5::FreeplayEventManager& events =
                    em5::Plugin::getInstanceSafe().getFreeplaySystem().getEventManager();
                // getLastEvent is called only when the list of current events is not empty.
                if (!events.getCurrentEvents().empty())
                {
                    event = events.getLastEvent();
                }
            }
            startedComponent<em5::HealthComponent>(person).killPerson(event, nullptr,
                                                                      em5::injury::DUMMY_INJURY);
        });
}

void ScenarioEffects_Ondine::GetTargetEntity(ondine::GetTargetEntityEffect& record, const EffectContext&)
{
    if (ondine::missing(record.entityVariable, "no_var",
                        "GetTargetEntityEffect::EntityVariable was not found"))
    {
        return;
    }
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    if (gui == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "GetTargetEntityEffect: there is no game window to point into");
        return;
    }
    em5::RayMapQueryResponse response(RAY_HIT_POSITION);
    // A failed query and a query that found no entity both end with an info line rather than an
    // error, and both leave the list unchanged.
    if (!em5::RayMapQuery(qsf::Qsf::instance()->getMainMap())
             .getEntityUnderNormalizedMousePosition(gui->getGuiContext().getNormalizedMouseCursorPosition(),
                                                    response, nullptr) ||
        response.entity == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "GetTargetEntityEffect: there is no entity under the mouse");
        return;
    }
    // The list is not cleared first, and the variable name is used unresolved.
    handler->AddEntityToList(record.entityVariable.text(), response.entity->getId());
}

void ScenarioEffects_Ondine::FadeInOut(ondine::FadeInOutEffect& record, const EffectContext&)
{
    if (ondine::missing(record.entityList, "no_list", "FadeInOutEffect::EntityList was not found"))
    {
        return;
    }
    forEachEntity(*handler, record.entityList,
                  [&](qsf::Entity& entity)
                  {
                      // The duration is evaluated for each entity, and FadeIn and DeleteOwner are
                      // passed to init along with it.
                      const qsf::Time time = durationFromSeconds(record.time.number(*handler));
                      startedComponent<em5::FadeEffectComponent>(entity).init(record.fadeIn, time,
                                                                              record.deleteOwner);
                  });
}

void ScenarioEffects_Ondine::SetLocalTransform(ondine::SetLocalTransformEffect& record, const EffectContext&)
{
    // Both parameters are compared raw with no_list, and || stops at the first one missing, so at
    // most one line is logged.
    if (ondine::missing(record.entityList, "no_list", "SetLocalTransformEffect::EntityList was not found") ||
        ondine::missing(record.parentEntity, "no_list",
                        "SetLocalTransformEffect::ParentEntity was not found"))
    {
        return;
    }
    // Every entity is given the same numbers: the first refusal leaves them all.
    bool refused = false;
    forEachEntity(
        *handler, record.entityList,
        [&](qsf::Entity& entity)
        {
            if (refused)
            {
                return;
            }
            // The parent is looked up again for every entity, from the parent parameter's first
            // id.
            const qsf::Entity* parent = firstIdEntity(*handler, record.parentEntity);
            // An entity that is its own parent only gets a LinkComponent started; its link
            // settings stay as they are, and this does not count as a refusal.
            if (parent == &entity)
            {
                startedComponent<qsf::LinkComponent>(entity);
                return;
            }
            // The zero vectors remain when a flag is false or the text does not hold three
            // numbers; placed or turned is then false, and the link keeps its own value.
            glm::vec3 position(0.0f);
            glm::vec3 degrees(0.0f);
            // Because of &&, the text is read, and a bad text logged, only when its flag is set.
            const bool placed =
                record.setPosition && ondine::readVectorOrLog(*handler, record.position,
                                                              "SetLocalTransformEffect::Position", position);
            const bool turned =
                record.setRotation && ondine::readVectorOrLog(*handler, record.rotation,
                                                              "SetLocalTransformEffect::Rotation", degrees);
            // Both vectors are checked even when one was not read. A refusal ends this entity and,
            // through refused, skips every later one.
            refused = !finiteOrRefused(record, position) || !finiteOrRefused(record, degrees);
            if (refused)
            {
                return;
            }
            auto& link = startedComponent<qsf::LinkComponent>(entity);
            // Without a parent id the link stays as it is, as for a parent that does not exist.
            if (parent != nullptr)
            {
                link.setParentId(parent->getId());
                // Link type 0 is set along with every new parent id.
                link.setParentLinkType(0);
            }
            if (placed)
            {
                link.setLocalPosition(position);
            }
            if (turned)
            {
                // The rotation text is in degrees and goes through rotationFromDegrees before it
                // is set.
                link.setLocalRotation(rotationFromDegrees(degrees));
            }
        });
}

void ScenarioEffects_Ondine::GetTransform(ondine::GetTransformEffect& record, const EffectContext& context)
{
    // The sentinels are tested in order, and || stops at the first missing one, so at most one
    // line is logged.
    if (ondine::missing(record.entityList, "no_list", "GetTransformEffect::EntityList was not found") ||
        ondine::missing(record.positionVariable, "no_var",
                        "GetTransformEffect::PositionVariable was not found") ||
        ondine::missing(record.rotationVariable, "no_var",
                        "GetTransformEffect::PositionVariable was not found"))
    {
        return;
    }
    // Unlike the other walks in this file, walkEntities also receives the record and the context.
    walkEntities(*handler, record.entityList, record, context,
                 [&](qsf::Entity& entity)
                 {
                     const auto& transform = startedComponent<qsf::TransformComponent>(entity);
                     // Every visited entity writes the same two variables, so after a walk over
                     // several entities they hold the values of the last one visited; the position
                     // is stored as vectorText formats it.
                     handler->WriteStringVariable(record.name.str(), record.positionVariable.text(),
                                                  vectorText(transform.getPosition()));
                     // Radians, as the host gives them.
                     handler->WriteStringVariable(
                         record.name.str(), record.rotationVariable.text(),
                         vectorText(qsf::EulerAngles::quaternionToEuler(transform.getRotation())));
                 });
}

} // namespace script
