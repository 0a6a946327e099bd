/*
 * Checks what installing the plug-in leaves behind: its identity texts, the three log lines it
 * prints, the camp classes it adds (order, tags, single base, constructors), the enumerations it
 * declares, the string hashes registered when the library loads, and the error path of a second
 * install. The table of declared classes drives the class test; constructsAsDeclared builds each
 * class through camp and frees it through its host base so no object outlives the check.
 */
#include "testing/HostFixture.h"

#include "action/SetCampPropertyAction.h"
#include "plugin/Plugin.h"

#include "em5/freeplay/FreeplayEvent.h"
#include "em5/freeplay/FreeplayEventFactory.h"
#include "qsf/base/StringHash.h"
#include "qsf/base/StringHashManager.h"
#include "qsf/component/Component.h"
#include "qsf/error/ErrorHandling.h"
#include "qsf/game/Command.h"
#include "qsf/logic/Action.h"
#include "qsf/map/Entity.h"

#include <camp/class.hpp>
#include <camp/classget.hpp>
#include <camp/enum.hpp>
#include <camp/enumget.hpp>
#include <camp/errors.hpp>

#include <algorithm>
#include <regex>

extern "C" qsf::Plugin* CreatePluginInstance_vellumrun();

namespace
{

using PluginInstallTest = host::testing::HostFixture;

// Which constructor signatures a declared class must offer through camp, and which it must refuse.
enum class Construction
{
    // Only a no-argument constructor is tried.
    DEFAULT,
    // A constructor taking a command manager pointer must work, and a no-argument construction
    // must fail.
    COMMAND_MANAGER,
    // Constructors taking a prototype pointer and an entity pointer must both work, and a
    // no-argument construction must fail.
    PROTOTYPE_AND_ENTITY
};

// One expected row: camp name, the "Name" and "Description" tag texts, the name of the single base
// class, and the constructors it must have.
struct DeclaredClass
{
    const char* campName;
    const char* nameTag;
    const char* descriptionTag;
    const char* base;
    Construction construction;
};

// Rows are in the order the plug-in adds its classes: row i is compared with entry i of
// getCampClasses(), and the row count is checked against that list's size.
const DeclaredClass DECLARED_CLASSES[] = {
    {"script::UseEquipmentAction", "script::UseEquipmentAction", "script::UseEquipmentAction", "qsf::Action",
     Construction::DEFAULT},
    {"script::SetCampPropertyAction", "script::SetCampPropertyAction", "script::SetCampPropertyAction",
     "qsf::Action", Construction::DEFAULT},
    {"script::WaitUntilPropertyIsValue", "script::WaitUntilPropertyIsValue",
     "script::WaitUntilPropertyIsValue", "qsf::Action", Construction::DEFAULT},
    {"script::PlayLocalSoundWithCustomVolume", "script::PlayLocalSoundWithCustomVolume",
     "script::PlayLocalSoundWithCustomVolume", "qsf::Action", Construction::DEFAULT},
    {"script::MouseClickDummyCommand", "script::MouseClickDummyCommand",
     "A dummy which collects the priorities from scripted commands and is able to block them",
     "qsf::game::Command", Construction::COMMAND_MANAGER},
    {"script::ToggleLayerCommand", "script::ToggleLayerCommand",
     "A command which can be used together with OpenHouses", "qsf::game::Command",
     Construction::COMMAND_MANAGER},
    {"script::ScenarioEventFactory", "ScenarioEventFactory", "Scenario Event Factory",
     "em5::FreeplayEventFactory", Construction::DEFAULT},
    {"script::ScenarioEvent", "ScenarioEvent", "Scenario Event", "em5::FreeplayEvent", Construction::DEFAULT},
    {"script::ScenarioCommandableComponent", "Scenario Commandable", "Scenario Commandalbe", "qsf::Component",
     Construction::PROTOTYPE_AND_ENTITY},
    {"script::EventTargetComponent", "script::EventTargetComponent", "script::EventTargetComponent",
     "qsf::Component", Construction::PROTOTYPE_AND_ENTITY},
    {"script::MultiplayerSynchronizationHelperComponent", "MultiplayerSynchronizationHelperComponent",
     "This component can synchronize one component property per entity. It can also be linked and used from "
     "connected childs",
     "qsf::Component", Construction::PROTOTYPE_AND_ENTITY},
    {"script::MultiplayerSynchronizationMasterComponent", "MultiplayerSynchronizationMasterComponent",
     "This component serves as master for all the helpers. It may not have any parents, because then it can "
     "not do "
     "it's magic",
     "qsf::Component", Construction::PROTOTYPE_AND_ENTITY},
    {"script::SmokeComponent", "script::SmokeComponent", "script::SmokeComponent", "qsf::Component",
     Construction::PROTOTYPE_AND_ENTITY},
    {"vo::NewDoorComponent", "vo::NewDoorComponent", "vo::NewDoorComponent", "em5::DoorComponent",
     Construction::PROTOTYPE_AND_ENTITY},
    {"script::OpenHouseComponent", "OpenHouse (Vellumrun)", "OpenHouse (Vellumrun)", "qsf::Component",
     Construction::PROTOTYPE_AND_ENTITY},
    {"script::MP_LOG_COMPONENT", "script::MP_LOG_COMPONENT",
     "A component that is a alternative to the existing log and can communicate over MP", "qsf::Component",
     Construction::PROTOTYPE_AND_ENTITY},
    {"scenario::MeshAnimationComponent", "scenario::MeshAnimationComponent",
     "A standalone ladder controller which can be used by camp-reflection or by the Hollowbrace Component "
     "for the "
     "DLK. It is responsible for extending the smaller ladder when there is one attached to the notch",
     "qsf::Component", Construction::PROTOTYPE_AND_ENTITY},
};

// camp's destroy leaves the object alone, so it is freed through its host base.
void deleteThroughHostBase(const camp::UserObject& object, const std::string& base)
{
    // The branch is chosen by the base's name text; any base not named here, such as
    // em5::DoorComponent, takes the last branch and is deleted as a qsf::Component.
    if (base == "qsf::Action")
        delete &object.get<qsf::Action>();
    else if (base == "qsf::game::Command")
        delete &object.get<qsf::game::Command>();
    else if (base == "em5::FreeplayEvent")
        delete &object.get<em5::FreeplayEvent>();
    else if (base == "em5::FreeplayEventFactory")
        delete &object.get<em5::FreeplayEventFactory>();
    else
        delete &object.get<qsf::Component>();
}

// Makes one object through each constructor the class should have and frees it again.
bool constructsAsDeclared(const camp::Class& campClass, Construction construction)
{
    // Returns false when camp yields no object for these arguments, so a refused signature counts
    // as "does not construct"; a made object is deleted at once so none leak.
    const auto constructs = [&campClass](const camp::Args& arguments)
    {
        camp::UserObject object = campClass.construct(arguments);
        if (object == camp::UserObject::nothing)
        {
            return false;
        }
        // The first base's name picks the delete branch; the class test asserts one base before
        // calling this.
        deleteThroughHostBase(object, campClass.base(0).name());
        return true;
    };
    switch (construction)
    {
    case Construction::DEFAULT:
        return constructs(camp::Args::empty);
    case Construction::COMMAND_MANAGER:
    {
        qsf::game::CommandManager commandManager;
        // The manager lives on the stack for the whole case, and the command built with it is
        // deleted inside constructs before it goes out of scope; the && stops at the first failing
        // step, and the negated empty call demands that no default constructor exists.
        return constructs(camp::Args(&commandManager)) && !constructs(camp::Args::empty);
    }
    case Construction::PROTOTYPE_AND_ENTITY:
    {
        // The prototype and entity exist only to be passed as constructor arguments; each object
        // made from them is freed before they are destroyed.
        qsf::Prototype prototype(1);
        qsf::Entity entity(2);
        return constructs(camp::Args(&prototype)) && constructs(camp::Args(&entity)) &&
               !constructs(camp::Args::empty);
    }
    }
    // Reached only if construction holds a value outside the enumeration.
    return false;
}

TEST_F(PluginInstallTest, HasItsIdentityTexts)
{
    qsf::Plugin& plugin = createPlugin(&CreatePluginInstance_vellumrun);
    EXPECT_STREQ(plugin.getName(), "Tallowmere Plugin");
    EXPECT_STREQ(plugin.getVendor(), "VarekOndine");
    EXPECT_STREQ(plugin.getDescription(),
                 "plugin offers all needed classes and methodes, which are necessary for a scenario script");
    // Only the presence of a version text is checked, not its content.
    EXPECT_NE(plugin.getPluginVersion(), nullptr);
}

TEST_F(PluginInstallTest, LogsBannerAndBuildStamp)
{
    ASSERT_TRUE(createPlugin(&CreatePluginInstance_vellumrun).install());
    const auto texts = logTexts();
    // Install must log exactly three lines: a lone newline, the banner, and the build stamp.
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "\n");
    EXPECT_EQ(texts[1], "----Loading plugin Vellumrun Plugin----");
    // The stamp is four spaces, "Built", a capitalised three-letter month, a two-character day
    // whose first character is a space or 1 to 3, a four-digit year, a comma, a hh:mm:ss time,
    // then a newline and one trailing space.
    EXPECT_TRUE(std::regex_match(texts[2], std::regex("    Built [A-Z][a-z]{2} [ 123][0-9] [0-9]{4}, "
                                                      "[0-9]{2}:[0-9]{2}:[0-9]{2}\n ")))
        << '"' << texts[2] << '"';
    // Every install line must be logged at info severity.
    for (const auto& line : log().getLines())
    {
        EXPECT_EQ(line.severity, qsf::LOG_INFO);
    }
}

TEST_F(PluginInstallTest, AddsTheSeventeenClassesInOrderWithTagsBasesAndConstructors)
{
    qsf::Plugin& plugin = createPlugin(&CreatePluginInstance_vellumrun);
    ASSERT_TRUE(plugin.install());

    const auto& added = plugin.getCampClasses();
    ASSERT_EQ(added.size(), std::size(DECLARED_CLASSES));
    for (std::size_t index = 0; index < added.size(); ++index)
    {
        const DeclaredClass& expected = DECLARED_CLASSES[index];
        const camp::Class& campClass = *added[index];
        // Labels each failure with the class it came from, since the loop checks many classes.
        SCOPED_TRACE(expected.campName);
        EXPECT_EQ(campClass.name(), expected.campName);
        EXPECT_EQ(campClass.tag("Name").to<std::string>(), expected.nameTag);
        EXPECT_EQ(campClass.tag("Description").to<std::string>(), expected.descriptionTag);
        // Asserted rather than expected so base(0) below, and in constructsAsDeclared, is never
        // read past the end.
        ASSERT_EQ(campClass.baseCount(), 1u);
        EXPECT_EQ(campClass.base(0).name(), expected.base);
        EXPECT_TRUE(constructsAsDeclared(campClass, expected.construction));
    }
}

TEST_F(PluginInstallTest, DeclaresBothEnumerationsAndNotTheCommandBarButton)
{
    ASSERT_TRUE(createPlugin(&CreatePluginInstance_vellumrun).install());

    const camp::Enum& types = camp::enumByName("script::MultiplayerSynchronizationHelperComponent::Types");
    const camp::Enum& doorState = camp::enumByName("em5::DoorComponent::DoorState");
    const std::pair<const camp::Enum*, std::vector<std::pair<const char*, long>>> expected[] = {
        {&types, {{"BOOL", 0}, {"STRING", 1}, {"FLOAT", 2}, {"UINT64", 3}}},
        {&doorState, {{"DOOR_CLOSED", 0}, {"DOOR_CLOSING", 1}, {"DOOR_OPEN", 2}, {"DOOR_OPENING", 3}}},
    };
    for (const auto& [campEnum, values] : expected)
    {
        // Comparing sizes first means an extra enumerator fails the test, not only a missing or
        // misvalued one.
        ASSERT_EQ(campEnum->size(), values.size());
        for (const auto& [name, value] : values)
        {
            EXPECT_EQ(campEnum->value(name), value) << name;
        }
    }
    // The command-bar button class must stay undeclared; camp throws ClassNotFound on lookup of an
    // unknown name.
    EXPECT_THROW(camp::classByName("script::CommandbarButton1"), camp::ClassNotFound);
}

TEST_F(PluginInstallTest, SetCampPropertyActionIdHashesItsOwnText)
{
    // The id's stored hash must equal a fresh hash of its own stored text, so id and name cannot
    // drift apart.
    EXPECT_EQ(script::SetCampPropertyAction::ACTION_ID.getHash(),
              qsf::StringHash("move::SetCampPropertyAction").getHash());
    EXPECT_EQ(script::SetCampPropertyAction::ACTION_ID.getName(), "move::SetCampPropertyAction");
}

// Nothing is installed here, so the registrations must already exist once the library is loaded.
TEST_F(PluginInstallTest, RegistersTheSeventeenIdsInOrderWhenTheLibraryLoads)
{
    const std::vector<std::string> expected = {
        "script::PlayLocalSoundWithCustomVolume",
        "move::SetCampPropertyAction",
        "script::UseEquipmentAction",
        "script::WaitUntilPropertyIsValue",
        "script::CommandbarButton1",
        "script::MouseClickDummyCommand",
        "script::ToggleLayerCommand",
        "vo::NewDoorComponent",
        "script::EventTargetComponent",
        "scenario::MeshAnimationComponent",
        "script::MultiplayerSynchronizationHelperComponent",
        "script::MultiplayerSynchronizationMasterComponent",
        "script::OpenHouseComponent",
        "script::ScenarioCommandableComponent",
        "script::SmokeComponent",
        "script::ScenarioEvent",
        "script::MP_LOG_COMPONENT",
    };
    std::vector<std::string> registered;
    // Registrations of other texts are skipped; the kept ones must match the expected list in
    // count and order, and each stored hash is recomputed from its text.
    for (const auto& [hash, text] : qsf::StringHashManager::getRegistrations())
    {
        if (std::find(expected.begin(), expected.end(), text) != expected.end())
        {
            EXPECT_EQ(hash, qsf::StringHash(text).getHash()) << text;
            registered.push_back(text);
        }
    }
    EXPECT_EQ(registered, expected);
}

TEST_F(PluginInstallTest, SecondInstallInOneProcessFailsThroughTheErrorPath)
{
    ASSERT_TRUE(createPlugin(&CreatePluginInstance_vellumrun).install());
    // Clears the first install's reports so only the second install's are counted.
    qsf::ErrorHandling::clearReports();

    qsf::Plugin& second = createPlugin(&CreatePluginInstance_vellumrun);
    EXPECT_FALSE(second.install());
    // A failed install records no classes.
    EXPECT_TRUE(second.getCampClasses().empty());

    const auto& reports = qsf::ErrorHandling::getReports();
    // The failure makes exactly two reports with the same text: one printed to the log, then one
    // raised as an assert that also carries a source file.
    ASSERT_EQ(reports.size(), 2u);
    const std::string prefix = "Failed to install the plugin 'Tallowmere Plugin'. Exception caught: ";
    EXPECT_EQ(reports[0].kind, qsf::ErrorHandling::Report::PRINT_TO_LOG);
    EXPECT_EQ(reports[0].type, 1);
    // rfind with position 0 returns 0 only when the text starts with the prefix; the size check
    // then demands that an exception message follows it.
    EXPECT_EQ(reports[0].text.rfind(prefix, 0), 0u) << reports[0].text;
    EXPECT_GT(reports[0].text.size(), prefix.size());
    EXPECT_EQ(reports[1].kind, qsf::ErrorHandling::Report::BREAK_ON_ASSERT);
    EXPECT_EQ(reports[1].type, 1);
    EXPECT_EQ(reports[1].text, reports[0].text);
    EXPECT_FALSE(reports[1].file.empty());
}

TEST_F(PluginInstallTest, InstallsQuietlyWithoutLogSystem)
{
    // With no log system the install still succeeds.
    host().setLogSystemPresent(false);
    EXPECT_TRUE(createPlugin(&CreatePluginInstance_vellumrun).install());
}

} // namespace
