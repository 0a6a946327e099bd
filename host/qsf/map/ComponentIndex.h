#pragma once

#include <cstddef>
#include <set>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace qsf
{

class Component;
class Entity;

// A map's entities by the classes of their components, each class's in creation order, kept as
// components come and go: what looks at the components of one kind each frame walks only the
// entities that have one, however many inert entities the map holds.
class ComponentIndex
{
public:
    // The entity has the component now, or has just lost it (it is no longer among its components).
    void add(Entity& entity, const Component& component);
    void remove(Entity& entity, const Component& component);
    void removeEntity(Entity& entity);
    void clear() { mByClass.clear(); }

    // In creation order, each once: the entities with a component for which `matches` (given one
    // component of each class the map has) answers true.
    template <typename Matches> std::vector<Entity*> entitiesWith(Matches matches) const
    {
        std::vector<const Entities*> found;
        for (const auto& [type, entities] : mByClass)
        {
            if (const Component* sample = sampleOf(type, entities); sample != nullptr && matches(*sample))
            {
                found.push_back(&entities);
            }
        }
        return merged(found);
    }

private:
    struct ByCreation
    {
        bool operator()(const Entity* left, const Entity* right) const;
    };
    using Entities = std::set<Entity*, ByCreation>;

    // A component of that class: one of the first entity's, which has one while it is listed.
    static const Component* sampleOf(std::type_index type, const Entities& entities);
    static std::vector<Entity*> merged(const std::vector<const Entities*>& found);

    std::unordered_map<std::type_index, Entities> mByClass;
};

} // namespace qsf
