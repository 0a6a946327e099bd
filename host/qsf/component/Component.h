#pragma once

#include "qsf/map/Prototype.h"

#include <camp/camptype.hpp>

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

    // The host starts a component when its map starts in a game and shuts it down before
    // the map goes; false from onStartup means the component did not start.
    virtual bool onStartup() { return true; }
    virtual void onShutdown() {}

    CAMP_RTTI()

private:
    Prototype* mPrototype;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Component)
