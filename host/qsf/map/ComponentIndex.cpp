/*
 * Keeps, for each dynamic component class, the set of entities holding one, ordered by creation
 * number. Entity reports each added and removed component. entitiesWith tests every class through
 * one sample component and merges the sets that match.
 */
#include "qsf/map/ComponentIndex.h"

#include "qsf/component/Component.h"
#include "qsf/map/Entity.h"

#include <algorithm>
#include <typeinfo>

namespace qsf
{

namespace
{

// Through a reference: typeid of a dereferenced smart pointer evaluates the call.
std::type_index classOf(const Component& component)
{
    return std::type_index(typeid(component));
}

// Used by remove, which runs after the component has left the entity's list, to check whether
// another component of the same class is still there.
bool hasComponentOfClass(const Entity& entity, std::type_index type)
{
    const auto& components = entity.getComponentList();
    return std::any_of(components.begin(), components.end(),
                       [type](const auto& entry) { return classOf(*entry.second) == type; });
}

} // namespace

bool ComponentIndex::ByCreation::operator()(const Entity* left, const Entity* right) const
{
    return left->getCreationNumber() < right->getCreationNumber();
}

void ComponentIndex::add(Entity& entity, const Component& component)
{
    mByClass[classOf(component)].insert(&entity);
}

void ComponentIndex::remove(Entity& entity, const Component& component)
{
    const std::type_index type = classOf(component);
    const auto found = mByClass.find(type);
    // An entity may hold two components of one class under two ids.
    if (found == mByClass.end() || hasComponentOfClass(entity, type))
    {
        return;
    }
    found->second.erase(&entity);
    if (found->second.empty())
    {
        // Dropping empty sets keeps every listed set non-empty, which sampleOf relies on when it
        // takes the first entity.
        mByClass.erase(found);
    }
}

void ComponentIndex::removeEntity(Entity& entity)
{
    for (const auto& [id, component] : entity.getComponentList())
    {
        const auto found = mByClass.find(classOf(*component));
        // A second component of an already handled class finds the entity already erased, or the
        // set already gone, and is skipped.
        if (found != mByClass.end() && found->second.erase(&entity) != 0 && found->second.empty())
        {
            mByClass.erase(found);
        }
    }
}

const Component* ComponentIndex::sampleOf(std::type_index type, const Entities& entities)
{
    for (const auto& [id, component] : (*entities.begin())->getComponentList())
    {
        if (classOf(*component) == type)
        {
            return component.get();
        }
    }
    return nullptr;
}

std::vector<Entity*> ComponentIndex::merged(const std::vector<const Entities*>& found)
{
    std::vector<Entity*> entities;
    for (const Entities* ofClass : found)
    {
        entities.insert(entities.end(), ofClass->begin(), ofClass->end());
    }
    // One class's set is already sorted and unique. Several sets can share entities, so the merge
    // is sorted by creation number and duplicates are dropped: [1,3] and [3,5] give [1,3,5].
    if (found.size() > 1)
    {
        std::sort(entities.begin(), entities.end(), ByCreation());
        entities.erase(std::unique(entities.begin(), entities.end()), entities.end());
    }
    return entities;
}

} // namespace qsf
