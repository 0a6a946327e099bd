/*
 * Turns the string hash of a commandable unit's icon type name into the minimap icon enum.
 */
#include "em5/map/MiniMapIconRegistrationLogic.h"

#include "qsf/base/StringHash.h"

namespace em5
{

MiniMapIconType MiniMapIconRegistrationLogic::translateCommandableMiniMapIconType(std::uint32_t iconTypeHash)
{
    switch (iconTypeHash)
    {
    // Each case label is a hash computed at compile time, so two names that hashed alike would
    // fail to compile as duplicate labels.
    case qsf::StringHash("UNIT_VEHICLE"):
        return MiniMapIconType::UNIT_VEHICLE;
    case qsf::StringHash("UNIT_PERSON"):
        return MiniMapIconType::UNIT_PERSON;
    case qsf::StringHash("UNIT_HELICOPTER"):
        return MiniMapIconType::UNIT_HELICOPTER;
    case qsf::StringHash("UNIT_BOAT"):
        return MiniMapIconType::UNIT_BOAT;
    default:
        return MiniMapIconType::UNDEFINED;
    }
}

} // namespace em5
