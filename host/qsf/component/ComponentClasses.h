#pragma once

#include <string>

namespace qsf
{

// Empty when `className` names a reflected class derived from qsf::Component, what a map's or a
// prefab's entity may be given; else the reason, "names a component class that is not declared:
// <className>". The plug-ins' classes count once they are installed.
std::string checkComponentClassName(const std::string& className);

} // namespace qsf
