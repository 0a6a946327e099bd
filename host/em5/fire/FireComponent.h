#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <cstdint>

namespace qsf
{
class Entity;
}

namespace em5
{

class FreeplayEvent;

// What burns of an entity. The burning and burnable states are the entity's unit flags, so
// that em5::EntityHelper and this component always agree; the component adds the event
// that a fire belongs to. A fire that starts or goes out is shown as a "[FIRE]" line.
class FireComponent : public qsf::Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = qsf::StringHash("em5::FireComponent");

    using qsf::Component::Component;

    // Reflected as "Burnable".
    bool isBurnable() const;
    void setBurnable(bool burnable);
    bool isBurning() const;

    // Nothing when the entity burns already.
    void startFire(FreeplayEvent* freeplayEvent);
    void stopFire();

    // The event the fire belongs to while it is current; null otherwise.
    FreeplayEvent* getFreeplayEvent() const;

    // Starts or puts out a fire on any entity, making its fire component when missing.
    static void startFire(qsf::Entity& entity, FreeplayEvent* freeplayEvent);
    static void stopFire(qsf::Entity& entity);

    CAMP_RTTI()

private:
    qsf::Entity* getOwner() const;

    // By id: the event may end while the fire burns on.
    std::uint32_t mFreeplayEventId = 0;
};

} // namespace em5

CAMP_TYPE_NONCOPYABLE(em5::FireComponent)
