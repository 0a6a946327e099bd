#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{

// The map's weather and fog, on its core entity. Fog starts at a distance from the camera.
class EnvironmentComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::EnvironmentComponent");

    using Component::Component;

    float getGroundFogStart() const { return mGroundFogStart; }
    void setGroundFogStart(float distance);
    float getAtmosphereFogStart() const { return mAtmosphereFogStart; }
    void setAtmosphereFogStart(float distance);

    CAMP_RTTI()

private:
    float mGroundFogStart = 0.0f;
    float mAtmosphereFogStart = 0.0f;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::EnvironmentComponent)
