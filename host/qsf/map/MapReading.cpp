#include "qsf/map/MapReading.h"

#include "qsf/Qsf.h"
#include "qsf/asset/PrefabManager.h"
#include "qsf/base/StringHash.h"
#include "qsf/component/ComponentClasses.h"
#include "qsf/log/HostWarning.h"
#include "qsf/map/Entity.h"
#include "qsf/map/MapBoundaries.h"
#include "qsf/map/MapSkeleton.h"
#include "qsf/reflection/PropertyValueError.h"
#include "qsf/reflection/PropertyValueText.h"
#include "qsf/renderer/animation/CodeSkeleton.h"

#include "json/JsonDocument.h"

#include <camp/arrayproperty.hpp>
#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/error.hpp>

#include <algorithm>
#include <charconv>
#include <limits>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace qsf::mapfile
{

namespace
{

using vellumrun::json::checkKeysOnce;
using vellumrun::json::checkKnownKeys;
using vellumrun::json::childCount;
using vellumrun::json::JsonDocument;
using vellumrun::json::JsonKind;
using vellumrun::json::JsonValue;
using vellumrun::json::kindName;
using vellumrun::json::member;
using vellumrun::json::nameOf;
using vellumrun::json::textOf;

// Empty when `node` is an object whose members content names (component classes, order infos,
// layers, ...), each once; else what it is not.
std::string checkNamedMembers(const JsonValue& node, const JsonDocument& kinds)
{
    if (kinds.kindOf(node) != JsonKind::OBJECT)
    {
        return "must be an object whose members are named";
    }
    return checkKeysOnce(node);
}

bool parseId(const std::string& text, std::uint64_t& id)
{
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, id);
    return !text.empty() && result.ec == std::errc() && result.ptr == end &&
           id != Prototype::UNINITIALIZED_ID;
}

// The ids a start on the map gives, as a map that has had no entity numbers them: an entity
// without "Id" gets the lowest id from 1 that no entity before it has. Each id is kept with the
// entity that took it, by its place in "Entities", for a later entity that gives the same "Id".
class FreshIds
{
public:
    struct Taker
    {
        std::size_t position = 0;
        bool idGiven = false;
    };

    // Null when `id` is free, and it is the entity's now; else the entity that took it before.
    const Taker* take(std::uint64_t id, Taker taker)
    {
        const auto [found, taken] = mTakers.try_emplace(id, taker);
        if (!taken)
        {
            return &found->second;
        }
        while (mTakers.contains(mNextUnused))
        {
            ++mNextUnused;
        }
        return nullptr;
    }
    std::uint64_t takeNext(std::size_t position)
    {
        const std::uint64_t id = mNextUnused;
        take(id, {position, false});
        return id;
    }
    bool contains(std::uint64_t id) const { return mTakers.contains(id); }

private:
    std::unordered_map<std::uint64_t, Taker> mTakers;
    std::uint64_t mNextUnused = 1;
};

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
bool fitsElement(const camp::ArrayProperty& array, const JsonValue& item, JsonKind kind)
{
    if (childCount(item) != 0 || kind == JsonKind::LIST || kind == JsonKind::OBJECT ||
        kind == JsonKind::NULL_VALUE)
    {
        return false;
    }
    return array.elementType() != camp::stringType || kind == JsonKind::TEXT;
}

// A JSON array fills an array property, its items in order.
void readArraySetting(const camp::Property& property, const JsonValue& items, const JsonDocument& kinds,
                      PropertySetting& setting)
{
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
    for (const JsonValue& item : items.GetArray())
    {
        ++position;
        if (!fitsElement(array, item, kinds.kindOf(item)))
        {
            throw PropertyValueError("it takes " + expectedList(array) + ", and item " +
                                     std::to_string(position) + " is not one");
        }
    }
    setting.isList = true;
    setting.items.reserve(items.Size());
    for (const JsonValue& item : items.GetArray())
    {
        setting.items.push_back(convertArrayItemText(array, textOf(item)));
    }
}

// A value that is not a list sets a property that is not an array; an object sets none, as its
// members would be passed over.
void readSingleSetting(const camp::Property& property, const JsonValue& value, JsonKind kind,
                       PropertySetting& setting)
{
    if (property.type() == camp::arrayType)
    {
        throw PropertyValueError("it takes " +
                                 expectedList(static_cast<const camp::ArrayProperty&>(property)));
    }
    if (kind == JsonKind::OBJECT)
    {
        throw PropertyValueError("it takes one value");
    }
    setting.value = convertPropertyText(property, textOf(value));
}

bool readProperties(const camp::Class& campClass, const std::string& className, const JsonValue& properties,
                    const JsonDocument& kinds, ComponentDescription& component, std::string& error)
{
    // Anything else would set nothing, or read a list's items as properties without a name.
    if (const JsonKind kind = kinds.kindOf(properties); kind != JsonKind::OBJECT)
    {
        error = className + " must be an object of property values, not " + kindName(kind);
        return false;
    }
    if (std::string twice = checkKeysOnce(properties); !twice.empty())
    {
        error = className + " " + twice;
        return false;
    }
    component.properties.reserve(properties.MemberCount());
    for (const auto& each : properties.GetObject())
    {
        const std::string propertyName(nameOf(each));
        const JsonValue& value = each.value;
        const JsonKind kind = kinds.kindOf(value);
        // Read as a text, null would set the text "null".
        if (kind == JsonKind::NULL_VALUE)
        {
            error = "property " + propertyName + " of " + className + " cannot be set to null";
            return false;
        }
        try
        {
            const camp::Property& property = campClass.property(propertyName);
            PropertySetting setting;
            setting.property = &property;
            if (kind == JsonKind::LIST)
            {
                readArraySetting(property, value, kinds, setting);
            }
            else
            {
                readSingleSetting(property, value, kind, setting);
            }
            component.properties.push_back(std::move(setting));
        }
        catch (const camp::Error& exception)
        {
            const std::string given = kind == JsonKind::LIST     ? std::string("the list given")
                                      : kind == JsonKind::OBJECT ? std::string("the object given")
                                                                 : "\"" + textOf(value) + "\"";
            error = "property " + propertyName + " of " + className + " cannot be set to " + given + ": " +
                    exception.what();
            return false;
        }
    }
    return true;
}

// The class an entity's component of that id is made of, as Prototype::createComponentById finds
// it: null when none is declared or it cannot be made for an entity.
const camp::Class* findEntityComponentClass(std::uint32_t componentId)
{
    const camp::Class* campClass = findClassByComponentId(componentId);
    return campClass != nullptr && canBeMadeForAnEntity(*campClass) ? campClass : nullptr;
}

// Entity keys besides its components: "Hidden", "Burning" and "CivilPerson", true or false.
bool readEntityFlags(const JsonValue& description, EntityDescription& entity, const JsonDocument& kinds,
                     const std::string& where, std::string& error)
{
    for (const auto& [key, flag] :
         {std::pair{"Hidden", &entity.hidden}, std::pair{"Burning", &entity.burning},
          std::pair{"CivilPerson", &entity.civilPerson}})
    {
        const JsonValue* node = member(description, key);
        if (node == nullptr)
        {
            continue;
        }
        if (textOf(*node) != "true" && textOf(*node) != "false")
        {
            error =
                where + " has a \"" + key + "\" that is neither true nor false: " + kinds.shownValue(*node);
            return false;
        }
        *flag = textOf(*node) == "true";
    }
    return true;
}

bool isId(const JsonValue& idNode, std::uint64_t& id)
{
    return childCount(idNode) == 0 && parseId(textOf(idNode), id);
}

// How messages name an entity: by its "Id" as written, or by its place in "Entities" when it has
// none or one that is not an id.
std::string entityName(const JsonValue* idNode, std::size_t position)
{
    std::uint64_t id = 0;
    if (idNode == nullptr)
    {
        return entityPlace(position) + " (no \"Id\")";
    }
    return isId(*idNode, id) ? "entity " + textOf(*idNode) : entityPlace(position);
}

// The id names both entities, so each is named by its place.
std::string idTakenBefore(std::uint64_t id, std::size_t position, const FreshIds::Taker& earlier)
{
    return entityPlace(position) + " has the id " + std::to_string(id) + ", which " +
           entityPlace(earlier.position) + " took before it" + (earlier.idGiven ? "" : ", having no \"Id\"");
}

// Bone names are texts, and so are the names of their parents; the rest of a skeleton is
// readSkeleton's to check.
bool checkBoneNames(const JsonValue& bones, const JsonDocument& kinds, const std::string& where,
                    std::string& error)
{
    if (kinds.kindOf(bones) != JsonKind::LIST)
    {
        return true;
    }
    std::size_t position = 0;
    for (const JsonValue& bone : bones.GetArray())
    {
        ++position;
        for (const char* field : {"Name", "Parent"})
        {
            if (const JsonValue* name = member(bone, field);
                name != nullptr && (childCount(*name) != 0 || kinds.kindOf(*name) != JsonKind::TEXT))
            {
                error = where + ", bone " + std::to_string(position) + " has a \"" + field +
                        "\" that is not a text";
                return false;
            }
        }
    }
    return true;
}

// Component classes by the names a map gives, each looked up once a map: the lookups walk every
// declared class.
class ComponentClassLookup
{
public:
    struct Found
    {
        std::uint32_t componentId = 0;
        const camp::Class* campClass = nullptr;
        std::string refusal;
    };

    const Found& find(const std::string& className)
    {
        const auto known = mFound.find(className);
        if (known != mFound.end())
        {
            return known->second;
        }
        Found found;
        found.componentId = StringHash(className);
        found.refusal = checkComponentClassName(className);
        if (found.refusal.empty())
        {
            found.campClass = findEntityComponentClass(found.componentId);
            if (found.campClass == nullptr)
            {
                found.refusal = "names a component class that cannot be made for an entity: " + className;
            }
        }
        return mFound.emplace(className, std::move(found)).first->second;
    }

private:
    std::unordered_map<std::string, Found> mFound;
};

bool readComponents(const JsonValue& components, const JsonDocument& kinds, const std::string& where,
                    ComponentClassLookup& classes, EntityDescription& entity, std::string& error)
{
    // A list's items would read as classes without a name.
    if (const std::string problem = checkNamedMembers(components, kinds); !problem.empty())
    {
        error = where + ", \"Components\" " + problem;
        return false;
    }
    entity.components.reserve(components.MemberCount());
    for (const auto& each : components.GetObject())
    {
        const std::string className(nameOf(each));
        const JsonValue& properties = each.value;
        const ComponentClassLookup::Found& found = classes.find(className);
        if (found.campClass == nullptr)
        {
            error = where + " " + found.refusal;
            return false;
        }
        ComponentDescription& component = entity.components.emplace_back();
        component.componentId = found.componentId;
        if (!readProperties(*found.campClass, className, properties, kinds, component, error))
        {
            error = where + ": " + error;
            return false;
        }
    }
    return true;
}

bool readEntity(const JsonValue& description, std::size_t position, FreshIds& ids,
                ComponentClassLookup& classes, const JsonDocument& kinds, EntityDescription& entity,
                std::string& error)
{
    const JsonValue* idNode = member(description, "Id");
    const std::string where = entityName(idNode, position);
    if (kinds.kindOf(description) != JsonKind::OBJECT)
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
    if (idNode != nullptr)
    {
        if (!isId(*idNode, entity.id))
        {
            error = where + " has an id that is not a whole number from 0 to " +
                    std::to_string(Prototype::UNINITIALIZED_ID - 1) + ": " + kinds.shownValue(*idNode);
            return false;
        }
        if (const FreshIds::Taker* earlier = ids.take(entity.id, {position, true}); earlier != nullptr)
        {
            error = idTakenBefore(entity.id, position, *earlier);
            return false;
        }
        entity.idGiven = true;
    }
    else
    {
        entity.id = ids.takeNext(position);
    }
    if (!readEntityFlags(description, entity, kinds, where, error))
    {
        return false;
    }
    if (const JsonValue* skeleton = member(description, "Skeleton"); skeleton != nullptr)
    {
        if (!checkBoneNames(*skeleton, kinds, where, error))
        {
            return false;
        }
        entity.skeleton = readSkeleton(*skeleton, entity.id, where, error);
        if (entity.skeleton == nullptr)
        {
            return false;
        }
    }
    const JsonValue* components = member(description, "Components");
    return components == nullptr || readComponents(*components, kinds, where, classes, entity, error);
}

// A count is read as the type that takes it: a whole number from 0 to `most`, that type's largest
// unless a lower bound is asked.
template <typename Count>
bool parseCount(const std::string& text, Count& count, Count most = std::numeric_limits<Count>::max())
{
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    if (text.empty() || result.ec != std::errc() || result.ptr != end ||
        value > static_cast<std::uint64_t>(most))
    {
        return false;
    }
    count = static_cast<Count>(value);
    return true;
}

// What parseCount refused must be.
template <typename Count> std::string countRange(Count most = std::numeric_limits<Count>::max())
{
    return "a whole number from 0 to " + std::to_string(most);
}

// The game makes an order info's units from its prefab, a crew's persons too; a name no mounted mod
// has a prefab of would make none, without a word.
bool namesMountedPrefab(const std::string& name)
{
    Qsf* host = Qsf::instance();
    return host != nullptr && host->getPrefabManager().getPrefabByLocalAssetId(StringHash(name)) != nullptr;
}

// The fields of an order info: known keys, each once, of their kinds.
bool checkOrderInfo(const std::string& name, const JsonValue& description, const JsonDocument& kinds,
                    std::string& error)
{
    const std::string where = "order info " + name;
    if (kinds.kindOf(description) != JsonKind::OBJECT)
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
        if (const JsonValue* node = member(description, key);
            node != nullptr && kinds.kindOf(*node) != JsonKind::TEXT)
        {
            error = where + " has a \"" + key + "\" that is not a text";
            return false;
        }
    }
    if (const JsonValue* personnel = member(description, "StartPersonnel"); personnel != nullptr)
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
// Read whole in every mode, so a map that one mode refuses no mode plays; building decides what
// applies (without a game, nothing of them).
bool readOrderInfos(const JsonValue& orderInfos, const JsonDocument& kinds, MapDescription& map,
                    std::string& error)
{
    for (const auto& each : orderInfos.GetObject())
    {
        const std::string name(nameOf(each));
        const JsonValue& description = each.value;
        if (!checkOrderInfo(name, description, kinds, error))
        {
            return false;
        }
        const std::string where = "order info " + name;
        OrderInfoDescription& orderInfo = map.orderInfos.emplace_back();
        orderInfo.name = name;
        if (const JsonValue* prefab = member(description, "Prefab"); prefab != nullptr)
        {
            if (!namesMountedPrefab(textOf(*prefab)))
            {
                error = where + " has a \"Prefab\" that names no prefab of a mounted mod: " +
                        kinds.shownValue(*prefab);
                return false;
            }
            orderInfo.prefab = textOf(*prefab);
        }
        if (const JsonValue* icon = member(description, "MiniMapIconType"); icon != nullptr)
        {
            orderInfo.miniMapIconType = textOf(*icon);
        }
        if (const JsonValue* personnel = member(description, "StartPersonnel"); personnel != nullptr)
        {
            // Every entry is walked for every vehicle a crew is made for, persons or none.
            if (personnel->MemberCount() > MAX_CREW_SIZE)
            {
                error = where + " has " + std::to_string(personnel->MemberCount()) +
                        " start personnel entries, more than the " + std::to_string(MAX_CREW_SIZE) +
                        " persons a whole crew may have";
                return false;
            }
            std::uint64_t crew = 0;
            for (const auto& entry : personnel->GetObject())
            {
                const std::string person(nameOf(entry));
                const JsonValue& number = entry.value;
                std::uint32_t count = 0;
                if (!parseCount(textOf(number), count, MAX_CREW_SIZE))
                {
                    error = where + " has a start personnel count for " + person + " that is not " +
                            countRange(MAX_CREW_SIZE) + ": " + kinds.shownValue(number);
                    return false;
                }
                orderInfo.startPersonnel.emplace_back(person, count);
                crew += count;
            }
            if (crew > MAX_CREW_SIZE)
            {
                error = where + " has start personnel counts that add up to " + std::to_string(crew) +
                        ", not " + countRange(MAX_CREW_SIZE);
                return false;
            }
        }
        if (const JsonValue* maximum = member(description, "MaxAvailable"); maximum != nullptr)
        {
            int count = 0;
            if (!parseCount(textOf(*maximum), count))
            {
                error = where + " has a \"MaxAvailable\" that is not " + countRange<int>() + ": " +
                        kinds.shownValue(*maximum);
                return false;
            }
            orderInfo.maxAvailable = count;
        }
    }
    return true;
}

// Only a person with an action plan is sent into its vehicle.
constexpr const char* ACTION_COMPONENT = "qsf::ActionComponent";

bool prefabHasComponent(const std::string& prefabName, std::string_view className)
{
    Qsf* host = Qsf::instance();
    const Prefab* prefab =
        host != nullptr ? host->getPrefabManager().getPrefabByLocalAssetId(StringHash(prefabName)) : nullptr;
    return prefab != nullptr &&
           std::find(prefab->componentClassNames.begin(), prefab->componentClassNames.end(), className) !=
               prefab->componentClassNames.end();
}

// The game passes over a crew entry it cannot make a person of without a word, and makes persons
// without an action plan that never get in, so the author hears of both here. A warning, not a refusal:
// nothing is lost by playing such a map, an order info without a prefab is still one a script may register
// existing entities as, and such maps played before.
void warnOfCrewsNeverMade(const std::string& file, const MapDescription& map)
{
    std::unordered_map<std::string_view, const OrderInfoDescription*> byName;
    for (const OrderInfoDescription& orderInfo : map.orderInfos)
    {
        byName.emplace(orderInfo.name, &orderInfo);
    }
    for (const OrderInfoDescription& orderInfo : map.orderInfos)
    {
        for (const auto& [person, count] : orderInfo.startPersonnel)
        {
            if (count == 0)
            {
                continue;
            }
            const std::string where =
                "map " + file + ", order info " + orderInfo.name + ": its start personnel " + person;
            const auto found = byName.find(person);
            const char* problem = found == byName.end()    ? " is no order info of the map"
                                  : !found->second->prefab ? " has an order info without \"Prefab\""
                                                           : nullptr;
            if (problem != nullptr)
            {
                logHostWarning(where + problem + ", so its crew gets no " + person);
            }
            else if (!prefabHasComponent(*found->second->prefab, ACTION_COMPONENT))
            {
                logHostWarning(where + " has the prefab " + *found->second->prefab + ", which has no " +
                               ACTION_COMPONENT + ", so each " + person +
                               " stays where it is made and never gets in");
            }
        }
    }
}

// "Layers": { "Night lights": [31, 32] }: named layers and the ids of their entities.
bool readLayers(const JsonValue& layers, const FreshIds& ids, const JsonDocument& kinds, MapDescription& map,
                std::string& error)
{
    std::unordered_set<std::uint64_t> layered;
    for (const auto& each : layers.GetObject())
    {
        const std::string name(nameOf(each));
        const JsonValue& members = each.value;
        const std::string refusal =
            "layer \"" + name + "\" must list ids of entities of the map that are in no other layer";
        if (kinds.kindOf(members) != JsonKind::LIST)
        {
            error = refusal;
            return false;
        }
        auto& [layerName, entityIds] = map.layers.emplace_back(name, std::vector<std::uint64_t>());
        for (const JsonValue& id : members.GetArray())
        {
            std::uint64_t entityId = 0;
            if (childCount(id) != 0 || !parseId(textOf(id), entityId) || !ids.contains(entityId) ||
                !layered.insert(entityId).second)
            {
                error = refusal;
                return false;
            }
            entityIds.push_back(entityId);
        }
    }
    return true;
}

} // namespace

std::string entityPlace(std::size_t position)
{
    return "entity number " + std::to_string(position + 1) + " in \"Entities\"";
}

bool readMapDescription(const std::string& file, const JsonDocument& kinds, MapDescription& map,
                        std::string& error)
{
    map = MapDescription();
    const JsonValue& tree = kinds.root();
    if (const std::string unknown =
            checkKnownKeys(tree, {"LocalAssetName", "Entities", "OrderInfos", "Boundaries", "Layers"});
        !unknown.empty())
    {
        error = "map " + file + " " + unknown;
        return false;
    }
    // A mod's map has its name checked when the mod is mounted.
    const JsonValue* localAssetName = member(tree, "LocalAssetName");
    map.name = localAssetName != nullptr && kinds.kindOf(*localAssetName) == JsonKind::TEXT &&
                       localAssetName->GetStringLength() != 0
                   ? textOf(*localAssetName)
                   : file;
    for (const char* byName : {"OrderInfos", "Layers"})
    {
        const JsonValue* node = member(tree, byName);
        if (const std::string problem = node != nullptr ? checkNamedMembers(*node, kinds) : "";
            !problem.empty())
        {
            error = "map " + file + ", \"" + byName + "\" " + problem;
            return false;
        }
    }
    if (const JsonValue* orderInfos = member(tree, "OrderInfos");
        orderInfos != nullptr && !readOrderInfos(*orderInfos, kinds, map, error))
    {
        error = "map " + file + ", " + error;
        return false;
    }
    if (!readBoundaries(tree, map.boundaries, error))
    {
        error = "map " + file + ", " + error;
        return false;
    }
    FreshIds ids;
    ComponentClassLookup classes;
    if (const JsonValue* entities = member(tree, "Entities"); entities != nullptr)
    {
        // A number or text there would read as a map without entities.
        if (kinds.kindOf(*entities) != JsonKind::LIST)
        {
            error = "map " + file + ", \"Entities\" must be a list";
            return false;
        }
        map.entities.reserve(entities->Size());
        std::size_t position = 0;
        for (const JsonValue& entry : entities->GetArray())
        {
            if (!readEntity(entry, position++, ids, classes, kinds, map.entities.emplace_back(), error))
            {
                error = "map " + file + ", " + error;
                return false;
            }
        }
    }
    if (const JsonValue* layers = member(tree, "Layers");
        layers != nullptr && !readLayers(*layers, ids, kinds, map, error))
    {
        error = "map " + file + ", " + error;
        return false;
    }
    warnOfCrewsNeverMade(file, map);
    return true;
}

} // namespace qsf::mapfile
