/*
 * Maps an injury id back to its name by expanding the injury list into one comparison per entry.
 */
#include "em5/health/Injuries.h"

namespace em5::injury
{

std::string getName(std::uint32_t injuryId)
{
// The first entry whose hash equals the id wins. An id that matches no entry falls through to its
// decimal digits.
#define EM5_NAME_OF_INJURY(name)                                                                             \
    if (injuryId == name)                                                                                    \
    {                                                                                                        \
        return #name;                                                                                        \
    }
    EM5_INJURIES(EM5_NAME_OF_INJURY)
#undef EM5_NAME_OF_INJURY
    return std::to_string(injuryId);
}

} // namespace em5::injury
