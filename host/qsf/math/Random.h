#pragma once

namespace qsf
{

class Random
{
public:
    // Inclusive range, drawn from the host's generator; min when no host exists.
    static int getRandomInt(int min, int max);
    // Between min and max, drawn from the host's generator; min when no host exists.
    static float getRandomFloat(float min, float max);
};

} // namespace qsf
