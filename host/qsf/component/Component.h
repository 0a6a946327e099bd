#pragma once

#include "qsf/map/Prototype.h"

#include <camp/camptype.hpp>

#include <string>

namespace camp
{
class Class;
}

namespace qsf
{

class Component
{
public:
    explicit Component(Prototype* prototype) : mPrototype(prototype) {}
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Prototype* getPrototype() const { return mPrototype; }

    // Reflected as "Active" on every component.
    bool isActive() const { return mActive; }
    void setActive(bool active) { mActive = active; }

    // The component's reflected class; throws camp::ClassNotFound for a class camp does not know.
    const camp::Class& getCampClass() const;
    // Its name, or the type id for a class camp does not know.
    std::string campClassName() const;
    // Sets reflected properties from a text of name="value" pairs separated by blanks
    // (values unescaped); false when the text is malformed or a property refuses its value.
    bool setPropertyValuesByString(const std::string& values);

    // The host starts a component when its map starts in a game and shuts it down before
    // the map goes; false from onStartup means the component did not start.
    virtual bool onStartup() { return true; }
    virtual void onShutdown() {}

    CAMP_RTTI()

private:
    Prototype* mPrototype;
    bool mActive = true;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Component)
