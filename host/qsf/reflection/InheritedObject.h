#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace camp
{
class Class;
}

namespace qsf
{

class Object
{
public:
    // Whether a property of an object made from a prefab keeps its own value.
    enum PropertyOverrideState : std::uint8_t
    {
        PROPERTY_NOT_OVERRIDDEN = 0,
        PROPERTY_OVERRIDE_UNKNOWN = 1,
        PROPERTY_OVERRIDDEN = 2
    };

    virtual ~Object() = default;
};

// An object whose reflected properties an editor can mark as overridden, so they keep
// their own values when the prefab changes. Only properties of the object's reflected
// class carry a state; a change is shown as an [EDITOR] line.
class InheritedObject : public Object
{
public:
    // Marks (or unmarks) every property of the class.
    void setAllPropertyOverrideFlags(bool overridden);
    // A property id the class does not have is logged as a warning and keeps no state.
    void setPropertyOverrideState(std::uint32_t propertyId, PropertyOverrideState state);
    PropertyOverrideState getPropertyOverrideState(std::uint32_t propertyId) const;

    // Throws camp's ClassNotFound for a class camp does not know.
    virtual const camp::Class& getCampClass() const = 0;

protected:
    // How the editor names the object: "entity 12 qsf::MetadataComponent".
    virtual std::string describeForEditor() const = 0;

private:
    // The name of the class's property of that id; empty when it has none.
    std::string propertyName(std::uint32_t propertyId) const;

    bool mAllOverridden = false;
    std::map<std::uint32_t, PropertyOverrideState> mStates;
};

} // namespace qsf
