#pragma once

#include "qsf/component/Component.h"
#include "qsf/map/Entity.h"

#include <string>
#include <string_view>

// Scripts reach component properties by name through camp, exactly as the game's
// reflection would. The reads throw what camp throws (all derived from
// std::exception) for an unknown property or a value that does not convert; callers
// decide what a failure means.
namespace script::reflection
{

// The entity's component whose id is the string hash of the class name; never created.
qsf::Component* findComponent(const qsf::Entity& entity, std::string_view className);

// camp's own text of the value (bools as 0 and 1).
std::string readText(qsf::Component& component, const std::string& property);
float readNumber(qsf::Component& component, const std::string& property);

} // namespace script::reflection
