/*
 * Writes one log warning for a name list that splitting cut short, naming the component's class,
 * its entity id, the property and the limit MAX_NAMES_PER_TEXT; a list that was not cut gives no
 * line.
 */
#include "qsf/component/CutNameList.h"

#include "qsf/component/Component.h"
#include "qsf/log/HostWarning.h"

#include <string>

namespace qsf
{

void warnOfCutNameList(const Component& component, const char* property, const NameList& list)
{
    if (!list.cut)
    {
        return;
    }
    const std::string most = std::to_string(MAX_NAMES_PER_TEXT);
    logHostWarning(component.campClassName() + " of entity " + std::to_string(component.getEntityId()) +
                   ": the text for " + property + " holds more than " + most + " names; only the first " +
                   most + " are used, the most one such text gives");
}

} // namespace qsf
