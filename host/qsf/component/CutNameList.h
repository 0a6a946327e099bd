#pragma once

#include "qsf/base/NameText.h"

namespace qsf
{

class Component;

// Tells the log, as a warning, that a list-valued text property of the component was given more
// names than it takes; nothing when the list was not cut.
void warnOfCutNameList(const Component& component, const char* property, const NameList& list);

} // namespace qsf
