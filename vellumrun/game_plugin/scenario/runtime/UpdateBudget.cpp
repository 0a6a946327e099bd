#include "scenario/runtime/UpdateBudget.h"

#include "plugin/Log.h"
#include "plugin/RepeatedLines.h"

namespace script
{

void UpdateBudget::startUpdate()
{
    startUpdateLines();
    mEntities = 0;
    mTextBytes = 0;
    mEffectRuns = 0;
    mBlockRuns = 0;
    mTold = 0;
    mFill.startUpdate();
}

bool UpdateBudget::firstRefusal(Kind kind)
{
    const bool first = (mTold & kind) == 0;
    mTold |= kind;
    return first;
}

bool UpdateBudget::takeEntity(std::string_view effect)
{
    if (mEntities >= MAX_ENTITIES)
    {
        if (firstRefusal(ENTITIES))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": stopped at " << MAX_ENTITIES
                                                 << " entities, the most one update of the scripts makes;"
                                                    " no script makes more in this update");
        }
        return false;
    }
    if (!mFill.mayMakeEntity())
    {
        if (firstRefusal(LIVE_ENTITIES))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": not made: the scripts of this game hold "
                                                 << mFill.liveEntities()
                                                 << " entities they made, the most they hold at once;"
                                                    " no script makes more in this update");
        }
        return false;
    }
    ++mEntities;
    return true;
}

bool UpdateBudget::takeText(std::string_view effect, std::size_t bytes)
{
    if (bytes > MAX_TEXT_BYTES - mTextBytes)
    {
        if (firstRefusal(TEXT))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": " << bytes << " bytes of text not written: "
                                                 << mTextBytes << " of the " << MAX_TEXT_BYTES
                                                 << " bytes one update of the scripts writes are spent;"
                                                    " no script writes more in this update");
        }
        // Spent: a smaller text later in the update is refused as well.
        mTextBytes = MAX_TEXT_BYTES;
        return false;
    }
    mTextBytes += bytes;
    return true;
}

bool UpdateBudget::takeKeptText(std::string_view effect, std::size_t bytes, std::size_t replaced)
{
    if (!mFill.mayKeepText(bytes, replaced))
    {
        if (firstRefusal(KEPT_TEXT))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR, effect
                                              << ": " << bytes
                                              << " bytes of text not written: the scripts of this game keep "
                                              << mFill.keptTextBytes() << " bytes of text, and "
                                              << FillLimit::MAX_KEPT_TEXT_BYTES << " is the most they keep");
        }
        return false;
    }
    if (!takeText(effect, bytes))
    {
        return false;
    }
    mFill.keepText(bytes, replaced);
    return true;
}

bool UpdateBudget::refuseEffectRun(std::string_view effect)
{
    if (firstRefusal(EFFECT_RUNS))
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": not run: " << MAX_EFFECT_RUNS
                                             << " effects have run, the most one update of the scripts runs;"
                                                " no effect runs more in this update");
    }
    return false;
}

bool UpdateBudget::takeBlockRun(int blockIndex, int triggerIndex)
{
    if (mBlockRuns >= MAX_BLOCK_RUNS)
    {
        if (firstRefusal(BLOCK_RUNS))
        {
            VELLUMRUN_LOG(qsf::LOG_ERROR,
                          "UseConditionalBlock: block "
                              << blockIndex << " of trigger " << triggerIndex
                              << " is not run, nor any later block of this update: " << MAX_BLOCK_RUNS
                              << " blocks have run, the most one update of the scripts runs");
        }
        return false;
    }
    ++mBlockRuns;
    return true;
}

} // namespace script
