/*
 * On construction, registers a handler for the tow-car pickup message; the handler shows a line
 * naming the entity id read from the message's filter at index 1.
 */
#include "em5/game/TowCarService.h"

#include "em5/message/Messages.h"
#include "shown/ShownEvents.h"

#include <string>

namespace em5
{

TowCarService::TowCarService()
{
    mPickedUpProxy.registerAt(qsf::MessageConfiguration(Messages::EM5_ACTION_CAR_PICKED_UP_BY_TOWCAR),
                              [](const qsf::MessageParameters& parameters)
                              {
                                  host::show("TOWING", "entity " + std::to_string(parameters.getFilter(1)) +
                                                           ": picked up by the tow car");
                              });
}

} // namespace em5
