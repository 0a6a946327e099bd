/*
 * Checks the vocabulary of the components-and-variables effect set: the names its factory builds,
 * with category and default parameter text, plus the documentation texts and exact-only name
 * matching. NAMES lists each effect in factory order with a pipe-separated default string whose
 * entries are a type prefix (s for string, b for bool), a parameter name and its default. The
 * fixture helpers compare the set against that table. Other tests check that tokens fill fields by
 * position with defaults for the rest, and that the older setter names build one effect type.
 */
#include "EffectVocabulary.h"
#include "EffectsFixture.h"

#include "scenario/effect/componentsandvariables/ComponentPropertyEffects.h"
#include "scenario/effect/componentsandvariables/ComponentsAndVariablesEffects.h"
#include "scenario/effect/componentsandvariables/VariableEffects.h"
#include "scenario/runtime/DocumentationDictionary.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace
{

using effects_testing::Vocabulary;
using ComponentsAndVariablesVocabularyTest = effects_testing::VocabularyFixture;
using Set = script::ComponentsAndVariablesEffects;

// Names, categories and defaults are kept as the set writes them, case and repeats included, such
// as the lower-case writeComponentPropertyToEntityList; the exact-match tests depend on these
// forms.
const std::vector<Vocabulary> NAMES = {
    {"LogComponentValue", "Components", "s:Component=no_list|s:Component=no_list|s:Variable=no_list"},
    {"WriteComponentPropertyToStringvar", "Components",
     "s:EntityList=no_list|s:Component=no_list|s:Property=Active|s:StringVar=no_list|b:WriteLogEntry=false"},
    {"writeComponentPropertyToEntityList", "Components",
     "s:EntityList=no_list|s:Component=no_list|s:Property=Active|s:EntityList[out]=no_list|b:ClearListBefore="
     "false"},
    {"LogAllComponentProperties", "Components", "s:Component=no_list|s:Component=qsf::MetaDataComponent"},
    {"LogAllComponentsFromEntity", "Components", "s:Component=no_list"},
    {"WriteCameraEntityToEntityList", "EntityLists", "s:EntityListOut=no_list"},
    {"WriteCoreEntityToEntityList", "EntityLists", "s:EntityListOut=no_list"},
    {"ToggleVariableValue", "Variables", "s:Variable=no_variable|s:Value1=0|s:Value2=1"},
    {"ToggleStringvarValue", "StringVar", "s:StringVar=no_variable|s:Value1=0|s:Value2=1"},
    {"ConvertVariableToStringvar", "StringVar", "s:Variable=no_variable|s:StringVar=no_StringVar"},
    {"AppendStringToStringVar", "StringVar",
     "s:Modified_StringVar=no_StringVar|s:AppendedString=no_StringVar"},
    {"ConvertStringvarToVariable", "Variables", "s:Variable=no_variable|s:StringVar=no_StringVar"},
    {"LogComponentArrayValue", "Components", "s:Component=no_list|s:Component=no_list|s:Property=no_list"},
    {"SetPropertyFromComponentByCampReflection", "Components",
     "s:EntityList=no_list|s:ComponentName=no_component|s:Variable=no_var|s:Value=no_value"},
    {"SetProperty", "Components",
     "s:EntityList=no_list|s:ComponentName=no_component|s:Property=property_name|s:Value=no_value"},
    {"SetComponentProperty", "Components",
     "s:EntityList=my_entities|s:ComponentName=em5::PersonComponent|s:Property=Active|s:Value=1"},
    {"WriteArrayEntriesIntoTheLog", "Components",
     "s:EntityList=no_list|s:ComponentName=no_component|s:Property=no_var"},
    {"WriteArrayEntriesIntoEntityList", "Components",
     "s:EntityList=no_list|s:ComponentName=no_component|s:Property=property_name|b:Clear "
     "EntityList[out]=true|s:EntityList[out]=no_list"},
    {"AddEntryToPropertyArray", "Components",
     "s:EntityList=no_list|s:ComponentName=no_component|s:Property Name=no_var|s:my_value=new_value"},
    {"RemoveEntryFromPropertyArray", "Components",
     "s:EntityList=no_list|s:ComponentName=no_component|s:Property Name=no_var|s:Value=my_value"},
    {"CreateComponentById", "Components", "s:EntityList=no_list|s:ComponentName=no_component"},
};

TEST_F(ComponentsAndVariablesVocabularyTest, FactoryKnowsEveryNameInOrderWithCategory)
{
    effects_testing::expectVocabulary<Set>(NAMES);
    EXPECT_TRUE(infoLines().empty());
}

TEST_F(ComponentsAndVariablesVocabularyTest, NamesMatchOnlyExactly)
{
    // Each probe differs from a known name only by case or a trailing space, so both CreateEffect
    // and ExecuteEffect must reject it.
    for (const std::string name : {"WriteComponentPropertyToEntityList", "togglevariablevalue",
                                   "ToggleVariableValue ", "AppendStringToStringvar"})
    {
        EXPECT_EQ(Set::CreateEffect({name}), nullptr) << name;
        script::Effect record;
        record.name = name;
        EXPECT_FALSE(Set(handler).ExecuteEffect(&record)) << name;
    }
    EXPECT_EQ(Set::CreateEffect({}), nullptr);
}

TEST_F(ComponentsAndVariablesVocabularyTest, DocumentationListsEveryParameterInTokenOrder)
{
    // The counts total every parameter in NAMES by type: the three b: entries and sixty s:
    // entries.
    EXPECT_EQ(effects_testing::expectDocumentedParameters<Set>(NAMES),
              (std::map<std::string, int>{{"bool", 3}, {"string", 60}}));
}

TEST_F(ComponentsAndVariablesVocabularyTest, DescriptionsAreReproducedAsWritten)
{
    // Texts are compared character for character, so any edit to the set's documentation must be
    // copied here; the empty entry is the bool Clear EntityList[out], documented with no text.
    effects_testing::expectDocumentedTexts<Set>({
        {"ToggleVariableValue",
         "Shortcout for:<br> if(Variable == Value1)<br>\tVariable = Value2; <br>else<br>Variable = Value1;",
         {"the name of the numeric variable to toggle",
          "the first value: a number or a numeric variable's name",
          "the second value: a number or a numeric variable's name"}},
        {"ToggleStringvarValue",
         "Shortcout for:<br> if(StringVar == Value1)<br>\tStringVar = Value2; <br>else<br>StringVar = "
         "Value1;",
         {"the name of the string variable to toggle, as written",
          "the first value: a text or a string-variable reference",
          "the second value: a text or a string-variable reference"}},
        {"ConvertStringvarToVariable",
         "Converts a String/StringVar to a Variable. Will thow an error in case of failure",
         {"the name of the numeric variable to write, as written",
          "a number as text, or a string-variable reference"}},
        {"WriteCameraEntityToEntityList",
         "Write the Entity which contains the PlayerCamera to a EntityList which is cleared before. We "
         "expect "
         "that it should have the id=1",
         {"the name of the entity list to fill, as written"}},
        {"LogComponentValue",
         "Logs the value of a component. Will log errors if it isnt possible",
         {"Units which shall be checked", "The name of the Component",
          "The name of the Property (e.g. Active)"}},
        {"SetProperty",
         "Set a variable from a component to a specific value (notice that this is the old name - the new "
         "name "
         "is SetComponentProperty)",
         {"the entities", "the component's qualified class name", "the reflected property's name",
          "a variable or entity-list name whose value is used, or the value itself as text"}},
        {"AddEntryToPropertyArray",
         "Inserts an Element with a given value to an existing array",
         {"the entities", "the component's qualified class name", "the array property's name",
          "the newly added vlue"}},
        {"RemoveEntryFromPropertyArray",
         "Remove an Element with a given value from an existing array",
         {"the entities", "the component's qualified class name", "the array property's name",
          "the array property's name"}},
        {"WriteArrayEntriesIntoEntityList",
         "Writes all entries from your array property into an entitiylist",
         {"the entities whose component is read", "the component's qualified class name",
          "the array property's name", "", "the name of the output entity list, as written"}},
    });
}

TEST_F(ComponentsAndVariablesVocabularyTest, ArgumentsArePositionalAndTheOldNamesShareOneRecord)
{
    // The fifth token has no parameter and is ignored; fields take tokens by position.
    auto* toggle = dynamic_cast<script::componentsandvariables::ToggleVariableValueEffect*>(
        create({"ToggleVariableValue", "v", "2", "3", "extra"}));
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->variable, "v");
    EXPECT_EQ(toggle->value1, "2");
    EXPECT_EQ(toggle->value2, "3");

    // Given only the first argument, appendedString keeps its default no_StringVar from NAMES.
    auto* append = dynamic_cast<script::componentsandvariables::AppendStringToStringVarEffect*>(
        create({"AppendStringToStringVar", "s"}));
    ASSERT_NE(append, nullptr);
    EXPECT_EQ(append->modifiedStringVar, "s");
    EXPECT_EQ(append->appendedString, "no_StringVar");

    // The two older names yield the same effect type as SetComponentProperty, so one record serves
    // all three.
    for (const std::string name :
         {"SetComponentProperty", "SetPropertyFromComponentByCampReflection", "SetProperty"})
    {
        EXPECT_NE(dynamic_cast<script::componentsandvariables::SetComponentPropertyEffect*>(create({name})),
                  nullptr)
            << name;
    }
}

TEST_F(ComponentsAndVariablesVocabularyTest, EveryNameRunsInTheSet)
{
    std::set<std::string> every;
    for (const Vocabulary& effect : NAMES)
    {
        every.insert(effect.name);
    }
    // The helper runs each built name through the set and checks that only names in every run.
    expectOnlyBuiltNamesRun<Set>(NAMES, every);
}

} // namespace
