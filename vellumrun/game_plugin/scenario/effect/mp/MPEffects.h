#pragma once

#include "scenario/effect/EffectSet.h"

namespace script
{

namespace mp
{
struct ActivateTriggerOnClientSideEffect;
struct GUISync_ReadCallersAndTargetEffect;
} // namespace mp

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

    void GUISync_ReadCallersAndTargetEffect(mp::GUISync_ReadCallersAndTargetEffect& record,
                                            const EffectContext& context);
    void ActivateTriggerOnClientSide(mp::ActivateTriggerOnClientSideEffect& record,
                                     const EffectContext& context);
};

} // namespace script
