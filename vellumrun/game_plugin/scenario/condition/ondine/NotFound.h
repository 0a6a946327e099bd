#pragma once

#include "plugin/Log.h"

#include <string_view>

namespace script::ondine
{

// Logged when a parameter is left at the default that means "not given", e.g.
// "IsVehicleMovingCondition::EntityList was not found".
inline void logNotFound(std::string_view recordName, std::string_view parameter)
{
    VELLUMRUN_LOG(qsf::LOG_ERROR, recordName << "::" << parameter << " was not found");
}

} // namespace script::ondine
