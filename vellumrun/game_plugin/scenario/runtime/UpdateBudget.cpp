#include "scenario/runtime/UpdateBudget.h"

#include "plugin/Log.h"

#include <algorithm>

namespace script
{

void UpdateBudget::startUpdate()
{
    mEntities = 0;
    mTextBytes = 0;
    mEffectRuns = 0;
    mBlockRuns = 0;
    mParsedBytes = 0;
    mTold = 0;
    if (!mHasBaseline)
    {
        readProcessSize();
    }
}

std::size_t UpdateBudget::readProcessSize()
{
    const std::size_t now = mMeasure();
    if (!mHasBaseline)
    {
        mBaseline = now;
        mHasBaseline = true;
    }
    return now;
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
    if (!withinMemoryLimit(effect, mEntitiesSinceMeasure, 1, ENTITIES_PER_MEASURE))
    {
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
    if (!withinMemoryLimit(effect, mTextSinceMeasure, bytes, TEXT_BYTES_PER_MEASURE))
    {
        return false;
    }
    mTextBytes += bytes;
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

bool UpdateBudget::takeParsedBytes(std::string_view effect, std::size_t bytes)
{
    if (mParsedBytes != 0 && bytes > MAX_PARSED_BYTES - std::min(mParsedBytes, MAX_PARSED_BYTES))
    {
        if (firstRefusal(PARSED_BYTES))
        {
            VELLUMRUN_LOG(qsf::LOG_INFO, effect << ": waits for the next update: this one has parsed "
                                                << mParsedBytes
                                                << " bytes of script; one update parses at most "
                                                << MAX_PARSED_BYTES << ", or one file of any size");
        }
        // Spent: a smaller file later in the update waits as well, so starts keep their order.
        mParsedBytes = std::max(mParsedBytes, MAX_PARSED_BYTES);
        return false;
    }
    mParsedBytes += bytes;
    return true;
}

void UpdateBudget::runAgainNextUpdate()
{
    // wired by the effect loop
}

bool UpdateBudget::withinMemoryLimit(std::string_view effect, std::size_t& sinceMeasure, std::size_t step,
                                     std::size_t perMeasure)
{
    // Once over, asked again once an update: what the game destroys may bring it back under.
    const bool measure = mOverLimit ? (mTold & MEMORY) == 0 : (sinceMeasure += step) >= perMeasure;
    if (!measure)
    {
        return !mOverLimit;
    }
    sinceMeasure = 0;
    const std::size_t now = readProcessSize();
    mOverLimit = now > mBaseline && now - mBaseline > MAX_MEMORY_GROWTH;
    if (mOverLimit && firstRefusal(MEMORY))
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, effect << ": refused: the game has grown by "
                                             << ((now - mBaseline + (std::size_t{1} << 20) - 1) >> 20)
                                             << " MiB since its scripts started, more than the "
                                             << (MAX_MEMORY_GROWTH >> 20)
                                             << " MiB scripts may fill; nothing is made or written"
                                                " in this update");
    }
    return !mOverLimit;
}

} // namespace script
