#pragma once

#include <cstddef>
#include <string_view>

namespace script
{

// The most entities one effect run makes, whatever its counts, entries and lists multiply to: a
// crew entry's count times the entries of an order info times the vehicles of a list would
// otherwise freeze the frame that runs the effect and fill memory. Twice a largest crew with its
// vehicle, and about a tenth of a second to make.
inline constexpr std::size_t MAX_ENTITIES_PER_EFFECT_RUN = 2000;

// What one run of an effect may still make. Ask before each entity; at the maximum the run is
// told to stop, with a warning naming the effect, and stops there.
class EffectRunEntities
{
public:
    explicit EffectRunEntities(std::string_view effectName) : mEffectName(effectName) {}

    // True when one more entity may be made, and counts it; false, with the warning, at the most.
    bool takeOne();

private:
    // The name of the effect record, which outlives its run.
    std::string_view mEffectName;
    std::size_t mMade = 0;
};

} // namespace script
