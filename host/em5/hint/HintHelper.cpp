/*
 * Sends hints and supervisor messages to the game's GUI as "[HINT]" and "[SUPERVISOR]" lines, and
 * keeps each hint while records are kept.
 */
#include "em5/hint/HintHelper.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/freeplay/FreeplayEvent.h"
#include "shown/KeptRecords.h"
#include "shown/ShownEvents.h"

namespace em5
{

void HintHelper::showHint(const std::string& text, std::uint32_t argument, qsf::Time time)
{
    // Without a GUI instance, a hint is neither recorded nor shown.
    if (ZavudavorEda* gameGui = ZavudavorEda::getInstance(); gameGui != nullptr)
    {
        if (host::recordsKept())
        {
            gameGui->getShownHints().push_back({text, argument, time});
        }
        host::show("HINT", text);
    }
}

EventHintParameters& HintHelper::getHintParameters() const
{
    // The event passed to the constructor must outlive the helper, because this dereferences it
    // unchecked.
    return mEvent->getHintParameters();
}

void HintHelper::showSupervisorMessage(const std::string& messagePath, bool audioOnly)
{
    if (ZavudavorEda::getInstance() != nullptr)
    {
        host::show("SUPERVISOR", messagePath + (audioOnly ? " (audio only)" : ""));
    }
}

} // namespace em5
