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
    Component* getOrCreateComponentById(std::uint32_t componentId)
    {
        return createComponentById(componentId);
    }
    bool destroyComponentById(std::uint32_t componentId);

    template <typename T> T* getComponent() const
    {
        return static_cast<T*>(getComponentById(T::COMPONENT_ID));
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

    // (id, component) in creation order.
    std::vector<std::pair<std::uint32_t, Component*>> getComponents() const;

    CAMP_RTTI()

private:
    void addComponent(std::uint32_t componentId, Component* component);

    std::uint64_t mId;
    std::vector<std::pair<std::uint32_t, std::unique_ptr<Component>>> mComponents;
};

} // namespace qsf

CAMP_TYPE_NONCOPYABLE(qsf::Prototype)
