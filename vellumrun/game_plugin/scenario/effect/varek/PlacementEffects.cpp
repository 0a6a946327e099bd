/*
 * Builds the placement and spawn records from script tokens, then runs them on the main map. Each
 * run resolves its Parameters through the scenario handler, looks up entities by id, and moves,
 * turns, spawns, links, unlinks or renames them. The factories only fill fields with the token at
 * each index or a default; all work happens in the ScenarioEffects_Varek members. Those members
 * share this file's local helpers for splitting vector texts, refusing non-finite numbers before
 * any transform is touched, and copying a placement from the first id of a source unit. Spawns may
 * also add the new id to an entity list.
 */
#include "scenario/effect/varek/PlacementEffects.h"

#include "plugin/Log.h"
#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/effect/varek/ScenarioEffects_Varek.h"
#include "scenario/effect/varek/UnitSetup.h"
#include "scenario/runtime/EntityTexts.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/ScriptEntity.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/action/SpawnUnitAction.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "em5/map/MapHelper.h"
#include "em5/message/Messages.h"
#include "qsf/Qsf.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/component/MovableComponent.h"
#include "qsf/component/TransformComponent.h"
#include "qsf/game/link/BoneToBoneLinkComponent.h"
#include "qsf/link/LinkComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/map/query/GroundMapQuery.h"
#include "qsf/map/query/RayMapQuery.h"
#include "qsf/math/EulerAngles.h"
#include "qsf/message/MessageConfiguration.h"
#include "qsf/time/Time.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace script
{

namespace varek
{

Effect* createSetTransform(const Tokens& tokens)
{
    // Tokens from index 1 fill the fields in order. In each read the literal after the index is
    // the field's default, and the flags' defaults match those in SetTransformEffect's
    // declaration: position set, rotation not.
    auto* record = newRecord<SetTransformEffect>("Units", "Set the position and/or rotation of an object");
    record->entityList = readText(tokens, 1, "empty_list", "EntityList", "the units to place");
    record->setPosition = readFlag(tokens, 2, true, ".SetPosition");
    record->position = readText(tokens, 3, "0 0 0", "Position", "the new position, a vector text");
    record->setRotation = readFlag(tokens, 4, false, "SetRotation");
    record->rotation =
        readText(tokens, 5, "0 0 0", ".Rotation", "the new rotation in degrees, a vector text");
    record->copyTransformationFromUnit =
        readText(tokens, 6, "", "CopyTransformationFromUnit",
                 "a unit whose position and rotation are copied instead; an empty text means none");
    return record;
}

Effect* createSpawnPlayerVehicle(const Tokens& tokens)
{
    // The spawn point, player and user data are kept as texts and resolved only when the effect
    // runs, so variables can stand in for them.
    auto* record = newRecord<SpawnPlayerVehicleEffect>(
        "Units", "Spawns and initialisize a vehicle at the given unit (spawnpoint)");
    record->orderInfo = readText(tokens, 1, "DLK", "OrderInfo",
                                 "the order-info name of the vehicle type (string variables replaced)");
    record->spawnpointId = readText(tokens, 2, "SpawnpointUnit", "Spawnpoint Id",
                                    "the spawn point: ids or list name; only the first id counts");
    record->spawnWithCrew = readFlag(tokens, 3, true, "Spawn with Crew");
    record->entityListOut =
        readText(tokens, 4, "no_list", "EntityListOut", "entity list that receives the new vehicle's id");
    record->player =
        readText(tokens, 5, "0", "Player", "index of the owning player (number or numeric variable)");
    record->userData = readText(tokens, 6, "556677", "mUserData",
                                "user-data number carried by the spawn message (number or numeric variable); "
                                "556677 lets a unit use a park position in one particular mod, nothing else "
                                "reads it");
    return record;
}

Effect* createSpawnObject(const Tokens& tokens)
{
    auto* record = newRecord<SpawnObjectEffect>("Units", "Spawns a object and sets it position");
    record->localAssetName = readText(tokens, 1, "LocalAssetNotFound", "LocalAssetName",
                                      "local asset name of the prefab to create (string variables replaced)");
    record->addToEntityList =
        readText(tokens, 2, "", "AddToEntityList",
                 "entity list that receives the new entity's id; an empty text, a single "
                 "blank and \"empty_list\" mean none");
    // Unlike SetTransform, both flags default to true, so a new object is placed and turned unless
    // the script says otherwise.
    record->setPosition = readFlag(tokens, 3, true, ".SetPosition");
    record->position = readText(tokens, 4, "0 0 0", "Position", "the position, a vector text");
    record->setRotation = readFlag(tokens, 5, true, "SetRotation");
    record->rotation = readText(tokens, 6, "0 0 0", ".Rotation", "the rotation in degrees, a vector text");
    record->spawnPointUnit =
        readText(tokens, 7, "", "SpawnPointUnit",
                 "a unit whose position and rotation are copied instead; an empty text means none");
    return record;
}

Effect* createRotateObject(const Tokens& tokens)
{
    auto* record = newRecord<RotateObjectEffect>("Units", "Rotate an object by using euler-coorinated (xyz)");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units to turn");
    // The default step turns by one radian about y each time the effect runs.
    record->rotationVector =
        readText(tokens, 2, "0 1 0", "RotationVector", "the rotation step in radians, a vector text");
    return record;
}

Effect* createSetEntityPositionToPositionUnderMouse(const Tokens& tokens)
{
    auto* record = newRecord<SetEntityPositionToPositionUnderMouseEffect>(
        "Units",
        "Easy To Use Methode for placing objects under the mouse which is often used in CommandModes "
        "(like FirefightingPlaneCommand");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units to place");
    record->precision =
        readText(tokens, 2, "no_list", "Precision",
                 "the distance a unit must be away from the point before it is moved (number or "
                 "numeric variable)");
    return record;
}

Effect* createLinkEntityToParent(const Tokens& tokens)
{
    auto* record = newRecord<LinkEntityToParentEffect>("Units", "Links a child to a parent");
    // Unlike the parent, whose first id alone counts, every id in the child list is used.
    record->childList = readText(tokens, 1, "no_list", "EntityList[Childs]", "the children");
    record->parentEntity = readText(tokens, 2, "no_list", "ParentEntity",
                                    "the parent: ids or list name; only the first id counts");
    return record;
}

Effect* createUnlinkFromParent(const Tokens& tokens)
{
    auto* record =
        newRecord<UnlinkFromParentEffect>("Units", "Unlinls all entities from the list from their parent");
    record->entityList = readText(tokens, 1, "no_list", "EntityList", "the units to detach");
    return record;
}

Effect* createSetName(const Tokens& tokens)
{
    auto* record =
        newRecord<SetNameEffect>("Units", "Rename a person. Entity must have the em5::PersonComponent");
    record->unitName = readText(tokens, 1, "Standart", "UnitName", "Unit we want to rename");
    record->entityList = readText(tokens, 2, "no_list", "EntityList", "The name we want to give");
    return record;
}

} // namespace varek

namespace
{

// A vector text's parts, split at every single blank (two blanks give an empty part).
std::vector<std::string> vectorParts(const std::string& text)
{
    // Starting with one empty part makes an empty text one empty part, not zero. For example "1 2
    // 3" gives three parts, "1  2 3" gives four (one of them empty), and "1 2 3 " also gives four,
    // so stray blanks change the count.
    std::vector<std::string> parts(1);
    for (const char c : text)
    {
        if (c == ' ')
        {
            parts.emplace_back();
        }
        else
        {
            parts.back() += c;
        }
    }
    return parts;
}

// Reads `vector` from a text of exactly three parts; gives the number of parts.
std::size_t readOwnVectorText(ScenarioHandler& handler, const Parameter& text, glm::vec3& vector)
{
    const std::vector<std::string> parts = vectorParts(text.resolvedText(handler));
    // Only exactly three parts are read; with any other count the vector keeps what the caller put
    // in, and the count still comes back for the caller's message. A part that is empty or not a
    // number is passed to GetNumericValue as it is.
    if (parts.size() == 3)
    {
        vector = glm::vec3(handler.GetNumericValue(parts[0]), handler.GetNumericValue(parts[1]),
                           handler.GetNumericValue(parts[2]));
    }
    return parts.size();
}

// Sets the position and the rotation in degrees that were read (null: not read), unless a
// number of either is not finite: then neither is set, and false.
bool placeUnlessRefused(const Effect& record, qsf::TransformComponent& transform, const glm::vec3* position,
                        const glm::vec3* degrees)
{
    // Both vectors are checked before either is written. For example, position (1, 2, 3) with
    // degrees (NaN, 0, 0) gives false, and the transform keeps its old position too.
    if ((position != nullptr && !finiteOrRefused(record, *position)) ||
        (degrees != nullptr && !finiteOrRefused(record, *degrees)))
    {
        return false;
    }
    if (position != nullptr)
    {
        transform.setPosition(*position);
    }
    if (degrees != nullptr)
    {
        // Degrees are turned into the transform's quaternion by rotationFromDegrees; passing null
        // for both sets nothing and still returns true.
        transform.setRotation(rotationFromDegrees(*degrees));
    }
    return true;
}

// First id of the text with an entity that has a transform: a unit to copy a placement from.
const qsf::TransformComponent* placementSource(ScenarioHandler& handler, const Parameter& unit)
{
    const std::span<const std::uint64_t> ids = unit.ids(handler);
    // An empty id list gives null without a lookup, and later ids are ignored. An id whose entity
    // is not on the main map, or has no transform, also gives null, which callers treat as no
    // source.
    const qsf::Entity* source = ids.empty() ? nullptr : findMainMapEntity(ids.front());
    return source != nullptr ? source->getComponent<qsf::TransformComponent>() : nullptr;
}

// The step applied after the current rotation; a zero-length result turns back to no turn.
glm::quat rotatedBy(const glm::quat& current, const glm::vec3& stepRadians)
{
    // glm builds the step quaternion from the vector as Euler angles in radians. It is multiplied
    // on the right, so the step is taken in the object's own frame, and dividing by the length
    // keeps the result a unit quaternion as steps pile up.
    const glm::quat rotated = current * glm::quat(stepRadians);
    const float length = glm::length(rotated);
    // A current identity with a step of (0, 1, 0) gives a one-radian turn about y of length 1, so
    // the division changes nothing; glm::quat(1, 0, 0, 0) is the identity, w first.
    return length > 0.0f ? rotated / length : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// The ground point under the mouse: the ray's hit (the origin without one) at ground height.
bool groundPointUnderMouse(glm::vec3& point)
{
    qsf::Qsf* host = qsf::Qsf::instance();
    em5::ZavudavorEda* application = em5::ZavudavorEda::getInstance();
    // Without an engine or an application instance there is no window to cast into, so point is
    // left untouched and false tells the caller to log.
    if (host == nullptr || application == nullptr)
    {
        return false;
    }
    // Truncated to whole pixels; a mouse far outside the window stays outside it.
    const glm::vec2 mouse = host->getInputSystem().getMouse().getPosition();
    qsf::RayMapQueryResponse response(RAY_HIT_POSITION);
    // The ray is cast from the mouse pixel of the application's render window into the main map,
    // and the response collects the first hit's position.
    qsf::RayMapQuery(host->getMainMap())
        .getFirstHitByRenderWindow(application->getRenderWindow(), truncateTo<int>(mouse.x),
                                   truncateTo<int>(mouse.y), response, nullptr);
    point = onGroundOfMainMap(response.position);
    return true;
}

void emitMessage(const qsf::MessageConfiguration& configuration)
{
    // With no engine instance the message is dropped without a log line.
    if (qsf::Qsf* host = qsf::Qsf::instance(); host != nullptr)
    {
        host->getMessageSystem().emitMessage(configuration);
    }
}

} // namespace

void ScenarioEffects_Varek::SetTransform(varek::SetTransformEffect& record, const EffectContext&)
{
    // Each id is handled on its own; missing entities and entities without a transform are
    // skipped, not refused.
    for (const std::uint64_t id : record.entityList.copyIds(*handler))
    {
        const qsf::Entity* unit = findMainMapEntity(id);
        qsf::TransformComponent* transform =
            unit != nullptr ? unit->getComponent<qsf::TransformComponent>() : nullptr;
        if (transform == nullptr)
        {
            continue;
        }
        // The source is looked up again for every unit. Once it is found, the flags choose which
        // of its position and rotation are copied, and the vector texts are not read at all.
        if (const qsf::TransformComponent* source =
                placementSource(*handler, record.copyTransformationFromUnit);
            source != nullptr)
        {
            // Copying places the first unit only.
            if (record.setPosition)
            {
                transform->setPosition(source->getPosition());
            }
            if (record.setRotation)
            {
                transform->setRotation(source->getRotation());
            }
            return;
        }
        // Both vectors are read before either is applied, so that a refused one changes nothing.
        glm::vec3 position(0.0f);
        glm::vec3 degrees(0.0f);
        bool placed = false;
        bool turned = false;
        // Either flag may be off; a vector that is not read stays null below and leaves that part
        // of the transform as it is.
        if (record.setPosition)
        {
            // The service is asked for its message only; the effect's own reading, which
            // counts every single blank, decides.
            glm::vec3 ignored(0.0f);
            readVectorText(*handler, record.position, ignored);
            // A count other than three leaves placed false and logs the count, while a readable
            // rotation is still applied. For example, "100.5 0" gives 2, and "100.5  0 70" with a
            // double blank gives 4.
            const std::size_t count = readOwnVectorText(*handler, record.position, position);
            placed = count == 3;
            if (!placed)
            {
                VELLUMRUN_LOG(
                    qsf::LOG_INFO,
                    "SetTransformEffect: cant read your Position argument. Expected 3 parameters (like "
                    "\"100.5 0 70\")  and got "
                        << count << " parameters");
            }
        }
        if (record.setRotation)
        {
            // The rotation text is read the same way, as degrees; a failed read only drops the
            // turn, not the position.
            const std::size_t count = readOwnVectorText(*handler, record.rotation, degrees);
            turned = count == 3;
            if (!turned)
            {
                VELLUMRUN_LOG(qsf::LOG_INFO,
                              "SetTransformEffect: cant read your Rotation argument. Expected 3 "
                              "parameters (like \"90.0 0 90\") and got "
                                  << count << " parameters");
            }
        }
        // Every unit is given the same numbers: the first refusal leaves them all.
        if (!placeUnlessRefused(record, *transform, placed ? &position : nullptr,
                                turned ? &degrees : nullptr))
        {
            // Returning rather than continuing ends the loop, while units handled before the
            // refused one keep their new placement. When neither vector was read, nothing is set
            // and the loop goes on.
            return;
        }
    }
}

void ScenarioEffects_Varek::SpawnPlayerVehicle(varek::SpawnPlayerVehicleEffect& record, const EffectContext&)
{
    // Nothing is made without both the engine and the game instance.
    qsf::Qsf* host = qsf::Qsf::instance();
    em5::Game* game = em5::Game::getInstance();
    if (host == nullptr || game == nullptr)
    {
        return;
    }
    // The order info is found by the hash of the resolved text, so string variables in it are
    // replaced first; an unknown name ends the run before any entity is made.
    const em5::OrderInfo* orderInfo = game->getOrderInfoManager().getOrderInfoById(
        qsf::StringHash(record.orderInfo.resolvedText(*handler)));
    if (orderInfo == nullptr)
    {
        return;
    }
    qsf::Map& map = host->getMainMap();
    // makeScriptEntity is given the record's name and a callback that creates the order info's
    // prefab on the main map; only its entity is used here.
    qsf::Entity* vehicle =
        makeScriptEntity(record.name.str(),
                         [&]
                         {
                             return em5::MapHelper(map).createObjectByLocalPrefabAssetId(
                                 qsf::StringHash(orderInfo->getPrefabAsset().getLocalAssetName()), true);
                         })
            .entity;
    if (vehicle == nullptr)
    {
        return;
    }
    // The spawn point is taken from the first id only after the vehicle exists; without it the run
    // ends before any owner, crew or placement is set.
    const qsf::Entity* spawnPoint = firstIdEntity(*handler, record.spawnpointId);
    if (spawnPoint == nullptr)
    {
        return;
    }

    // The player text may be a number or a numeric variable. A negative index, or one for which
    // the manager gives no player, falls back to player 0; for example, -1 skips the first lookup
    // and asks for player 0 directly.
    const std::int32_t playerIndex = truncateToInt32(record.player.number(*handler));
    em5::PlayerManager* players = game->getPlayerManager();
    em5::Player* owner = nullptr;
    if (players != nullptr)
    {
        owner =
            playerIndex >= 0 ? players->getPlayerByIndex(static_cast<std::uint32_t>(playerIndex)) : nullptr;
        if (owner == nullptr)
        {
            owner = players->getPlayerByIndex(0);
        }
    }
    if (owner == nullptr)
    {
        // The vehicle stays as made, as it does without a spawn point.
        VELLUMRUN_LOG(qsf::LOG_INFO, "SpawnPlayerVehicleEffect: there is neither a player "
                                         << playerIndex << " nor a player 0; the vehicle " << vehicle->getId()
                                         << " is no unit");
        return;
    }
    // The vehicle is made a unit of the owner with its order info before the spawn point's
    // placement is written.
    em5::SpawnUnitAction::setupCreatedEntityAsUnit(*vehicle, *orderInfo, *owner);

    // A transform is created when the prefab has none, so the placement can be written; a spawn
    // point without a transform leaves the vehicle where it was made.
    qsf::TransformComponent* transform = vehicle->getOrCreateComponent<qsf::TransformComponent>();
    if (const auto* spawnTransform = spawnPoint->getComponent<qsf::TransformComponent>();
        spawnTransform != nullptr)
    {
        transform->setPosition(spawnTransform->getPosition());
        transform->setRotation(spawnTransform->getRotation());
    }

    // The mini-map icon is registered for each vehicle that gets this far; the crew is spawned
    // only when the flag is set, under the same record name.
    varek::registerMiniMapIcon(*game, *vehicle, *orderInfo);
    if (record.spawnWithCrew)
    {
        varek::spawnStartCrew(*game, map, *vehicle, *orderInfo, *owner, record.name.str());
    }

    // The message carries the vehicle id, the spawn point id and the user data, read as a number
    // and truncated to an unsigned 64-bit value.
    emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_SPAWN_UNIT, vehicle->getId(),
                                          spawnPoint->getId(),
                                          truncateTo<std::uint64_t>(record.userData.number(*handler))));
    // Both an empty text and "no_list" mean no list; any other text names the list that receives
    // the vehicle id.
    if (!record.entityListOut.empty() && record.entityListOut != "no_list")
    {
        handler->AddEntityToList(record.entityListOut.text(), vehicle->getId());
    }
}

void ScenarioEffects_Varek::SpawnObject(varek::SpawnObjectEffect& record, const EffectContext&)
{
    // The asset name is resolved before the lookup; an unknown asset, like a missing engine, ends
    // the run before anything is made.
    const qsf::AssetProxy prefab(record.localAssetName.resolvedText(*handler));
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr || prefab.getAsset() == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Asset is not valid");
        return;
    }
    const MadeEntity made = makeScriptEntity(record.name.str(),
                                             [&]
                                             {
                                                 return em5::MapHelper(host->getMainMap())
                                                     .createObjectByLocalPrefabAssetId(
                                                         qsf::StringHash(prefab.getLocalAssetName()), true);
                                             });
    // A refused creation ends the run without a log line, while a null entity without a refusal is
    // logged.
    if (made.refused)
    {
        return;
    }
    qsf::Entity* entity = made.entity;
    if (entity == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Unit was not created");
        return;
    }
    // Three spellings mean no list: "empty_list", a single blank and an empty text. Any other text
    // is taken as the list name.
    if (record.addToEntityList != "empty_list" && record.addToEntityList != " " &&
        !record.addToEntityList.empty())
    {
        handler->AddEntityToList(record.addToEntityList.text(), entity->getId());
    }
    qsf::TransformComponent* transform = entity->getOrCreateComponent<qsf::TransformComponent>();

    // The source is looked up even for an empty text, but only a non-empty text with a found
    // source copies; copying skips the vector texts entirely.
    const qsf::TransformComponent* source = placementSource(*handler, record.spawnPointUnit);
    if (!record.spawnPointUnit.empty() && source != nullptr)
    {
        if (record.setPosition)
        {
            transform->setPosition(source->getPosition());
        }
        if (record.setRotation)
        {
            transform->setRotation(source->getRotation());
        }
        return;
    }
    // Both vectors are read before either is applied: a refused one leaves the new entity
    // where it was made.
    glm::vec3 position(0.0f);
    glm::vec3 degrees(0.0f);
    // Here the service's result decides, unlike SetTransform, and the && keeps a text from being
    // read when its flag is off.
    const bool placed = record.setPosition && readVectorText(*handler, record.position, position);
    if (record.setPosition && !placed)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "SetTransformEffect: cant read your Position argument.");
    }
    const bool turned = record.setRotation && readVectorText(*handler, record.rotation, degrees);
    if (record.setRotation && !turned)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "SetTransformEffect: cant read your Rotation argument.");
    }
    // The result is not needed, because nothing follows the placement.
    placeUnlessRefused(record, *transform, placed ? &position : nullptr, turned ? &degrees : nullptr);
}

void ScenarioEffects_Varek::RotateObject(varek::RotateObjectEffect& record, const EffectContext&)
{
    // The step is filled only by a successful read; a failed read ends the run before step is
    // used.
    glm::vec3 step;
    if (!readVectorText(*handler, record.rotationVector, step))
    {
        return;
    }
    // Steps that are finite can still add up to a spin that is not.
    const float spin = 5.0f * (step.x + step.y + step.z);
    // The check is made once before the walk, so a refusal turns no unit at all.
    if (!finiteOrRefused(record, {step.x, step.y, step.z, spin}))
    {
        return;
    }
    // Movable units are steered toward the turned rotation and given an angular velocity built
    // from the spin as the first angle in YXZr order, with a time of 0.1 seconds. Units with only
    // a transform are turned at once, and units with neither are skipped.
    forEachEntity(*handler, record.entityList,
                  [&step, spin](qsf::Entity& unit)
                  {
                      if (auto* movable = unit.getComponent<qsf::MovableComponent>(); movable != nullptr)
                      {
                          movable->moveToRotation(rotatedBy(movable->getRotation(), step));
                          movable->setAngularVelocity(
                              qsf::EulerAngles::eulerToQuaternion(spin, 0.0f, 0.0f, qsf::EulerAngles::YXZr),
                              qsf::Time::fromSeconds(0.1));
                      }
                      else if (auto* transform = unit.getComponent<qsf::TransformComponent>();
                               transform != nullptr)
                      {
                          transform->setRotation(rotatedBy(transform->getRotation(), step));
                      }
                  });
}

void ScenarioEffects_Varek::SetEntityPositionToPositionUnderMouse(
    varek::SetEntityPositionToPositionUnderMouseEffect& record, const EffectContext&)
{
    glm::vec3 point;
    // No engine or application means no window, so the effect logs and moves nothing.
    if (!groundPointUnderMouse(point))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO,
                      "SetEntityPositionToPositionUnderMouseEffect: there is no game window to point into");
        return;
    }
    // A non-finite hit point is refused before any unit is touched.
    if (!finiteOrRefused(record, point))
    {
        return;
    }
    forEachEntity(*handler, record.entityList,
                  [this, &record, &point](qsf::Entity& unit)
                  {
                      // Precision is resolved for each unit, and a unit moves only when it is
                      // farther than that from the point. With 2, a unit 1.5 away stays and one 3
                      // away moves; with 0, any unit not exactly on the point moves.
                      const float precision = record.precision.number(*handler);
                      // Movable units are sent toward the point, units with only a transform jump
                      // there, and units with neither are skipped.
                      if (auto* movable = unit.getComponent<qsf::MovableComponent>(); movable != nullptr)
                      {
                          if (glm::length(point - movable->getPosition()) > precision)
                          {
                              movable->moveToPosition(point);
                          }
                      }
                      else if (auto* transform = unit.getComponent<qsf::TransformComponent>();
                               transform != nullptr)
                      {
                          if (glm::length(point - transform->getPosition()) > precision)
                          {
                              transform->setPosition(point);
                          }
                      }
                  });
}

void ScenarioEffects_Varek::LinkEntityToParent(varek::LinkEntityToParentEffect& record, const EffectContext&)
{
    // Only the first id of the parent text counts; with no such entity, no child is touched.
    const qsf::Entity* parent = firstIdEntity(*handler, record.parentEntity);
    if (parent == nullptr)
    {
        return;
    }
    forEachEntity(*handler, record.childList,
                  [parent](qsf::Entity& child)
                  {
                      // A child equal to the parent is skipped, so no entity is linked to itself.
                      if (child.getId() == parent->getId())
                      {
                          return;
                      }
                      // A link component is created when missing, and its parent id and link type
                      // are then set on each child.
                      qsf::LinkComponent* link = child.getOrCreateComponent<qsf::LinkComponent>();
                      link->setParentId(parent->getId());
                      link->setParentLinkType(0);
                      if (auto* boneLink = child.getComponent<qsf::game::BoneToBoneLinkComponent>();
                          boneLink != nullptr)
                      {
                          // An existing bone-to-bone link is shut down and then started again,
                          // after the new parent has been set.
                          boneLink->shutdown();
                          boneLink->startup(true);
                      }
                  });
}

void ScenarioEffects_Varek::UnlinkFromParent(varek::UnlinkFromParentEffect& record, const EffectContext&)
{
    forEachEntity(*handler, record.entityList,
                  [](const qsf::Entity& unit)
                  {
                      // Only units that have a parent are unlinked; the rest are left alone.
                      const em5::EntityHelper helper(unit);
                      if (helper.getParentEntity() != nullptr)
                      {
                          helper.unlinkFromParent();
                      }
                  });
}

void ScenarioEffects_Varek::SetName(varek::SetNameEffect& record, const EffectContext& context)
{
    // walkEntities goes over the units named by unitName, with the record and context passed
    // along.
    walkEntities(*handler, record.unitName, record, context,
                 [this, &record](const qsf::Entity& unit)
                 {
                     auto* metadata = unit.getComponent<qsf::MetadataComponent>();
                     if (metadata == nullptr)
                     {
                         return;
                     }
                     // The name comes from the entityList field, resolved for each unit; units
                     // without metadata are skipped before it is read.
                     const std::string& name = record.entityList.resolvedText(*handler);
                     // The place of the metadata name is computed once, on the first rename, and
                     // kept in a function-local static.
                     static const std::uint64_t NAME = EntityTexts::placeOf("qsf::MetadataComponent", "Name");
                     // The rename runs inside the callback given to EntityTexts::write, together
                     // with the record name, the unit id, the place and the name's length.
                     EntityTexts::get().write(record.name.str(), unit.getId(), NAME, name.size(),
                                              [&] { metadata->setName(name); });
                 });
    // The selection-change message is emitted once after the walk, whether or not any unit was
    // renamed.
    emitMessage(qsf::MessageConfiguration(em5::Messages::EM5_CHANGE_SELECTION));
}

} // namespace script
