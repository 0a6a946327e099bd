#include "qsf/reflection/PropertyValueText.h"

#include "qsf/component/TransformComponent.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/math/VectorText.h"
#include "qsf/physics/BulletCollisionComponent.h"

#include <boost/lexical_cast.hpp>
#include <camp/arrayproperty.hpp>
#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/enum.hpp>
#include <camp/enumproperty.hpp>
#include <camp/errors.hpp>
#include <camp/userobject.hpp>

#include <cstdint>
#include <map>
#include <utility>

namespace qsf
{

namespace
{

using Conversion = camp::Value (*)(const std::string& text);

// camp's conversion of a text to the exact type a setter takes, kept as a value of camp's type.
template <typename T> camp::Value convertTo(const std::string& text)
{
    return camp::Value(camp::Value(text).to<T>());
}

// camp tells a property's kind (integer, real) but not its C++ type, which bounds what a text
// may give it. Entity ids and floats are the common case; the others are named here.
struct NumberType
{
    const char* className;
    const char* propertyName;
    Conversion conversion;
};
const NumberType NUMBER_TYPES[] = {
    {"qsf::PhysicsComponent", "CollisionFilterGroup", &convertTo<short>},
    {"qsf::PhysicsComponent", "CollisionMask", &convertTo<short>},
    {"em5::CommandableComponent", "PlayerId", &convertTo<std::uint32_t>},
    {"em5::CommandableComponent", "UnitType", &convertTo<std::uint32_t>},
    {"script::OpenHouseComponent", "Number of Layers", &convertTo<std::uint32_t>},
    {"script::OpenHouseComponent", "Next Floor", &convertTo<std::uint32_t>},
    {"script::OpenHouseComponent", "StartLayer", &convertTo<std::int32_t>},
};

// Setters that read the text themselves, by the reading they use.
struct TextReading
{
    const char* className;
    const char* propertyName;
    void (*read)(const std::string& text);
};
const TextReading TEXT_READINGS[] = {
    {"qsf::TransformComponent", "Position", [](const std::string& text) { parseVectorText(text); }},
    {"qsf::TransformComponent", "Rotation", [](const std::string& text) { parseRotationText(text); }},
    {"qsf::BulletCollisionComponent", "HalfExtents",
     [](const std::string& text) { BulletCollisionComponent::readHalfExtentsText(text); }},
    {"qsf::ActionComponent", "Plan", [](const std::string& text) { ActionComponent::readPlanText(text); }},
};

// The property of that class, when both are declared: plug-ins declare theirs at install.
const camp::Property* findProperty(const char* className, const char* propertyName)
{
    for (std::size_t index = 0; index < camp::classCount(); ++index)
    {
        const camp::Class& campClass = camp::classByIndex(index);
        if (campClass.name() == className)
        {
            return campClass.hasProperty(propertyName) ? &campClass.property(propertyName) : nullptr;
        }
    }
    return nullptr;
}

// Keyed by the property itself, which derived classes share with the class that declares it.
struct PropertyTable
{
    std::size_t classCount = 0;
    std::map<const camp::Property*, Conversion> numberTypes;
    std::map<const camp::Property*, void (*)(const std::string&)> textReadings;
};

const PropertyTable& propertyTable()
{
    static PropertyTable table;
    // Classes are declared, never undeclared: a new count means new classes to look for.
    if (table.classCount != camp::classCount())
    {
        table = PropertyTable{camp::classCount(), {}, {}};
        for (const NumberType& type : NUMBER_TYPES)
        {
            if (const camp::Property* property = findProperty(type.className, type.propertyName))
            {
                table.numberTypes.emplace(property, type.conversion);
            }
        }
        for (const TextReading& reading : TEXT_READINGS)
        {
            if (const camp::Property* property = findProperty(reading.className, reading.propertyName))
            {
                table.textReadings.emplace(property, reading.read);
            }
        }
    }
    return table;
}

// camp takes an enumerator's name, or its value as a number.
camp::Value convertToEnum(const camp::Enum& values, const std::string& text)
{
    if (values.hasName(text))
    {
        return camp::Value(values.value(text));
    }
    long value = 0;
    if (!boost::conversion::try_lexical_convert(text, value) || !values.hasValue(value))
    {
        throw camp::BadType(camp::stringType, camp::enumType);
    }
    return camp::Value(value);
}

camp::Value convertByType(camp::Type type, const camp::Property* property, const std::string& text)
{
    const PropertyTable& table = propertyTable();
    switch (type)
    {
    case camp::boolType:
        return convertTo<bool>(text);
    case camp::intType:
    {
        const auto found = property != nullptr ? table.numberTypes.find(property) : table.numberTypes.end();
        return found != table.numberTypes.end() ? found->second(text) : convertTo<std::uint64_t>(text);
    }
    case camp::realType:
        return convertTo<float>(text);
    case camp::enumType:
        if (property == nullptr)
        {
            break;
        }
        return convertToEnum(static_cast<const camp::EnumProperty*>(property)->getEnum(), text);
    case camp::stringType:
    {
        if (const auto found =
                property != nullptr ? table.textReadings.find(property) : table.textReadings.end();
            found != table.textReadings.end())
        {
            found->second(text);
        }
        return camp::Value(text);
    }
    default:
        break;
    }
    throw camp::BadType(camp::stringType, type);
}

} // namespace

camp::Value convertPropertyText(const camp::Property& property, const std::string& text)
{
    // As camp's set does, and before any conversion.
    if (!property.writable(camp::UserObject::nothing))
    {
        throw camp::ForbiddenWrite(property.name());
    }
    return convertByType(property.type(), &property, text);
}

camp::Value convertArrayItemText(const camp::ArrayProperty& array, const std::string& text)
{
    if (!array.writable(camp::UserObject::nothing))
    {
        throw camp::ForbiddenWrite(array.name());
    }
    // Lists hold entity ids or texts, neither read by a setter of its own.
    return convertByType(array.elementType(), nullptr, text);
}

} // namespace qsf
