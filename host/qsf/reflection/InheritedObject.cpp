/*
 * Tracks, for each property of an object's camp class, whether it overrides or inherits its value.
 * An all-properties default is combined with explicit per-id states, where an id is the StringHash
 * of the property name. Setting the default drops every explicit state, while setting one state
 * requires the id to name a property of the class. Each change is shown as an EDITOR event.
 */
#include "qsf/reflection/InheritedObject.h"

#include "qsf/base/StringHash.h"
#include "qsf/log/HostWarning.h"
#include "shown/ShownEvents.h"

#include <camp/class.hpp>
#include <camp/error.hpp>
#include <camp/property.hpp>

namespace qsf
{

void InheritedObject::setAllPropertyOverrideFlags(bool overridden)
{
    mAllOverridden = overridden;
    // Dropping the explicit states makes the new default hold for every property; earlier
    // per-property choices are forgotten.
    mStates.clear();
    host::show("EDITOR",
               describeForEditor() + ": every property " + (overridden ? "overridden" : "inherited"));
}

void InheritedObject::setPropertyOverrideState(std::uint32_t propertyId, PropertyOverrideState state)
{
    const std::string name = propertyName(propertyId);
    // An unknown id is logged and ignored, and mStates stays unchanged.
    if (name.empty())
    {
        logHostWarning("qsf::InheritedObject: " + describeForEditor() + " has no property with the id " +
                       std::to_string(propertyId));
        return;
    }
    mStates[propertyId] = state;
    host::show("EDITOR", describeForEditor() + ": property " + name + " " +
                             (state == PROPERTY_OVERRIDDEN ? "overridden" : "inherited"));
}

Object::PropertyOverrideState InheritedObject::getPropertyOverrideState(std::uint32_t propertyId) const
{
    // An explicit state wins over the default. It is checked before the name lookup, so a stored
    // id is answered without scanning the class.
    if (const auto found = mStates.find(propertyId); found != mStates.end())
    {
        return found->second;
    }
    if (propertyName(propertyId).empty())
    {
        return PROPERTY_OVERRIDE_UNKNOWN;
    }
    // Known property with no explicit state: the default decides.
    return mAllOverridden ? PROPERTY_OVERRIDDEN : PROPERTY_NOT_OVERRIDDEN;
}

std::string InheritedObject::propertyName(std::uint32_t propertyId) const
{
    // getCampClass or property access may throw camp::Error; any such error ends in an empty name,
    // the same as no match.
    try
    {
        const camp::Class& campClass = getCampClass();
        for (std::size_t index = 0; index < campClass.propertyCount(); ++index)
        {
            const std::string& name = campClass.property(index).name();
            // Linear scan where the first matching name wins; if two names hash alike, the earlier
            // property is returned.
            if (StringHash(name) == propertyId)
            {
                return name;
            }
        }
    }
    catch (const camp::Error&)
    {
    }
    return {};
}

} // namespace qsf
