#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace em5
{

enum class MiniMapIconType : std::uint32_t
{
    UNDEFINED = 0,
    UNIT_VEHICLE = 1,
    UNIT_PERSON = 2,
    UNIT_HELICOPTER = 3,
    UNIT_BOAT = 4
};

// Which entities the minimap shows, and with which icon.
class MiniMapIconRegistrationLogic
{
public:
    struct Registration
    {
        std::uint64_t entityId;
        MiniMapIconType iconType;
        bool showOnlyWhenFar;
    };

    // The icon of a commandable unit by the string hash of its order info's icon type
    // name (the enumerator's name, "UNIT_VEHICLE"); UNDEFINED for any other hash.
    static MiniMapIconType translateCommandableMiniMapIconType(std::uint32_t iconTypeHash);

    void registerIcon(std::uint64_t entityId, MiniMapIconType iconType, bool showOnlyWhenFar)
    {
        mRegistrations.push_back(Registration{entityId, iconType, showOnlyWhenFar});
    }

    // In registration order.
    const std::vector<Registration>& getRegistrations() const { return mRegistrations; }

private:
    std::vector<Registration> mRegistrations;
};

} // namespace em5
