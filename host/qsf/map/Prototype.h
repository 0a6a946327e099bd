#pragma once

#include <camp/camptype.hpp>
// Where CAMP_RTTI's type lookup is defined; every file that makes a prototype, an
// entity or a component needs it.
#include <camp/classget.hpp>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace qsf
{

class Component;

// Something that carries components: a prototype in an asset, or an entity on a map.
// It owns its components; each has an id, the string hash of its class name.
class Prototype
{
public:
    static constexpr std::uint64_t UNINITIALIZED_ID = ~std::uint64_t(0);

    explicit Prototype(std::uint64_t id);
    virtual ~Prototype();
    Prototype(const Prototype&) = delete;
    Prototype& operator=(const Prototype&) = delete;

    std::uint64_t getId() const { return mId; }

    // Null when the prototype has no component with this id.
    Component* getComponentById(std::uint32_t componentId) const;
    // Creates the component through its reflected class (a class whose name hashes to
    // the id and that has a constructor taking the prototype). Answers an existing one
    // of that id; null when no such class is declared.
    Component* createComponentById(std::uint32_t componentId);
    // As createComponentById; a new component is started when `startup` is set. Logs a
    // warning when no class is declared for the id.
    Component* getOrCreateComponentById(std::uint32_t componentId, bool startup);
    // Shuts the component down first when it runs.
    bool destroyComponentById(std::uint32_t componentId);
    // Starts every component not yet running, in creation order: what setting up an
    // entity of a map or a prefab does.
    void startupComponents();
    // Tells the components that listen that a property of `changed` has a new value.
    void notifyPropertyChange(const Component& changed, std::uint32_t propertyId);

    // The component of T's id, or else the first one whose class derives from T (a door
    // of a class of its own is still a door).
    template <typename T> T* getComponent() const
    {
        if (Component* exact = getComponentById(T::COMPONENT_ID); exact != nullptr)
        {
            return static_cast<T*>(exact);
        }
        for (const auto& entry : mComponents)
        {
            if (T* derived = dynamic_cast<T*>(entry.second.get()); derived != nullptr)
            {
                return derived;
            }
        }
        return nullptr;
    }

    template <typename T> T* createComponent()
    {
        if (T* existing = getComponent<T>(); existing != nullptr)
        {
            return existing;
        }
        T* component = new T(this);
        addComponent(T::COMPONENT_ID, component);
        return component;
    }

    template <typename T> T* getOrCreateComponent() { return createComponent<T>(); }

    using ComponentList = std::vector<std::pair<std::uint32_t, std::unique_ptr<Component>>>;
    // (id, component) in creation order.
    std::vector<std::pair<std::uint32_t, Component*>> getComponents() const;
    // The same, without a copy, for a walk that changes no component.
    const ComponentList& getComponentList() const { return mComponents; }
    // Grows with every component made or destroyed: who keeps something made from the
    // components can tell when to look at them again.
    std::uint64_t getComponentChangeCounter() const { return mComponentChangeCounter; }

    CAMP_RTTI()

protected:
    // A component has been added, or taken out and not yet shut down or destroyed. Not called as
    // the prototype itself goes.
    virtual void onComponentAdded(Component& component) { (void)component; }
    virtual void onComponentRemoved(Component& component) { (void)component; }

private:
    void addComponent(std::uint32_t componentId, Component* component);

    std::uint64_t mId;
    ComponentList mComponents;
    std::uint64_t mComponentChangeCounter = 0;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Prototype)
