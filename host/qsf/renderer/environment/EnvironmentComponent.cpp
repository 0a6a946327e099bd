/*
 * Stores the two fog start distances and reports each set as an ENVIRONMENT line, such as "ground
 * fog starts at 120".
 */
#include "qsf/renderer/environment/EnvironmentComponent.h"

#include "shown/ShownEvents.h"

#include <cstdio>
#include <string>

namespace qsf
{

namespace
{
void showFog(const char* which, float distance)
{
    char text[64];
    // %g drops trailing zeros, so 120.0 prints as 120.
    std::snprintf(text, sizeof(text), "%s fog starts at %g", which, static_cast<double>(distance));
    host::show("ENVIRONMENT", text);
}
} // namespace

void EnvironmentComponent::setGroundFogStart(float distance)
{
    mGroundFogStart = distance;
    showFog("ground", distance);
}

void EnvironmentComponent::setAtmosphereFogStart(float distance)
{
    mAtmosphereFogStart = distance;
    showFog("atmosphere", distance);
}

} // namespace qsf
