#pragma once

#include <camp/value.hpp>

#include <string>

namespace camp
{
class ArrayProperty;
class Property;
} // namespace camp

namespace qsf
{

// Content gives reflected properties texts. These convert a text to the value a property's
// setter takes, judged as the setter would judge it, without an instance of its class: a map
// is checked whole before anything of it is made. They throw a camp::Error with the message
// setting the text would give (a PropertyValueError where the setter reads the text itself),
// and what they return sets the property without a refusal.
camp::Value convertPropertyText(const camp::Property& property, const std::string& text);
camp::Value convertArrayItemText(const camp::ArrayProperty& array, const std::string& text);

} // namespace qsf
