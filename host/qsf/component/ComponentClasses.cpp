#include "qsf/component/ComponentClasses.h"

#include "qsf/component/Component.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>

namespace qsf
{

namespace
{

// Class hierarchies are declared by code, never by content: the walk is as deep as they are.
bool derivesFrom(const camp::Class& campClass, const camp::Class& base)
{
    if (campClass == base)
    {
        return true;
    }
    for (std::size_t index = 0; index < campClass.baseCount(); ++index)
    {
        if (derivesFrom(campClass.base(index), base))
        {
            return true;
        }
    }
    return false;
}

} // namespace

std::string checkComponentClassName(const std::string& className)
{
    const camp::Class* component = camp::classByTypeSafe<Component>();
    for (std::size_t index = 0; component != nullptr && index < camp::classCount(); ++index)
    {
        const camp::Class& campClass = camp::classByIndex(index);
        if (campClass.name() == className)
        {
            if (derivesFrom(campClass, *component))
            {
                return {};
            }
            break;
        }
    }
    return "names a component class that is not declared: " + className;
}

} // namespace qsf
