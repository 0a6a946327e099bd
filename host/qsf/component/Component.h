#pragma once

#include "qsf/map/Prototype.h"

#include <camp/camptype.hpp>

#include <cstdint>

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
    std::uint64_t getEntityId() const { return mPrototype->getId(); }

    bool isActive() const { return mActive; }
    void setActive(bool active) { mActive = active; }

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

    CAMP_RTTI()

protected:
    virtual bool onStartup() { return true; }
    virtual void onShutdown() {}

private:
    Prototype* mPrototype;
    bool mActive = true;
    bool mRunning = false;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Component)
