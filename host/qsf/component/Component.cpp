/*
 * Tells the host when a component dies, names its reflected class, and sets reflected properties
 * from a text of name="value" pairs.
 */
#include "qsf/component/Component.h"

#include "qsf/Qsf.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/errors.hpp>
#include <camp/userobject.hpp>

#include <cstddef>

namespace qsf
{

Component::~Component()
{
    // Without a live host the notice is skipped.
    if (Qsf* host = Qsf::instance(); host != nullptr)
    {
        host->onComponentDestroyed(*this);
    }
}

const camp::Class& Component::getCampClass() const
{
    return camp::classByObject(*this);
}

std::string Component::describeForEditor() const
{
    return "entity " + std::to_string(getEntityId()) + " " + campClassName();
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

bool Component::setPropertyValuesByString(const std::string& values)
{
    std::size_t position = 0;
    while (true)
    {
        // Blanks between pairs are skipped; reaching the end this way means success, so an empty
        // text sets nothing and gives true.
        position = values.find_first_not_of(' ', position);
        if (position == std::string::npos)
        {
            return true;
        }
        const std::size_t equals = values.find("=\"", position);
        if (equals == std::string::npos)
        {
            return false;
        }
        // For ` a="1" b="2"`, name "a" and value "1" are cut out, and the next search starts after
        // the closing quote; a value cannot hold a quote.
        const std::size_t closing = values.find('"', equals + 2);
        if (closing == std::string::npos)
        {
            return false;
        }
        const std::string name = values.substr(position, equals - position);
        const std::string value = values.substr(equals + 2, closing - equals - 2);
        try
        {
            camp::UserObject(*this).set(name, camp::Value(value));
        }
        catch (const camp::Error&)
        {
            return false;
        }
        position = closing + 1;
    }
}

} // namespace qsf
