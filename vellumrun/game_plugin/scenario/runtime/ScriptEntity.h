#pragma once

#include "scenario/runtime/UpdateBudget.h"

#include "qsf/map/Entity.h"

#include <concepts>
#include <string_view>
#include <utility>

namespace script
{

// What makeScriptEntity did.
struct MadeEntity
{
    // Null when nothing was made.
    qsf::Entity* entity = nullptr;
    // A limit refused the entity: `make` did not run, and the effect stops making.
    bool refused = false;
};

// The one way the scripts make an entity: `make` (which makes it and returns it, or null) runs only
// when both the update's entities and the entities the scripts hold in the current share allow one
// more, and what it made is held for that share until it goes. Whatever the effect changes for the
// entity goes into `make`, so that a refused entity leaves nothing half done.
template <std::invocable Make> MadeEntity makeScriptEntity(std::string_view effect, Make&& make)
{
    UpdateBudget& budget = UpdateBudget::get();
    if (!budget.takeEntity(effect))
    {
        return {nullptr, true};
    }
    qsf::Entity* entity = std::forward<Make>(make)();
    if (entity != nullptr)
    {
        budget.madeEntity(entity->getId());
    }
    return {entity, false};
}

// An entity made for a scripted event from what real play reported (a diver's find): held by the
// scripts as one they made, but never refused, since a limit never drops what real play sends.
inline qsf::Entity* keepPlayMadeEntity(qsf::Entity* entity)
{
    if (entity != nullptr)
    {
        UpdateBudget::get().madeEntity(entity->getId());
    }
    return entity;
}

} // namespace script
