#pragma once

#include "scenario/effect/EffectSet.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/MainMapEntity.h"
#include "scenario/runtime/Parameter.h"
#include "scenario/runtime/UpdateBudget.h"

#include "qsf/map/Entity.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace script
{

// Where a walk stood when it began, to tell what stopped it.
struct ListWalkStart
{
    bool stopped;
    bool runsLeft;
};

// Ends a walk at entry `at` that a limit stopped: from `at` when a refusal stopped that entry, from
// the next one when the entries spent the update's runs.
[[gnu::cold, gnu::noinline]] void stopListWalk(const Effect& record, const ListWalkStart& start,
                                               std::size_t at, std::size_t count);

// Calls visit(at) for the entries of a list from where the effect goes on (its context's first
// entry), in order; a visit returning false ends the walk. The effect reads its list anew on
// every run, so what a limit stops goes on in the next update from the entry it stopped at, with
// the rest of its trigger: nothing is done twice and nothing is skipped. A refusal that stops
// nothing (a most the scripts hold over a game, one text larger than any update writes) leaves its
// entry undone and the walk goes on.
template <typename Visit>
void walkList(const Effect& record, const EffectContext& context, std::size_t count, Visit&& visit)
{
    UpdateBudget& budget = UpdateBudget::get();
    const ListWalkStart start{budget.stopped(), budget.effectRunsLeft()};
    for (std::size_t at = context.firstEntry; at < count; ++at)
    {
        bool goOn = true;
        if constexpr (std::is_same_v<decltype(visit(at)), bool>)
        {
            goOn = visit(at);
        }
        else
        {
            visit(at);
        }
        if (budget.stopped() != start.stopped || (start.runsLeft && !budget.effectRunsLeft())) [[unlikely]]
        {
            stopListWalk(record, start, at, count);
            return;
        }
        if (!goOn)
        {
            return;
        }
    }
}

// The effect a helper walks a list for.
struct ListWalkOf
{
    const Effect& record;
    const EffectContext& context;
};
// A walk of a helper for an effect that takes nothing per entry: every entry, in one run.
struct WholeList
{
};

// The entry a walk begins at.
inline std::size_t firstEntryOf(const ListWalkOf& walk)
{
    return walk.context.firstEntry;
}
inline std::size_t firstEntryOf(WholeList)
{
    return 0;
}

template <typename Visit> void walkList(const ListWalkOf& walk, std::size_t count, Visit&& visit)
{
    walkList(walk.record, walk.context, count, std::forward<Visit>(visit));
}
template <typename Visit> void walkList(WholeList, std::size_t count, Visit&& visit)
{
    for (std::size_t at = 0; at < count; ++at)
    {
        if constexpr (std::is_same_v<decltype(visit(at)), bool>)
        {
            if (!visit(at))
            {
                return;
            }
        }
        else
        {
            visit(at);
        }
    }
}

// walkList over ids: visit(id) for each.
template <typename Walk, typename Visit>
void walkIds(const Walk& walk, std::span<const std::uint64_t> ids, Visit&& visit)
{
    walkList(walk, ids.size(), [&](std::size_t at) { return visit(ids[at]); });
}

// walkIds over the ids of an entity parameter (blank-separated ids or an entity-list name), read
// anew: visit(entity) for each that has an entity on the main map.
template <typename Walk, typename Visit>
void walkEntities(ScenarioHandler& handler, const Parameter& entities, const Walk& walk, Visit&& visit)
{
    const std::vector<std::uint64_t> ids = entities.copyIds(handler, firstEntryOf(walk));
    walkIds(walk, ids,
            [&](std::uint64_t id)
            {
                if (qsf::Entity* entity = findMainMapEntity(id); entity != nullptr)
                {
                    visit(*entity);
                }
            });
}
template <typename Visit>
void walkEntities(ScenarioHandler& handler, const Parameter& entities, const Effect& record,
                  const EffectContext& context, Visit&& visit)
{
    walkEntities(handler, entities, ListWalkOf{record, context}, std::forward<Visit>(visit));
}

} // namespace script
