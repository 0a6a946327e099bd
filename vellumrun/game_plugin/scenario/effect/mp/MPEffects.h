#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

// Effects that carry trigger activations between multiplayer peers.
class MPEffects : public EffectSet<MPEffects>
{
public:
    using EffectSet::EffectSet;

    // The hash of the running trigger reaches the GUI-sync effect.
    bool ExecuteEffect(Effect* record, std::uint32_t globalHash)
    {
        return execute(*record, EffectContext{globalHash});
    }

    static const Table& table();
};

} // namespace script
