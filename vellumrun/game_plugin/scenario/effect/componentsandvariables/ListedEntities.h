#pragma once

#include "scenario/effect/ListWalk.h"
#include "scenario/runtime/MainMapEntity.h"
#include "scenario/runtime/Parameter.h"
#include "scenario/runtime/ReflectedProperty.h"
#include "scenario/runtime/ScenarioHandler.h"

#include <camp/error.hpp>
#include <camp/userobject.hpp>

#include <cstdint>
#include <utility>
#include <vector>

namespace script::componentsandvariables
{

// Calls visit(entity, component or null) for every listed id whose entity is on the
// main map, in list order; ids without an entity are skipped silently. The ids are a
// copy, so a visit may change entity lists. A visit returning false ends the walk.
// The first form walks ids the caller took.
// An effect that takes text per entity walks its list as a ListWalkOf (ListWalk.h), so that a limit
// that stops it midway has it go on from there.
template <typename Walk, typename Visit>
void forEachListedComponent(const std::vector<std::uint64_t>& ids, const Parameter& componentName,
                            const Walk& walk, Visit&& visit)
{
    walkIds(walk, ids,
            [&](std::uint64_t id)
            {
                qsf::Entity* entity = findMainMapEntity(id);
                return entity == nullptr ||
                       visit(*entity, reflection::findComponent(*entity, componentName.text()));
            });
}

template <typename Visit>
void forEachListedComponent(const std::vector<std::uint64_t>& ids, const Parameter& componentName,
                            Visit&& visit)
{
    forEachListedComponent(ids, componentName, WholeList{}, std::forward<Visit>(visit));
}

template <typename Walk, typename Visit>
void forEachListedComponent(ScenarioHandler& handler, const Parameter& list, const Parameter& componentName,
                            const Walk& walk, Visit&& visit)
{
    forEachListedComponent(list.copyIds(handler, firstEntryOf(walk)), componentName, walk,
                           std::forward<Visit>(visit));
}

template <typename Visit>
void forEachListedComponent(ScenarioHandler& handler, const Parameter& list, const Parameter& componentName,
                            Visit&& visit)
{
    forEachListedComponent(list.copyIds(handler), componentName, WholeList{}, std::forward<Visit>(visit));
}

// camp's failures for one entity are that entity's alone: the walk goes on. Any other
// failure (memory running out) is the game's, and goes on to the host's handler.
template <typename Action> void ignoringReflectionErrors(Action&& action)
{
    try
    {
        action();
    }
    catch (const camp::Error&)
    {
    }
}

// For the effects that skip entities without the component silently and drop camp's
// failures: visit(component, object) with a reflection object made on the component.
template <typename Walk, typename Visit>
void forEachReflectedComponent(const std::vector<std::uint64_t>& ids, const Parameter& componentName,
                               const Walk& walk, Visit&& visit)
{
    forEachListedComponent(ids, componentName, walk,
                           [&](qsf::Entity&, qsf::Component* component)
                           {
                               if (component != nullptr)
                               {
                                   ignoringReflectionErrors(
                                       [&] { visit(*component, camp::UserObject(*component)); });
                               }
                               return true;
                           });
}

template <typename Visit>
void forEachReflectedComponent(const std::vector<std::uint64_t>& ids, const Parameter& componentName,
                               Visit&& visit)
{
    forEachReflectedComponent(ids, componentName, WholeList{}, std::forward<Visit>(visit));
}

template <typename Walk, typename Visit>
void forEachReflectedComponent(ScenarioHandler& handler, const Parameter& list,
                               const Parameter& componentName, const Walk& walk, Visit&& visit)
{
    forEachReflectedComponent(list.copyIds(handler, firstEntryOf(walk)), componentName, walk,
                              std::forward<Visit>(visit));
}

template <typename Visit>
void forEachReflectedComponent(ScenarioHandler& handler, const Parameter& list,
                               const Parameter& componentName, Visit&& visit)
{
    forEachReflectedComponent(list.copyIds(handler), componentName, WholeList{}, std::forward<Visit>(visit));
}

} // namespace script::componentsandvariables
