#pragma once

#include <cstdint>
#include <string>

namespace camp
{
class Class;
}

namespace qsf
{

// Empty when `className` names a reflected class derived from qsf::Component, what a map's or a
// prefab's entity may be given; else the reason, "names a component class that is not declared:
// <className>". The plug-ins' classes count once they are installed.
std::string checkComponentClassName(const std::string& className);

// The reflected class whose name hashes to that component id, the first declared; null when none
// does.
const camp::Class* findClassByComponentId(std::uint32_t componentId);

// Whether Prototype::createComponentById would make a component of this class for an entity: it
// has a constructor that takes one. Asked of the class alone, so nothing is made to learn it.
bool canBeMadeForAnEntity(const camp::Class& campClass);

} // namespace qsf
