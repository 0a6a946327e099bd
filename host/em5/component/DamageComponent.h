#pragma once

#include "qsf/component/Component.h"

#include <cstdint>

namespace em5
{

// What buildings and vehicles share: how damaged they are and their explosion. Both are
// shown, as "[DAMAGE]" and "[EXPLOSION]" lines.
class DamageComponent : public qsf::Component
{
public:
    enum DamageState : std::uint32_t
    {
        DAMAGESTATE_INTACT = 0,
        DAMAGESTATE_DAMAGED = 1,
        DAMAGESTATE_DESTROYED = 2
    };

    using qsf::Component::Component;

    DamageState getDamageState() const { return mDamageState; }
    void setDamageState(DamageState state);
    void showExplosionFireParticles() const;

private:
    DamageState mDamageState = DAMAGESTATE_INTACT;
};

} // namespace em5
