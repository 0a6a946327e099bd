#include "qsf/map/Prototype.h"

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"

#include <camp/args.hpp>
#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/userobject.hpp>

#include <algorithm>

namespace qsf
{

Prototype::Prototype(std::uint64_t id) : mId(id) {}

// Components go newest first, so a component may still reach the ones made before it.
Prototype::~Prototype()
{
    while (!mComponents.empty())
    {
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
    if (Component* existing = getComponentById(componentId); existing != nullptr)
    {
        return existing;
    }
    for (std::size_t index = 0; index < camp::classCount(); ++index)
    {
        const camp::Class& campClass = camp::classByIndex(index);
        if (StringHash(campClass.name()).getHash() != componentId)
        {
            continue;
        }
        camp::UserObject created = campClass.construct(camp::Args(camp::UserObject(*this)));
        if (created == camp::UserObject::nothing)
        {
            return nullptr;
        }
        Component* component = created.get<Component*>();
        addComponent(componentId, component);
        return component;
    }
    return nullptr;
}

bool Prototype::destroyComponentById(std::uint32_t componentId)
{
    const auto found = std::find_if(mComponents.begin(), mComponents.end(),
                                    [componentId](const auto& entry) { return entry.first == componentId; });
    if (found == mComponents.end())
    {
        return false;
    }
    mComponents.erase(found);
    return true;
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
    mComponents.emplace_back(componentId, std::unique_ptr<Component>(component));
}

} // namespace qsf
