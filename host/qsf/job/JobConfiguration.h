#pragma once

#include <cstdint>

namespace qsf::jobs
{

// How a job runs; the host gives the value its meaning, the stand-in keeps it.
class JobConfiguration
{
public:
    JobConfiguration() = default;
    explicit JobConfiguration(std::uint32_t value) : mValue(value) {}

    std::uint32_t getValue() const { return mValue; }

private:
    std::uint32_t mValue = 0;
};

} // namespace qsf::jobs
