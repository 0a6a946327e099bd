/*
 * Static entry points that forward to the host's RandomGenerator and answer min when no host
 * instance exists.
 */
#include "qsf/math/Random.h"

#include "qsf/Qsf.h"

namespace qsf
{

int Random::getRandomInt(int min, int max)
{
    Qsf* host = Qsf::instance();
    return host != nullptr ? host->getRandomGenerator().getRandomInt(min, max) : min;
}

float Random::getRandomFloat(float min, float max)
{
    Qsf* host = Qsf::instance();
    return host != nullptr ? host->getRandomGenerator().getRandomFloat(min, max) : min;
}

} // namespace qsf
