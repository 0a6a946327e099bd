/*
 * Counts the entities that one effect run makes. Each takeOne call spends one until
 * MAX_ENTITIES_PER_EFFECT_RUN is reached.
 */
#include "scenario/effect/EffectRunEntities.h"

#include "plugin/Log.h"

namespace script
{

bool EffectRunEntities::takeOne()
{
    if (mMade < MAX_ENTITIES_PER_EFFECT_RUN)
    {
        ++mMade;
        return true;
    }
    // Every refused call logs the warning again, not only the first one.
    VELLUMRUN_LOG(qsf::LOG_WARNING, mEffectName << ": stopped at " << MAX_ENTITIES_PER_EFFECT_RUN
                                                << " entities, the most one effect run makes");
    return false;
}

} // namespace script
