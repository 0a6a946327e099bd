#pragma once

#include <cstdint>

namespace qsf
{

// The audio manager's counters, which a test sets.
class AudioManager
{
public:
    struct Statistics
    {
        std::uint32_t sources = 0;
        std::uint32_t buffers = 0;
        std::uint32_t streams = 0;
    };

    const Statistics& getStatistics() const { return mStatistics; }
    void setStatistics(const Statistics& statistics) { mStatistics = statistics; }

private:
    Statistics mStatistics;
};

class AudioSystem
{
public:
    AudioManager& getAudioManager() { return mAudioManager; }

private:
    AudioManager mAudioManager;
};

} // namespace qsf
