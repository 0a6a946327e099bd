/*
 * Creates the component's OGRE movable object at startup and destroys it at shutdown, naming it
 * after the prototype's id. The movable object forwards its render queue group to OGRE and records
 * each change as a RENDER line.
 */
#include "qsf/renderer/particles/ParticlesComponent.h"

#include "shown/ShownEvents.h"

#include <string>

namespace qsf
{

const Ogre::String& ParticlesMovableObject::getMovableType() const
{
    static const Ogre::String type("ParticleSystem");
    return type;
}

void ParticlesMovableObject::setRenderQueueGroup(Ogre::uint8 queueId)
{
    Ogre::MovableObject::setRenderQueueGroup(queueId);
    host::show("RENDER", getName() + ": render queue " + std::to_string(queueId));
}

ParticlesComponent::ParticlesComponent(Prototype* prototype) : Component(prototype) {}

ParticlesComponent::~ParticlesComponent() = default;

bool ParticlesComponent::onStartup()
{
    setOgreMovableObjectCreated(true);
    return true;
}

void ParticlesComponent::onShutdown()
{
    setOgreMovableObjectCreated(false);
}

void ParticlesComponent::setOgreMovableObjectCreated(bool created)
{
    // This works the same however often it is called: false drops any object, and true creates one
    // only while none exists, so a repeated startup keeps the object it already has.
    if (!created)
    {
        mMovableObject.reset();
    }
    else if (mMovableObject == nullptr)
    {
        // Without a prototype, the object is named after entity 0.
        const std::uint64_t id = getPrototype() != nullptr ? getPrototype()->getId() : 0;
        mMovableObject =
            std::make_unique<ParticlesMovableObject>("particles of entity " + std::to_string(id));
    }
}

} // namespace qsf
