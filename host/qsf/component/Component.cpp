#include "qsf/component/Component.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/errors.hpp>

namespace qsf
{

const camp::Class& Component::getCampClass() const
{
    return camp::classByObject(*this);
}

std::string Component::campClassName() const
{
    try
    {
        return getCampClass().name();
    }
    catch (const camp::Error&)
    {
        return campClassId();
    }
}

} // namespace qsf
