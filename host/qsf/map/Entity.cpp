/*
 * Gives each entity a creation number unique in the process and passes its component changes on to
 * the component index of the map that lists it.
 */
#include "qsf/map/Entity.h"

#include "qsf/map/Map.h"

#include "shown/ShownEvents.h"

#include <string>

namespace qsf
{

namespace
{

std::uint64_t entitiesCreated = 0;

} // namespace

// The counter is pre-incremented from zero, so the first entity gets 1.
Entity::Entity(std::uint64_t id) : Prototype(id), mCreationNumber(++entitiesCreated) {}

void Entity::onComponentAdded(Component& component)
{
    if (mMap != nullptr)
    {
        mMap->mComponentIndex.add(*this, component);
    }
}

void Entity::onComponentRemoved(Component& component)
{
    if (mMap != nullptr)
    {
        mMap->mComponentIndex.remove(*this, component);
    }
}

void Entity::setHidden(bool hidden)
{
    // Only a real change is shown, so setting the same value again prints nothing.
    if (hidden != mHidden)
    {
        mHidden = hidden;
        host::show("ENTITY", std::to_string(getId()) + (hidden ? " hidden" : " shown"));
    }
}

} // namespace qsf
