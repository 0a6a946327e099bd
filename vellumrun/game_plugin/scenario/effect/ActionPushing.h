#pragma once

#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/InsertionMode.h"
#include "qsf/map/Entity.h"

#include <cstdint>
#include <memory>

namespace script
{

// Puts a new action of type T, made by the host from T's action id, into the entity's
// plan; the caller initialises it. Null, with nothing inserted, when the host cannot
// make that action.
template <typename T>
T* pushActionById(qsf::ActionComponent& actions, std::uint32_t priority, std::uint32_t insertionMode)
{
    std::unique_ptr<qsf::Action> created = actions.createActionById(T::ACTION_ID);
    T* action = dynamic_cast<T*>(created.get());
    if (action == nullptr)
    {
        return nullptr;
    }
    actions.insertAction(std::move(created), priority,
                         static_cast<qsf::action::InsertionMode>(insertionMode));
    return action;
}

// The same on the entity's action component, made when missing.
template <typename T>
T* pushActionById(qsf::Entity& entity, std::uint32_t priority, std::uint32_t insertionMode)
{
    return pushActionById<T>(*entity.getOrCreateComponent<qsf::ActionComponent>(), priority, insertionMode);
}

} // namespace script
