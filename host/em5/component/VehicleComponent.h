#pragma once

#include "em5/component/DamageComponent.h"
#include "qsf/base/StringHash.h"

#include <cstdint>

namespace em5
{

// A vehicle: whether a tow truck may take it and whether its siren sounds. Maps set them
// through the properties "CanBeTowed" and "SirenEnabled".
class VehicleComponent : public DamageComponent
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::VehicleComponent");

    using DamageComponent::DamageComponent;

    bool getCanBeTowed() const { return mCanBeTowed; }
    void setCanBeTowed(bool canBeTowed) { mCanBeTowed = canBeTowed; }

    bool isSirenEnabled() const { return mSirenEnabled; }
    // A change is heard: shown as "[SOUND] siren on on entity <id>" (or off).
    void setSirenEnabled(bool enabled);

    CAMP_RTTI()

private:
    bool mCanBeTowed = false;
    bool mSirenEnabled = false;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::VehicleComponent)
