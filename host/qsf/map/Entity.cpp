#include "qsf/map/Entity.h"

#include "shown/ShownEvents.h"

#include <string>

namespace qsf
{

void Entity::setHidden(bool hidden)
{
    if (hidden != mHidden)
    {
        mHidden = hidden;
        host::show("ENTITY", std::to_string(getId()) + (hidden ? " hidden" : " shown"));
    }
}

} // namespace qsf
