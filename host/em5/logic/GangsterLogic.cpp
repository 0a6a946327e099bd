/*
 * Names gangster types and starts a gangster's escape, showing it as a "[GANGSTER]" line.
 */
#include "em5/logic/GangsterLogic.h"

#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

std::string GangsterBaseLogic::getGangsterTypeName(std::uint32_t gangsterType)
{
    switch (gangsterType)
    {
    case GangsterBaseLogic::GAMELOGIC_TYPE_ID:
        return "em5::GangsterBaseLogic";
    case GangsterArsonist::GAMELOGIC_TYPE_ID:
        return "em5::GangsterArsonist";
    default:
        // An unknown type gives its hash in decimal; for example, type 7 becomes "gangster type
        // 7".
        return "gangster type " + std::to_string(gangsterType);
    }
}

void GangsterBaseLogic::escape(EscapeType escapeType)
{
    // Calling escape again overwrites the escape type and prints another line.
    mEscaping = true;
    mEscapeType = escapeType;
    host::show("GANGSTER", "entity " + std::to_string(getEntityId()) + ": flees, escape type " +
                               std::to_string(escapeType));
}

} // namespace em5
