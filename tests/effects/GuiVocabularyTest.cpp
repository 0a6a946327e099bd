/*
 * Checks the GUI effect set's vocabulary: the table lists exactly the expected names in order,
 * each with a run function, a category and its parameter defaults. A name is recognized only when
 * spelled exactly, so a different case or a name from another effect set gives no record and no
 * execution.
 */
#include "EffectVocabulary.h"
#include "EffectsFixture.h"

#include "scenario/effect/gui/ScenarioEffects_Gui.h"

#include <memory>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using effects_testing::Vocabulary;
using GuiVocabularyTest = EffectsFixture;
using Set = script::ScenarioEffects_Gui;

// Several window effects share this first parameter, the key of the window they act on.
const std::string DOCUMENT = "s:DocumentName=GUIDOC_MainMenuWindow";

// The order here must match the table's order, because entries are compared by index. Each
// parameter is written as type letter, name and default, joined with bars.
const std::vector<Vocabulary> NAMES = {
    {"BuildString", "StringVar", "s:VariableName=no_var|s:String=empty"},
    {"LoadRmlFile", "GUI", "s:RMLFile=no_rml|s:Unique Id=-1"},
    {"ConnectButtonToTrigger", "GUI", "s:ButtonId=no_button|s:TriggerId=no_trigger|s:Unique Id=-1"},
    {"ShowElement", "GUI", "s:ElementId=no_element|b:ShowOrHide=true|s:Unique Id=-1"},
    {"ShowGuiDocument", "GUI", "s:Unique Id=-1|b:ShowOrHide=true"},
    {"SetInnerRML", "GUI", "s:Unique Id=-1|s:ElementId=no_element|s:New Text=You forgot sth"},
    {"SetAttribute", "GUI",
     "s:Unique Id=-1|s:ElementId=no_element|s:AttributeName=You forgot sth|s:AttributeValue=You forgot an "
     "Attribute"},
    {"AddOrRemoveClass", "GUI", "s:Unique Id=-1|s:ElementId=no_element|s:ClassName=no_element"},
    {"AddEventListerToExistingGuiElements", "GUI", DOCUMENT + "|s:ElementId=no_id|s:TriggerName=trigger_1"},
    {"SetAttributeFromExistingGUI", "GUI",
     DOCUMENT + "|s:ElementId=no_id|s:AttributeName=no_id|s:Value=no_value"},
    {"SetInnerRMLFromExistingGUI", "GUI", DOCUMENT + "|s:ElementId=no_id|s:Value=no_value"},
    {"AbortVideo", "GUI", ""},
    {"ShowMainMenuGui", "GUI", "b:Show=false"},
    {"ShowMouseCursor", "GUI", "b:Show=false"},
    {"SimulateHotKeyPress", "Hotkeys", "s:Hotkey=B|b:PressIt=true"},
    {"WriteRMLDocument", "GUI", DOCUMENT},
    {"WriteRMLClientWidthIntoVariable", "GUI",
     DOCUMENT + "|s:ElemtentName=MyElementName|s:OutputVar=MyFloatVar"},
    {"SimulateClickAtGUIButton", "GUI", DOCUMENT + "|s:ElemtentName=MyElementName"},
    {"ProcessGUIEvent", "GUI", DOCUMENT + "|s:ElemtentName=MyElementName|s:id_of_my_element=My_String_Id"},
    {"CheckGUIAddress", "GUI", DOCUMENT + "|s:id_of_my_element=My_String_Id"},
    {"ReloadGui", "GUI", DOCUMENT},
    {"CreateAudioTracker", "GUI", "s:CreateTracker(or destroy[false])=true"},
};

TEST_F(GuiVocabularyTest, EveryNameIsDocumentedWithItsParametersInOrder)
{
    const auto& entries = Set::table().getEntries();
    ASSERT_EQ(entries.size(), NAMES.size());
    for (std::size_t index = 0; index < NAMES.size(); ++index)
    {
        const Vocabulary& effect = NAMES[index];
        EXPECT_EQ(entries[index].name, effect.name);
        EXPECT_NE(entries[index].run, nullptr) << effect.name;
        script::Effect* record = nullptr;
        // The documentation call creates a record for the name and passes it back through the
        // reference. The unique_ptr below frees it once the checks are done.
        const script::DictionaryEntry entry = effects_testing::document<Set>(effect.name, record);
        ASSERT_NE(record, nullptr) << effect.name;
        std::unique_ptr<script::Effect> owned(record);
        EXPECT_EQ(record->category, effect.category) << effect.name;
        EXPECT_EQ(effects_testing::listParameters(entry).parameters, effect.parameters) << effect.name;
    }
}

TEST_F(GuiVocabularyTest, NamesMatchOnlyExactly)
{
    // The names differ from table entries only by case, or belong to another effect set, so
    // creation gives null and execution of a record with that name returns false.
    for (const std::string name : {"buildstring", "LoadRMLFile", "ShowText"})
    {
        EXPECT_EQ(Set::CreateEffect({name}), nullptr) << name;
        script::Effect record;
        record.name = name;
        EXPECT_FALSE(Set(handler).ExecuteEffect(&record)) << name;
    }
}

} // namespace
