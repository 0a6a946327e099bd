#pragma once

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <OgreAxisAlignedBox.h>
#include <OgreMovableObject.h>

#include <cstdint>
#include <memory>

namespace qsf
{

// The OGRE object a particle system renders through. No render system draws it here;
// it is a real OGRE movable object, so what the render queue makes of it is OGRE's.
class ParticlesMovableObject : public Ogre::MovableObject
{
public:
    explicit ParticlesMovableObject(const Ogre::String& name) : Ogre::MovableObject(name) {}

    const Ogre::String& getMovableType() const override;
    const Ogre::AxisAlignedBox& getBoundingBox() const override { return Ogre::AxisAlignedBox::BOX_NULL; }
    Ogre::Real getBoundingRadius() const override { return 0.0f; }
    void _updateRenderQueue(Ogre::RenderQueue*) override {}
    void visitRenderables(Ogre::Renderable::Visitor*, bool) override {}
    // Shown: the queue decides whether and how a player sees the particles.
    void setRenderQueueGroup(Ogre::uint8 queueId) override;
};

// Particles (smoke, sparks, water) shown at the entity.
class ParticlesComponent : public Component
{
public:
    static constexpr std::uint32_t COMPONENT_ID = StringHash("qsf::ParticlesComponent");

    explicit ParticlesComponent(Prototype* prototype);
    ~ParticlesComponent() override;

    // Null until the particles were loaded: when the component starts, as the game loads them,
    // or by setOgreMovableObjectCreated; gone again when it shuts down.
    Ogre::MovableObject* getOgreMovableObject() const { return mMovableObject.get(); }
    void setOgreMovableObjectCreated(bool created);

    CAMP_RTTI()

protected:
    bool onStartup() override;
    void onShutdown() override;

private:
    std::unique_ptr<ParticlesMovableObject> mMovableObject;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::ParticlesComponent)
