/*
 * Keeps a prototype's components in creation order and manages their life: creating them through
 * reflection or directly, destroying them, starting them and telling them of property changes.
 * Every addition or removal raises the change counter and calls the matching hook. The walks that
 * call into components go over a copied list and check that each entry is still present. That way
 * a component that creates or destroys others during startup or a notification cannot break the
 * walk. Component::startup and shutdown track a running flag, so repeating either call does
 * nothing.
 */
#include "qsf/map/Prototype.h"

#include "qsf/component/Component.h"
#include "qsf/component/ComponentClasses.h"
#include "qsf/log/HostWarning.h"

#include <camp/args.hpp>
#include <camp/class.hpp>
#include <camp/userobject.hpp>

#include <algorithm>
#include <string>

namespace qsf
{

Prototype::Prototype(std::uint64_t id) : mId(id) {}

// Components go newest first, so a component may still reach the ones made before it.
Prototype::~Prototype()
{
    while (!mComponents.empty())
    {
        // shutdown does nothing for a component that never started.
        mComponents.back().second->shutdown();
        mComponents.pop_back();
    }
}

Component* Prototype::getComponentById(std::uint32_t componentId) const
{
    for (const auto& [id, component] : mComponents)
    {
        if (id == componentId)
        {
            return component.get();
        }
    }
    return nullptr;
}

Component* Prototype::createComponentById(std::uint32_t componentId)
{
    // Ids stay unique in the list: creating the same id again answers the first component.
    if (Component* existing = getComponentById(componentId); existing != nullptr)
    {
        return existing;
    }
    const camp::Class* campClass = findClassByComponentId(componentId);
    if (campClass == nullptr)
    {
        return nullptr;
    }
    // The prototype is the constructor's only argument; a class without such a constructor yields
    // nothing.
    camp::UserObject created = campClass->construct(camp::Args(camp::UserObject(*this)));
    if (created == camp::UserObject::nothing)
    {
        return nullptr;
    }
    Component* component = created.get<Component*>();
    // The list takes ownership of the new object here.
    addComponent(componentId, component);
    return component;
}

bool Prototype::destroyComponentById(std::uint32_t componentId)
{
    const auto found = std::find_if(mComponents.begin(), mComponents.end(),
                                    [componentId](const auto& entry) { return entry.first == componentId; });
    if (found == mComponents.end())
    {
        return false;
    }
    // Taken out first: shutting down may look at the prototype's other components.
    std::unique_ptr<Component> component = std::move(found->second);
    // The entry is erased before the hook and shutdown run, so neither finds the component in the
    // list. The local pointer keeps it alive and deletes it on return.
    mComponents.erase(found);
    ++mComponentChangeCounter;
    onComponentRemoved(*component);
    component->shutdown();
    return true;
}

Component* Prototype::getOrCreateComponentById(std::uint32_t componentId, bool startup)
{
    // Checked before creating, because createComponentById also answers an existing component and
    // only a new one should be started here.
    const bool existed = getComponentById(componentId) != nullptr;
    Component* component = createComponentById(componentId);
    if (component == nullptr)
    {
        logHostWarning("qsf::Prototype: no component class is declared for the id " +
                       std::to_string(componentId));
        return nullptr;
    }
    if (startup && !existed)
    {
        component->startup();
    }
    return component;
}

void Prototype::startupComponents()
{
    // The walk uses a copy because startup may add or destroy components. The check skips an entry
    // destroyed in the meantime, and components added during the walk are not started by it.
    for (const auto& [id, component] : getComponents())
    {
        if (getComponentById(id) == component)
        {
            component->startup();
        }
    }
}

void Prototype::notifyPropertyChange(const Component& changed, std::uint32_t propertyId)
{
    for (const auto& [id, component] : getComponents())
    {
        // Same guarded walk as startupComponents, so a listener may change the component list
        // while being told.
        if (getComponentById(id) == component && component->implementsOnComponentPropertyChange())
        {
            component->onComponentPropertyChange(changed, propertyId);
        }
    }
}

std::vector<std::pair<std::uint32_t, Component*>> Prototype::getComponents() const
{
    std::vector<std::pair<std::uint32_t, Component*>> components;
    components.reserve(mComponents.size());
    for (const auto& [id, component] : mComponents)
    {
        components.emplace_back(id, component.get());
    }
    return components;
}

void Prototype::addComponent(std::uint32_t componentId, Component* component)
{
    // Takes ownership of the raw pointer; both callers pass a component they have just made.
    mComponents.emplace_back(componentId, std::unique_ptr<Component>(component));
    ++mComponentChangeCounter;
    onComponentAdded(*component);
}

bool Component::startup()
{
    if (!mRunning)
    {
        // A failed onStartup leaves the component stopped, so a later startup tries again.
        mRunning = onStartup();
    }
    return mRunning;
}

void Component::shutdown()
{
    if (mRunning)
    {
        // Cleared before onShutdown, so a shutdown reached again from inside onShutdown does
        // nothing.
        mRunning = false;
        onShutdown();
    }
}

} // namespace qsf
