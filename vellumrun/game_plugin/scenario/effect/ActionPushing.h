#pragma once

#include "scenario/effect/EffectHelpers.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/runtime/TextTables.h"

#include "qsf/logic/ActionComponent.h"
#include "qsf/logic/InsertionMode.h"
#include "qsf/map/Entity.h"

#include <cstdint>
#include <memory>
#include <utility>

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

// The insertion mode a text names, after string-variable replacement; unknown texts
// append to the back.
inline std::uint32_t insertionModeOf(ScenarioHandler& handler, const Parameter& insertionMode)
{
    return parseActionInsertionMode(handler.ReplaceStringVariable(insertionMode.text()));
}

// For each id of the text whose entity already has an action plan; an effect that takes text per
// entity walks them as a ListWalkOf (ListWalk.h).
template <typename Walk, typename Visit>
void forEachPlan(ScenarioHandler& handler, const Parameter& entities, const Walk& walk, Visit&& visit)
{
    walkEntities(handler, entities, walk,
                 [&visit](qsf::Entity& entity)
                 {
                     if (auto* actions = entity.getComponent<qsf::ActionComponent>(); actions != nullptr)
                     {
                         visit(entity, *actions);
                     }
                 });
}
template <typename Visit> void forEachPlan(ScenarioHandler& handler, const Parameter& entities, Visit&& visit)
{
    forEachPlan(handler, entities, WholeList{}, std::forward<Visit>(visit));
}

} // namespace script
