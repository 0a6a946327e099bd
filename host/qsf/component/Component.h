#pragma once

#include "qsf/map/Prototype.h"
#include "qsf/reflection/InheritedObject.h"

#include <camp/camptype.hpp>

#include <cstdint>
#include <string>

namespace camp
{
class Class;
}

namespace qsf
{

class Component : public InheritedObject
{
public:
    explicit Component(Prototype* prototype) : mPrototype(prototype) {}
    // Tells the host, so that nothing of it keeps pointing here (Qsf::onComponentDestroyed).
    ~Component() override;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Prototype* getPrototype() const { return mPrototype; }
    std::uint64_t getEntityId() const { return mPrototype->getId(); }

    // Reflected as "Active" on every component; a change is passed to onActiveChanged.
    bool isActive() const { return mActive; }
    void setActive(bool active)
    {
        if (active != mActive)
        {
            mActive = active;
            onActiveChanged(active);
        }
    }

    // Runs onStartup once; the prototype runs onShutdown before the component goes.
    bool startup();
    void shutdown();
    bool isRunning() const { return mRunning; }

    // Components that answer true hear of every property change that a component of
    // their prototype announces (Prototype::notifyPropertyChange).
    virtual bool implementsOnComponentPropertyChange() const { return false; }
    virtual void onComponentPropertyChange(const Component& component, std::uint32_t propertyId)
    {
        (void)component;
        (void)propertyId;
    }

    // The component's reflected class; throws camp::ClassNotFound for a class camp does not know.
    const camp::Class& getCampClass() const override;
    // Its name, or the type id for a class camp does not know.
    std::string campClassName() const;
    // Sets reflected properties from a text of name="value" pairs separated by blanks
    // (values unescaped); false when the text is malformed or a property refuses its value.
    bool setPropertyValuesByString(const std::string& values);

    CAMP_RTTI()

protected:
    virtual bool onStartup() { return true; }
    std::string describeForEditor() const override;
    virtual void onShutdown() {}
    virtual void onActiveChanged(bool) {}

private:
    Prototype* mPrototype;
    bool mActive = true;
    bool mRunning = false;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Component)
