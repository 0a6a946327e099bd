#pragma once

#include "qsf/component/Component.h"

#include <cstdint>
#include <string>

namespace camp
{
class Value;
}

namespace script
{

// A reflected value as text, as camp converts it (a bool as "1" or "0"); throws a
// std::exception for a value that has no text (none, or an object).
std::string campValueText(const camp::Value& value);

// A reflected property of a component as text, found by the string hash of its name;
// throws a std::exception when the component's class or the property is unknown.
std::string readCampPropertyById(const qsf::Component& component, std::uint32_t propertyId);

// Sets a reflected property from text, camp converting it to the property's type; throws
// a std::exception when that fails.
void writeCampProperty(qsf::Component& component, const std::string& propertyName, const std::string& value);

} // namespace script
