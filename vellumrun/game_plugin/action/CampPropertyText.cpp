/*
 * Turns camp reflection values into text and reads or writes a component's reflected properties
 * through camp. readCampPropertyById walks the properties of the component's class, converts the
 * first one whose name hashes to the id through campValueText, and throws if none matches.
 * writeCampProperty hands the text to camp, which converts it to the property's type. Failures
 * reach the caller as exceptions.
 */
#include "action/CampPropertyText.h"

#include "qsf/base/StringHash.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/errors.hpp>
#include <camp/property.hpp>
#include <camp/userobject.hpp>
#include <camp/value.hpp>

#include <stdexcept>

namespace script
{

namespace
{

// camp's own conversion, but for a bool: GCC 12 misreads the library's copy of a one-letter text as
// overlapping itself (-Wrestrict) wherever that conversion is compiled.
struct ValueText : boost::static_visitor<std::string>
{
    // Every alternative other than bool and none goes through camp's own string mapper.
    template <typename Value> std::string operator()(const Value& value) const
    {
        return camp_ext::ValueMapper<std::string>::from(value);
    }
    std::string operator()(bool value) const { return value ? "1" : "0"; }
    // CAMP_ERROR throws, so this overload never returns a string.
    std::string operator()(camp::NoType) const { CAMP_ERROR(camp::BadType(camp::noType, camp::stringType)); }
};

} // namespace

std::string campValueText(const camp::Value& value)
{
    return value.visit(ValueText());
}

std::string readCampPropertyById(const qsf::Component& component, std::uint32_t propertyId)
{
    const camp::UserObject object(component);
    const camp::Class& campClass = object.getClass();
    // Linear scan in property order: if two names hash to the same id, the earlier property is the
    // one read.
    for (std::size_t index = 0; index < campClass.propertyCount(); ++index)
    {
        const camp::Property& property = campClass.property(index);
        if (qsf::StringHash(property.name()) == propertyId)
        {
            return campValueText(property.get(object));
        }
    }
    // Reached when no name matches, which includes a class with no properties at all.
    throw std::runtime_error("the class " + campClass.name() + " has no property of that id");
}

void writeCampProperty(qsf::Component& component, const std::string& propertyName, const std::string& value)
{
    // An unknown name or text that will not convert makes camp throw here.
    camp::UserObject(component).set(propertyName, camp::Value(value));
}

} // namespace script
