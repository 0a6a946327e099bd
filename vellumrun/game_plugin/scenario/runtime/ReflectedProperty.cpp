/*
 * Finds an entity's component by the string hash of its class name, then reads one named property
 * of it through camp, either as camp's text of the value or converted to a float.
 */
#include "scenario/runtime/ReflectedProperty.h"

#include "action/CampPropertyText.h"
#include "qsf/base/StringHash.h"

#include <camp/class.hpp>
#include <camp/userobject.hpp>
#include <camp/value.hpp>

namespace script::reflection
{

qsf::Component* findComponent(const qsf::Entity& entity, std::string_view className)
{
    return entity.getComponentById(qsf::StringHash(className).getHash());
}

std::string readText(qsf::Component& component, const std::string& property)
{
    return campValueText(camp::UserObject(component).get(property));
}

float readNumber(qsf::Component& component, const std::string& property)
{
    return camp::UserObject(component).get(property).to<float>();
}

} // namespace script::reflection
