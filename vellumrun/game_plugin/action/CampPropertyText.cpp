#include "action/CampPropertyText.h"

#include "qsf/base/StringHash.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/property.hpp>
#include <camp/userobject.hpp>
#include <camp/value.hpp>

#include <stdexcept>

namespace script
{

std::string readCampPropertyById(const qsf::Component& component, std::uint32_t propertyId)
{
    const camp::UserObject object(component);
    const camp::Class& campClass = object.getClass();
    for (std::size_t index = 0; index < campClass.propertyCount(); ++index)
    {
        const camp::Property& property = campClass.property(index);
        if (qsf::StringHash(property.name()) == propertyId)
        {
            return property.get(object).to<std::string>();
        }
    }
    throw std::runtime_error("the class " + campClass.name() + " has no property of that id");
}

void writeCampProperty(qsf::Component& component, const std::string& propertyName, const std::string& value)
{
    camp::UserObject(component).set(propertyName, camp::Value(value));
}

} // namespace script
