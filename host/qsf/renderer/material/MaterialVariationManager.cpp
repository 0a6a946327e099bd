/*
 * Records material property values by entity and property id, keyed by the pair, so a later set
 * replaces the earlier value. Each set is reported as a MATERIAL line, and a lookup of a pair
 * never set returns an empty optional.
 */
#include "qsf/renderer/material/MaterialVariationManager.h"

#include "qsf/base/StringHash.h"
#include "qsf/map/Entity.h"
#include "shown/ShownEvents.h"

#include <cstdio>
#include <string>

namespace qsf
{

namespace
{
// The material properties of the host's shaders that the stand-in can name.
std::string propertyName(std::uint32_t propertyId)
{
    // Property ids are StringHash values of names; only these three are turned back into names,
    // and any other id shows as "property <id>".
    for (const char* name : {"UseUvScrolling", "UvOffsetU", "UvOffsetV"})
    {
        if (StringHash(name) == propertyId)
        {
            return name;
        }
    }
    return "property " + std::to_string(propertyId);
}
} // namespace

void MaterialVariationManager::setEntityMaterialPropertyValue(const Entity& entity, std::uint32_t propertyId,
                                                              const MaterialPropertyValue& value,
                                                              std::uint64_t)
{
    mValues.insert_or_assign({entity.getId(), propertyId}, value);
    char number[32];
    // Formatted before the kind is checked, though only a value that is not boolean uses it.
    std::snprintf(number, sizeof(number), "%g", static_cast<double>(value.getFloatValue()));
    const std::string text = value.isBoolean() ? (value.getBooleanValue() ? "true" : "false") : number;
    host::show("MATERIAL",
               "entity " + std::to_string(entity.getId()) + ": " + propertyName(propertyId) + " = " + text);
}

std::optional<MaterialPropertyValue>
MaterialVariationManager::getEntityMaterialPropertyValue(std::uint64_t entityId,
                                                         std::uint32_t propertyId) const
{
    const auto found = mValues.find({entityId, propertyId});
    return found == mValues.end() ? std::nullopt : std::optional<MaterialPropertyValue>(found->second);
}

} // namespace qsf
