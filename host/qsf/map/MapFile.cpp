#include "qsf/map/MapFile.h"

#include "em5/game/EntityHelper.h"
#include "em5/game/Game.h"
#include "qsf/asset/Asset.h"
#include "qsf/asset/AssetProxy.h"
#include "qsf/asset/LocalAssetNameField.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/component/ComponentClasses.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapBoundaries.h"
#include "qsf/map/MapSkeleton.h"
#include "qsf/reflection/PropertyValueError.h"
#include "shown/QuietScope.h"

#include "json/JsonKinds.h"
#include "json/KnownKeys.h"

#include <boost/property_tree/json_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <camp/arrayproperty.hpp>
#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/error.hpp>
#include <camp/userobject.hpp>

#include <charconv>
#include <cstdint>
#include <functional>
#include <string_view>

namespace qsf::mapfile
{

namespace
{

using boost::property_tree::ptree;
using vellumrun::json::checkKeysOnce;
using vellumrun::json::checkKnownKeys;
using vellumrun::json::JsonKind;
using vellumrun::json::JsonKinds;
using vellumrun::json::kindName;
using vellumrun::json::shownValue;

// The child of that name, looked up without path splitting so names may hold dots.
const ptree* child(const ptree& tree, const std::string& name)
{
    const auto found = tree.find(name);
    return found != tree.not_found() ? &found->second : nullptr;
}

// Empty when `node` is an object whose members content names (component classes, order infos,
// layers, ...), each once; else what it is not.
std::string checkNamedMembers(const ptree& node, const JsonKinds& kinds)
{
    if (kinds.of(node) != JsonKind::OBJECT)
    {
        return "must be an object whose members are named";
    }
    return checkKeysOnce(node);
}

bool readTree(const std::filesystem::path& file, ptree& tree, JsonKinds& kinds, std::string& error)
{
    try
    {
        vellumrun::json::readJsonFile(file.string(), tree, kinds);
        return true;
    }
    catch (const boost::property_tree::json_parser_error& exception)
    {
        error = "map " + file.string() + " cannot be read: " + exception.what();
        return false;
    }
}

bool parseId(const std::string& text, std::uint64_t& id)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, id);
    return !text.empty() && result.ec == std::errc() && result.ptr == end;
}

// What an array property takes, for messages: "a list of texts", "a list of numbers".
std::string expectedList(const camp::ArrayProperty& array)
{
    switch (array.elementType())
    {
    case camp::stringType:
        return "a list of texts";
    case camp::intType:
    case camp::realType:
        return "a list of numbers";
    default:
        return "a list";
    }
}

// Whether a list item is of the kind the array's elements are: a text for texts; a number or
// its text otherwise (never null, which reads as the text "null").
bool fitsElement(const camp::ArrayProperty& array, const ptree& item, JsonKind kind)
{
    if (!item.empty() || kind == JsonKind::LIST || kind == JsonKind::OBJECT || kind == JsonKind::NULL_VALUE)
    {
        return false;
    }
    return array.elementType() != camp::stringType || kind == JsonKind::TEXT;
}

// A JSON array fills an array property, its items in order.
void setArrayProperty(const camp::UserObject& object, const std::string& propertyName, const ptree& items,
                      const JsonKinds& kinds)
{
    const camp::Property& property = object.getClass().property(propertyName);
    if (property.type() != camp::arrayType)
    {
        throw PropertyValueError("a list is given for a property that is not an array");
    }
    const auto& array = static_cast<const camp::ArrayProperty&>(property);
    if (!array.dynamic())
    {
        throw PropertyValueError("the array has a fixed size");
    }
    std::size_t position = 0;
    for (const auto& item : items)
    {
        ++position;
        if (!fitsElement(array, item.second, kinds.of(item.second)))
        {
            throw PropertyValueError("it takes " + expectedList(array) + ", and item " +
                                     std::to_string(position) + " is not one");
        }
    }
    array.resize(object, items.size());
    std::size_t index = 0;
    for (const auto& item : items)
    {
        array.set(object, index++, camp::Value(item.second.data()));
    }
}

// A value that is not a list sets a property that is not an array; an object sets none, as its
// members would be passed over.
void setSingleProperty(const camp::UserObject& object, const std::string& propertyName, const ptree& value,
                       JsonKind kind)
{
    if (const camp::Property& property = object.getClass().property(propertyName);
        property.type() == camp::arrayType)
    {
        throw PropertyValueError("it takes " +
                                 expectedList(static_cast<const camp::ArrayProperty&>(property)));
    }
    if (kind == JsonKind::OBJECT)
    {
        throw PropertyValueError("it takes one value");
    }
    object.set(propertyName, camp::Value(value.data()));
}

// Entity keys besides its components: "Hidden", "Burning" and "CivilPerson", true or false.
bool readEntityFlags(const ptree& description, Entity& entity, const JsonKinds& kinds,
                     const std::string& where, std::string& error)
{
    for (const char* key : {"Hidden", "Burning", "CivilPerson"})
    {
        const ptree* node = child(description, key);
        if (node == nullptr)
        {
            continue;
        }
        if (node->data() != "true" && node->data() != "false")
        {
            error =
                where + " has a \"" + key + "\" that is neither true nor false: " + shownValue(*node, kinds);
            return false;
        }
        const bool set = node->data() == "true";
        if (std::string_view(key) == "Hidden")
        {
            entity.setHidden(set);
        }
        else
        {
            em5::EntityHelper::setUnitFlag(
                entity, std::string_view(key) == "Burning" ? em5::UNIT_BURNING : em5::UNIT_CIVIL_PERSON, set);
        }
    }
    return true;
}

bool setProperties(Component& component, const std::string& className, const ptree& properties,
                   const JsonKinds& kinds, std::string& error)
{
    // Anything else would set nothing, or read a list's items as properties without a name.
    if (const JsonKind kind = kinds.of(properties); kind != JsonKind::OBJECT)
    {
        error = className + " must be an object of property values, not " + kindName(kind);
        return false;
    }
    if (std::string twice = checkKeysOnce(properties); !twice.empty())
    {
        error = className + " " + twice;
        return false;
    }
    for (const auto& [propertyName, value] : properties)
    {
        const JsonKind kind = kinds.of(value);
        // Read as a text, null would set the text "null".
        if (kind == JsonKind::NULL_VALUE)
        {
            error = "property " + propertyName + " of " + className + " cannot be set to null";
            return false;
        }
        try
        {
            const camp::UserObject object(component);
            if (kind == JsonKind::LIST)
            {
                setArrayProperty(object, propertyName, value, kinds);
            }
            else
            {
                setSingleProperty(object, propertyName, value, kind);
            }
        }
        catch (const camp::Error& exception)
        {
            const std::string given = kind == JsonKind::LIST     ? std::string("the list given")
                                      : kind == JsonKind::OBJECT ? std::string("the object given")
                                                                 : "\"" + value.data() + "\"";
            error = "property " + propertyName + " of " + className + " cannot be set to " + given + ": " +
                    exception.what();
            return false;
        }
    }
    return true;
}

// How messages name an entity: by its "Id" as written, or by its place in "Entities" when it has
// none or one that shows nothing (a list, an object, an empty text).
std::string entityName(const ptree* idNode, std::size_t position, const JsonKinds& kinds)
{
    const std::string place = "entity number " + std::to_string(position + 1) + " in \"Entities\"";
    if (idNode == nullptr)
    {
        return place + " (no \"Id\")";
    }
    const JsonKind kind = kinds.of(*idNode);
    if (kind == JsonKind::LIST || kind == JsonKind::OBJECT || idNode->data().empty())
    {
        return place;
    }
    return "entity " + idNode->data();
}

// Bone names are texts; the rest of a skeleton is loadSkeleton's to check.
bool checkBoneNames(const ptree& bones, const JsonKinds& kinds, const std::string& where, std::string& error)
{
    if (kinds.of(bones) != JsonKind::LIST)
    {
        return true;
    }
    std::size_t position = 0;
    for (const auto& [key, bone] : bones)
    {
        ++position;
        if (const ptree* name = child(bone, "Name");
            name != nullptr && (!name->empty() || kinds.of(*name) != JsonKind::TEXT))
        {
            error = where + ", bone " + std::to_string(position) + " has a \"Name\" that is not a text";
            return false;
        }
    }
    return true;
}

bool loadEntity(const ptree& description, std::size_t position, Map& map, const JsonKinds& kinds,
                std::string& error)
{
    const ptree* idNode = child(description, "Id");
    const std::string where = entityName(idNode, position, kinds);
    if (kinds.of(description) != JsonKind::OBJECT)
    {
        error = where + " is not an object";
        return false;
    }
    if (const std::string unknown =
            checkKnownKeys(description, {"Id", "Components", "Hidden", "Burning", "CivilPerson", "Skeleton"});
        !unknown.empty())
    {
        error = where + " " + unknown;
        return false;
    }
    Entity* entity = nullptr;
    if (idNode != nullptr)
    {
        std::uint64_t id = 0;
        if (!parseId(idNode->data(), id))
        {
            error = where + " has an id that is not a number: " + shownValue(*idNode, kinds);
            return false;
        }
        entity = map.createEntityWithId(id);
        if (entity == nullptr)
        {
            error = where + " has an id that is taken or invalid: " + idNode->data();
            return false;
        }
    }
    else
    {
        entity = &map.createEntity();
    }
    entity->createComponent<MetadataComponent>();
    if (!readEntityFlags(description, *entity, kinds, where, error))
    {
        return false;
    }
    if (const ptree* skeleton = child(description, "Skeleton");
        skeleton != nullptr &&
        (!checkBoneNames(*skeleton, kinds, where, error) || !loadSkeleton(*skeleton, *entity, where, error)))
    {
        return false;
    }

    const ptree* components = child(description, "Components");
    if (components == nullptr)
    {
        return true;
    }
    // A list's items would read as classes without a name.
    if (const std::string problem = checkNamedMembers(*components, kinds); !problem.empty())
    {
        error = where + ", \"Components\" " + problem;
        return false;
    }
    for (const auto& [className, properties] : *components)
    {
        const std::string undeclared = checkComponentClassName(className);
        Component* component =
            undeclared.empty() ? entity->createComponentById(StringHash(className)) : nullptr;
        if (component == nullptr)
        {
            error = where + " " +
                    (undeclared.empty()
                         ? "names a component class that cannot be made for an entity: " + className
                         : undeclared);
            return false;
        }
        if (!setProperties(*component, className, properties, kinds, error))
        {
            error = where + ": " + error;
            return false;
        }
    }
    return true;
}

bool parseCount(const std::string& text, int& count)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, count);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && count >= 0;
}

// The fields of an order info, with or without a game: known keys, each once, of their kinds.
bool checkOrderInfo(const std::string& name, const ptree& description, const JsonKinds& kinds,
                    std::string& error)
{
    const std::string where = "order info " + name;
    if (kinds.of(description) != JsonKind::OBJECT)
    {
        error = where + " is not an object";
        return false;
    }
    if (const std::string unknown =
            checkKnownKeys(description, {"Prefab", "MiniMapIconType", "StartPersonnel", "MaxAvailable"});
        !unknown.empty())
    {
        error = where + " " + unknown;
        return false;
    }
    for (const char* key : {"Prefab", "MiniMapIconType"})
    {
        if (const ptree* node = child(description, key); node != nullptr && kinds.of(*node) != JsonKind::TEXT)
        {
            error = where + " has a \"" + key + "\" that is not a text";
            return false;
        }
    }
    if (const ptree* personnel = child(description, "StartPersonnel"); personnel != nullptr)
    {
        if (const std::string problem = checkNamedMembers(*personnel, kinds); !problem.empty())
        {
            error = where + ", \"StartPersonnel\" " + problem;
            return false;
        }
    }
    return true;
}

// "OrderInfos": { "RTW": { "Prefab": "...", "MiniMapIconType": "UNIT_VEHICLE",
//                          "StartPersonnel": { "Paramedic": 2 }, "MaxAvailable": 3 } }
// The unit pool of the local player gets MaxAvailable. Without a game they are ignored (but still
// checked); a map only checked checks them as it would play them and gives the game nothing.
bool loadOrderInfos(const ptree& orderInfos, const JsonKinds& kinds, bool apply, std::string& error)
{
    em5::Game* game = em5::Game::getInstance();
    for (const auto& [name, description] : orderInfos)
    {
        if (!checkOrderInfo(name, description, kinds, error))
        {
            return false;
        }
        if (game == nullptr)
        {
            continue;
        }
        em5::OrderInfo* orderInfo = apply ? &game->getOrderInfoManager().addOrderInfo(name) : nullptr;
        if (const ptree* prefab = child(description, "Prefab"); prefab != nullptr && orderInfo != nullptr)
        {
            orderInfo->setPrefabAsset(AssetProxy(prefab->data()));
        }
        if (const ptree* icon = child(description, "MiniMapIconType");
            icon != nullptr && orderInfo != nullptr)
        {
            orderInfo->setMiniMapIconType(icon->data());
        }
        int count = 0;
        if (const ptree* personnel = child(description, "StartPersonnel"); personnel != nullptr)
        {
            for (const auto& [person, number] : *personnel)
            {
                if (!parseCount(number.data(), count))
                {
                    error = "order info " + name +
                            " has a start personnel count that is not a number: " + shownValue(number, kinds);
                    return false;
                }
                if (orderInfo != nullptr)
                {
                    orderInfo->setStartPersonnel(person, static_cast<std::uint32_t>(count));
                }
            }
        }
        const ptree* maximum = child(description, "MaxAvailable");
        em5::PlayerManager* players = game->getPlayerManager();
        if (maximum != nullptr && players != nullptr && players->getLocalPlayer() != nullptr)
        {
            if (!parseCount(maximum->data(), count))
            {
                error = "order info " + name +
                        " has a MaxAvailable that is not a number: " + shownValue(*maximum, kinds);
                return false;
            }
            if (apply)
            {
                players->getLocalPlayer()->getUnitPool().setNumberMaxAvailable(name, count);
            }
        }
    }
    return true;
}

} // namespace

std::optional<std::string> readLocalAssetName(const std::filesystem::path& file, std::string& error)
{
    ptree tree;
    JsonKinds kinds;
    if (!readTree(file, tree, kinds, error))
    {
        return std::nullopt;
    }
    return readLocalAssetNameField(tree, kinds, "map " + file.string(), error);
}

// "Layers": { "Night lights": [31, 32] }: named layers and the ids of their entities.
bool loadLayers(const ptree& layers, Map& map, const JsonKinds& kinds, std::string& error)
{
    for (const auto& [name, ids] : layers)
    {
        if (kinds.of(ids) != JsonKind::LIST)
        {
            error = "layer \"" + name + "\" must list ids of entities of the map that are in no other layer";
            return false;
        }
        Layer& layer = map.getLayerManager().getOrCreateLayer(name);
        for (const auto& [key, id] : ids)
        {
            std::uint64_t entityId = 0;
            if (!key.empty() || !id.empty() || !parseId(id.data(), entityId) ||
                map.getEntityById(entityId) == nullptr ||
                map.getLayerManager().findLayerOfEntity(entityId) != nullptr)
            {
                error =
                    "layer \"" + name + "\" must list ids of entities of the map that are in no other layer";
                return false;
            }
            layer.addEntityId(entityId);
        }
    }
    return true;
}

namespace
{

// How a map file's content goes into a map: played, or only checked in a map of its own, where
// the game gets none of it and no component starts.
enum class Use
{
    PLAY,
    CHECK
};

bool fill(const std::filesystem::path& file, const ptree& tree, const JsonKinds& kinds, Map& map, Use use,
          std::string& error)
{
    map.clear();
    map.setGlobalAssetId(Asset::UNINITIALIZED_GLOBAL_ASSET_ID);
    if (const std::string unknown =
            checkKnownKeys(tree, {"LocalAssetName", "Entities", "OrderInfos", "Boundaries", "Layers"});
        !unknown.empty())
    {
        error = "map " + file.string() + " " + unknown;
        return false;
    }
    for (const char* byName : {"OrderInfos", "Layers"})
    {
        const ptree* node = child(tree, byName);
        if (const std::string problem = node != nullptr ? checkNamedMembers(*node, kinds) : "";
            !problem.empty())
        {
            error = "map " + file.string() + ", \"" + byName + "\" " + problem;
            return false;
        }
    }
    if (const ptree* orderInfos = child(tree, "OrderInfos");
        orderInfos != nullptr && !loadOrderInfos(*orderInfos, kinds, use == Use::PLAY, error))
    {
        error = "map " + file.string() + ", " + error;
        return false;
    }
    if (!loadBoundaries(tree, map.getGeometry(), error))
    {
        error = "map " + file.string() + ", " + error;
        return false;
    }
    const ptree* entities = child(tree, "Entities");
    if (entities == nullptr)
    {
        return true;
    }
    // A number or text there would read as a map without entities.
    if (kinds.of(*entities) != JsonKind::LIST)
    {
        error = "map " + file.string() + ", \"Entities\" must be a list";
        return false;
    }
    std::size_t position = 0;
    for (const auto& entry : *entities)
    {
        if (!loadEntity(entry.second, position++, map, kinds, error))
        {
            error = "map " + file.string() + ", " + error;
            map.clear();
            return false;
        }
    }
    if (const ptree* layers = child(tree, "Layers");
        layers != nullptr && !loadLayers(*layers, map, kinds, error))
    {
        error = "map " + file.string() + ", " + error;
        map.clear();
        return false;
    }
    // Once every entity exists, as a component's start-up may look at others.
    if (use == Use::PLAY)
    {
        for (Entity* entity : map.getEntities())
        {
            entity->startupComponents();
        }
    }
    return true;
}

} // namespace

bool load(const std::filesystem::path& file, Map& map, std::string& error)
{
    ptree tree;
    JsonKinds kinds;
    if (!readTree(file, tree, kinds, error))
    {
        map.clear();
        map.setGlobalAssetId(Asset::UNINITIALIZED_GLOBAL_ASSET_ID);
        return false;
    }
    return fill(file, tree, kinds, map, Use::PLAY, error);
}

const Asset* findMapAsset(const std::string& localAssetName)
{
    // The asset of the name's hash may be a prefab's or an animation's.
    const Asset* asset = AssetProxy(localAssetName).getAsset();
    return asset != nullptr && asset->getType() == AssetType::MAP ? asset : nullptr;
}

namespace
{
const Asset* findMapAssetOrSay(const std::string& localAssetName, std::string& error)
{
    const Asset* asset = findMapAsset(localAssetName);
    if (asset == nullptr)
    {
        error = "no mounted mod has the map " + localAssetName;
    }
    return asset;
}
} // namespace

bool loadAsset(const std::string& localAssetName, Map& map, std::string& error)
{
    const Asset* asset = findMapAssetOrSay(localAssetName, error);
    if (asset == nullptr)
    {
        return false;
    }
    if (!load(asset->getFilePath(), map, error))
    {
        return false;
    }
    map.setGlobalAssetId(asset->getGlobalAssetId());
    return true;
}

bool loadAssetAfterCheck(const std::string& localAssetName, Map& map,
                         const std::function<void()>& beforeLoading, std::string& error)
{
    const Asset* asset = findMapAssetOrSay(localAssetName, error);
    if (asset == nullptr)
    {
        return false;
    }
    // Read once; what the check does, the load does again and says then.
    const std::filesystem::path file = asset->getFilePath();
    const std::uint64_t globalAssetId = asset->getGlobalAssetId();
    ptree tree;
    JsonKinds kinds;
    if (!readTree(file, tree, kinds, error))
    {
        return false;
    }
    {
        const host::QuietScope quiet;
        Map checked;
        const bool fits = fill(file, tree, kinds, checked, Use::CHECK, error);
        checked.clear();
        if (!fits)
        {
            return false;
        }
    }
    beforeLoading();
    if (!fill(file, tree, kinds, map, Use::PLAY, error))
    {
        return false;
    }
    map.setGlobalAssetId(globalAssetId);
    return true;
}

} // namespace qsf::mapfile
