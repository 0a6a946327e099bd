#pragma once

#include "scenario/runtime/UpdateBudget.h"

#include <cstddef>
#include <string>

namespace effects_testing
{

// The error of an effect that stops at the most entities one update of the scripts makes.
inline std::string entitiesSpent(const std::string& effect)
{
    return effect + ": stopped at " + std::to_string(script::UpdateBudget::MAX_ENTITIES) +
           " entities, the most one update of the scripts makes; no script makes more in this update";
}

// The error of an effect whose text finds the update's text spent, `spent` bytes of it.
inline std::string textSpent(const std::string& effect, std::size_t bytes,
                             std::size_t spent = script::UpdateBudget::MAX_TEXT_BYTES)
{
    return effect + ": " + std::to_string(bytes) + " bytes of text not written: " + std::to_string(spent) +
           " of the " + std::to_string(script::UpdateBudget::MAX_TEXT_BYTES) +
           " bytes one update of the scripts writes are spent; no script writes more in this update";
}

// The error of an effect that finds the scripts of the game holding the most entities they may in
// the share it runs in.
inline std::string entitiesHeld(const std::string& effect,
                                script::FillShare share = script::FillShare::ONE_PEER)
{
    return effect + ": not made: the scripts of this game hold " +
           std::to_string(script::FillLimit::MAX_LIVE_ENTITIES) + " entities made by effects " +
           (share == script::FillShare::BOTH_PEERS ? "both peers run" : "one peer runs alone") +
           ", the most those hold at once; no such effect makes more in this update";
}

// An id text that names one entity once more than one update makes entities for.
inline std::string idRepeatedPastTheMost(const std::string& id)
{
    std::string ids = id;
    for (std::size_t named = 0; named < script::UpdateBudget::MAX_ENTITIES; ++named)
    {
        ids += ' ';
        ids += id;
    }
    return ids;
}

} // namespace effects_testing
