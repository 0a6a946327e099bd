/*
 * Checks that qsf's instance-free judgments agree with what making and setting actually do, for
 * every component class camp knows once the plug-in is installed. canBeMadeForAnEntity is compared
 * with creating the component on a fresh entity; for each property and each probe text,
 * convertPropertyText or convertArrayItemText is compared with setting the text on the live
 * component, and setting the converted value must read back as setting the text did.
 */
#include "testing/HostFixture.h"

#include "qsf/base/StringHash.h"
#include "qsf/component/Component.h"
#include "qsf/component/ComponentClasses.h"
#include "qsf/map/Map.h"
#include "qsf/reflection/PropertyValueText.h"

#include <camp/arrayproperty.hpp>
#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/error.hpp>
#include <camp/userobject.hpp>

#include <optional>
#include <string>
#include <vector>

extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace
{

using PropertyValueTextTest = host::testing::HostFixture;

// Texts at the edges of every kind a property takes: the integer widths, float's range, vectors,
// action names, enumerators.
const std::vector<std::string> PROBES = {"",
                                         "x",
                                         "true",
                                         "false",
                                         "1",
                                         "0",
                                         "-1",
                                         "1.5",
                                         "127",
                                         "128",
                                         "255",
                                         "256",
                                         "32767",
                                         "32768",
                                         "-32768",
                                         "-32769",
                                         "65535",
                                         "65536",
                                         "2147483647",
                                         "2147483648",
                                         "-2147483648",
                                         "-2147483649",
                                         "4294967295",
                                         "4294967296",
                                         "9223372036854775807",
                                         "9223372036854775808",
                                         "18446744073709551615",
                                         "18446744073709551616",
                                         "1e39",
                                         "3.4e38",
                                         "1e-50",
                                         "1 2 3",
                                         "1 2",
                                         "1 2 3 4",
                                         "-1 0 0",
                                         "qsf::MoveAction",
                                         "qsf::MoveAction em5::Nap",
                                         "GENDER_MALE",
                                         "2",
                                         "BOOL",
                                         "UINT64"};

// What setting does to the property: what it then reads, or that it was refused.
std::optional<camp::Value> afterSetting(const camp::UserObject& object, const camp::Property& property,
                                        const camp::Value& value)
{
    // Array properties are resized to one item and item 0 is set and read back; others are set and
    // read if readable; any camp::Error is returned as nullopt, meaning the value was refused.
    try
    {
        if (property.type() == camp::arrayType)
        {
            const auto& array = static_cast<const camp::ArrayProperty&>(property);
            array.resize(object, 1);
            array.set(object, 0, value);
            return array.get(object, 0);
        }
        property.set(object, value);
        // A write-only property reads as an empty Value, so two settings of it still compare
        // equal.
        return property.readable(object) ? property.get(object) : camp::Value();
    }
    catch (const camp::Error&)
    {
        return std::nullopt;
    }
}

// Converts without an instance, with nullopt when conversion throws a camp::Error, so a refusal
// has the same form as in afterSetting.
std::optional<camp::Value> converted(const camp::Property& property, const std::string& text)
{
    try
    {
        return property.type() == camp::arrayType
                   ? qsf::convertArrayItemText(static_cast<const camp::ArrayProperty&>(property), text)
                   : qsf::convertPropertyText(property, text);
    }
    catch (const camp::Error&)
    {
        return std::nullopt;
    }
}

// A map is judged whole before anything of it is made: every component class is judged makeable for an
// entity exactly when it is made, and for every property of every component an entity may be given, the text
// a map gives is refused without an instance exactly when setting it is, and what it converts to sets what
// the text sets.
TEST_F(PropertyValueTextTest, ComponentClassesAndPropertiesAreJudgedWithoutAnInstanceAsMakingAndSettingDo)
{
    ASSERT_TRUE(createPlugin(&CreatePluginInstance_vellumrun).install());
    bool judgedAPluginClass = false;
    // Walks every class camp knows, the host's as well as the plug-in's.
    for (std::size_t index = 0; index < camp::classCount(); ++index)
    {
        const camp::Class& campClass = camp::classByIndex(index);
        // Only classes for which checkComponentClassName returns an empty text go on to be made.
        if (!qsf::checkComponentClassName(campClass.name()).empty())
        {
            continue;
        }
        // Each class gets an entity of its own, so components never share one.
        qsf::Entity& entity = host().getMainMap().createEntity();
        qsf::Component* component = entity.createComponentById(qsf::StringHash(campClass.name()));
        // The reader judges by camp's constructor list what is made here.
        EXPECT_EQ(qsf::canBeMadeForAnEntity(campClass), component != nullptr) << campClass.name();
        if (component == nullptr)
        {
            continue;
        }
        // The component is wrapped once and reused for all properties and probes, so each setting
        // starts from what the one before left.
        const camp::UserObject object(*component);
        for (std::size_t propertyIndex = 0; propertyIndex < campClass.propertyCount(); ++propertyIndex)
        {
            const camp::Property& property = campClass.property(propertyIndex);
            // afterSetting resizes arrays to one item, so only dynamic arrays are probed.
            if (property.type() == camp::arrayType &&
                !static_cast<const camp::ArrayProperty&>(property).dynamic())
            {
                continue;
            }
            for (const std::string& text : PROBES)
            {
                SCOPED_TRACE(campClass.name() + "." + property.name() + " = \"" + text + "\"");
                const std::optional<camp::Value> value = converted(property, text);
                const std::optional<camp::Value> fromText = afterSetting(object, property, camp::Value(text));
                // Conversion must succeed exactly when setting the raw text succeeds.
                ASSERT_EQ(value.has_value(), fromText.has_value());
                if (value)
                {
                    // A converted value must be accepted and read back as what the text set.
                    const std::optional<camp::Value> fromValue = afterSetting(object, property, *value);
                    ASSERT_TRUE(fromValue.has_value());
                    EXPECT_EQ(*fromValue, *fromText);
                }
                // True once a probe of the plug-in's open-house component has been judged.
                judgedAPluginClass = judgedAPluginClass || campClass.name() == "script::OpenHouseComponent";
            }
        }
    }
    // Fails if install added no such class or every property of it was skipped, so the loop cannot
    // pass while judging only host classes.
    EXPECT_TRUE(judgedAPluginClass);
}

} // namespace
