/*
 * Announces a flight from fire as a "[PERSON]" line when the logic starts up.
 */
#include "em5/logic/FleeFromFireLogic.h"

#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

void FleeFromFireLogic::onStartup()
{
    host::show("PERSON", "entity " + std::to_string(getEntityId()) + ": flees from fire");
}

} // namespace em5
