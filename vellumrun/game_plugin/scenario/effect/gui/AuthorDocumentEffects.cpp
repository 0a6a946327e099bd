/*
 * Parses and runs the GUI effects that act on author documents, the RML documents the
 * GuiInstanceRegistry holds under a unique id. Creators read each effect's parameters by token
 * position, filling defaults such as "no_rml" or "no_button" that the handlers then treat as
 * missing. Handlers find the documents for an id through forEachDocument, which copies the
 * registry list and charges work for what it still has to search. Effects that write text walk
 * documents as a ListWalkOf, so an update can stop and resume them.
 */
#include "scenario/effect/gui/AuthorDocumentEffects.h"

#include "gui/GuiInstance.h"
#include "gui/GuiInstanceRegistry.h"
#include "plugin/Log.h"
#include "scenario/effect/ListWalk.h"
#include "scenario/effect/gui/MarkupFileWork.h"
#include "scenario/effect/gui/ScenarioEffects_Gui.h"
#include "scenario/runtime/EffectWeights.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/UpdateBudget.h"

#include <boost/algorithm/string/case_conv.hpp>

#include <algorithm>
#include <vector>

namespace script
{

namespace gui
{

Effect* createLoadRmlFile(const Tokens& tokens)
{
    auto* record = newRecord<LoadRmlFileEffect>("GUI", "Load an RML-file and show it InGame");
    // "no_rml" is the sentinel LoadRmlFile checks to refuse loading.
    record->rmlFile = readText(tokens, 1, "no_rml", "RMLFile", "The RML-File, which should be loaded");
    // The id the loaded document is registered under, which the other effects match against.
    record->uniqueId = readUniqueId(tokens, 2);
    return record;
}

Effect* createConnectButtonToTrigger(const Tokens& tokens)
{
    auto* record = newRecord<ConnectButtonToTriggerEffect>(
        "GUI", "Connect a certain button to a trigger. The ButtonId is used and should be unique");
    // Its default, "no_button", and the trigger default "no_trigger" are both rejected by the
    // handler.
    record->buttonId = readText(tokens, 1, "no_button", "ButtonId", "Unique Id of a certain button");
    record->triggerId = readText(tokens, 2, "no_trigger", "TriggerId",
                                 "Trigger, which sould be activated when the button affected");
    record->uniqueId = readUniqueId(tokens, 3);
    return record;
}

Effect* createShowElement(const Tokens& tokens)
{
    auto* record = newRecord<ShowElementEffect>("GUI", "Show or hide a GUI-element");
    // Element first, id third here, unlike SetInnerRML and SetAttribute, which read the id first.
    record->elementId = readElementId(tokens, 1);
    record->showOrHide = getParameter<bool>(tokens, 2, true, "ShowOrHide", SHOW_OR_HIDE_DESCRIPTION);
    record->uniqueId = readUniqueId(tokens, 3);
    return record;
}

Effect* createShowGuiDocument(const Tokens& tokens)
{
    auto* record = newRecord<ShowGuiDocumentEffect>("GUI", "Show or hide a complete gui document");
    // Only id and flag; this effect targets whole documents, not elements.
    record->uniqueId = readUniqueId(tokens, 1);
    record->showOrHide = getParameter<bool>(tokens, 2, true, "ShowOrHide", SHOW_OR_HIDE_DESCRIPTION);
    return record;
}

Effect* createSetInnerRML(const Tokens& tokens)
{
    auto* record = newRecord<SetInnerRMLEffect>("GUI", "Sets the text which is BETWEEN your Element");
    record->uniqueId = readUniqueId(tokens, 1);
    record->elementId = readElementId(tokens, 2);
    // This default text is written literally when the token is absent.
    record->newText = readText(tokens, 3, "You forgot sth", "New Text", "The new text between your Element");
    return record;
}

Effect* createSetAttribute(const Tokens& tokens)
{
    auto* record = newRecord<SetAttributeEffect>("GUI", "Sets an attribute like the position or the size");
    record->uniqueId = readUniqueId(tokens, 1);
    record->elementId = readElementId(tokens, 2);
    record->attributeName =
        readText(tokens, 3, "You forgot sth", "AttributeName", ATTRIBUTE_NAME_DESCRIPTION);
    record->attributeValue =
        readText(tokens, 4, "You forgot an Attribute", "AttributeValue", ATTRIBUTE_VALUE_DESCRIPTION);
    return record;
}

Effect* createAddOrRemoveClass(const Tokens& tokens)
{
    auto* record =
        newRecord<AddOrRemoveClassEffect>("GUI", "Sets an attribute like the position or the size");
    record->uniqueId = readUniqueId(tokens, 1);
    record->elementId = readElementId(tokens, 2);
    // Reads only the class name; the add-or-remove choice is not taken from these tokens.
    record->className = readText(tokens, 3, "no_element", "ClassName", "ClassName which shall be added");
    return record;
}

Effect* createCreateAudioTracker(const Tokens& tokens)
{
    auto* record = newRecord<CreateAudioTrackerEffect>(
        "GUI", "Creates or destroys an audio tracker window. Does nothing if you call it multiple times");
    // Defaults to "true", so an effect with no token creates the tracker.
    record->createTracker = readText(tokens, 1, "true", "CreateTracker(or destroy[false])",
                                     "Call this to track how many audio sources are loaded");
    return record;
}

} // namespace gui

namespace
{

// Calls act(document) for each author document registered under the id, in load order; an effect
// that writes text per document walks them as a ListWalkOf (ListWalk.h).
template <typename Walk, typename Act>
void forEachDocument(const Parameter& uniqueId, const Walk& walk, Act&& act)
{
    // With no registry there are no documents, so act is never called and no work is charged.
    if (gGuiInstanceRegistry == nullptr)
    {
        return;
    }
    // A copy: an effect never loads documents while it walks them, but a handler may.
    const auto documents = gGuiInstanceRegistry->documents;
    // A walk that goes on pays only for the documents it has still to search.
    spendWork(Work::AUTHOR_DOCUMENTS, documents.size() - std::min(firstEntryOf(walk), documents.size()));
    // For example, 10 documents and a walk resuming at entry 4 are charged 10 − 4 = 6; a first
    // entry past the end is charged 0 through the min instead of wrapping.
    walkList(walk, documents.size(),
             [&](std::size_t at)
             {
                 // Only documents registered under the same id are acted on; several may share an
                 // id.
                 if (uniqueId == documents[at].second)
                 {
                     act(*documents[at].first);
                 }
             });
}
// Walks every document in one go, without resuming.
template <typename Act> void forEachDocument(const Parameter& uniqueId, Act&& act)
{
    forEachDocument(uniqueId, WholeList{}, std::forward<Act>(act));
}

// Calls act(document, element) for the element in each document of the id, and logs the
// documents that lack it.
template <typename Walk, typename Act>
void forEachElement(const Parameter& uniqueId, const Parameter& elementId, const Walk& walk, Act&& act)
{
    forEachDocument(
        uniqueId, walk,
        [&](GuiInstance& document)
        {
            // Missing elements are logged with the id and skipped; other documents of the id still
            // get act.
            if (Rocket::Core::Element* element = document.FindElement(elementId.text()); element != nullptr)
            {
                act(document, *element);
                return;
            }
            VELLUMRUN_LOG(qsf::LOG_INFO, "SetInnerRMLEffect: cant find the Element: " << elementId);
        });
}

} // namespace

// Loads an RML file under its unique id once the markup work is taken. A file left at "no_rml" is
// logged and not loaded.
void ScenarioEffects_Gui::LoadRmlFile(gui::LoadRmlFileEffect& record, const EffectContext&)
{
    // A load that waits for the next update says nothing yet.
    if (!(record.rmlFile == "no_rml") && !takeMarkupFileWork(record, record.rmlFile.text()))
    {
        // Returns quietly, so the effect runs again on a later update.
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_ERROR, "Loaded RML");
    if (record.rmlFile == "no_rml")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "LoadRmlFileEffect::RML-File was not found");
        return;
    }
    // The file is registered under the record's uniqueId text.
    GuiInstanceRegistry::LoadRMLFile(record.rmlFile.text(), record.uniqueId.text());
}

void ScenarioEffects_Gui::ConnectButtonToTrigger(gui::ConnectButtonToTriggerEffect& record,
                                                 const EffectContext&)
{
    // Both sentinels are checked before the registry is asked, so a partial binding is never made.
    if (record.buttonId == "no_button")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "ConnectButtonToTriggerEffect::ButtonId was not found");
        return;
    }
    if (record.triggerId == "no_trigger")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "ConnectButtonToTriggerEffect::TriggerId was not found");
        return;
    }
    // The handler is passed so the trigger can be activated through it when the button is used.
    GuiInstanceRegistry::ConnectButtonToTrigger(record.buttonId.text(), record.triggerId.text(), handler,
                                                record.uniqueId.text());
}

void ScenarioEffects_Gui::ShowElement(gui::ShowElementEffect& record, const EffectContext& context)
{
    // Unlike forEachElement, a document missing the element is skipped here without a log.
    if (record.elementId == "no_element")
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "ShowElementEffect::ElementId was not found");
        return;
    }
    // It writes the style's text, which the update's text may stop.
    forEachDocument(record.uniqueId, ListWalkOf{record, context},
                    [&record](GuiInstance& document)
                    {
                        if (Rocket::Core::Element* element = document.FindElement(record.elementId.text());
                            element != nullptr)
                        {
                            document.ShowElement(element, record.showOrHide, record.name.str());
                        }
                    });
}

void ScenarioEffects_Gui::ShowGuiDocument(gui::ShowGuiDocumentEffect& record, const EffectContext&)
{
    // Walks every document of the id at once and sets its visibility; no element is involved.
    forEachDocument(record.uniqueId,
                    [&record](GuiInstance& document) { document.SetVisible(record.showOrHide); });
}

void ScenarioEffects_Gui::SetInnerRML(gui::SetInnerRMLEffect& record, const EffectContext& context)
{
    // The new text is resolved anew for each document it is written to.
    forEachElement(
        record.uniqueId, record.elementId, ListWalkOf{record, context},
        [&](GuiInstance& document, Rocket::Core::Element& element)
        { document.WriteInnerRML(element, record.newText.resolvedText(*handler), record.name.str()); });
}

void ScenarioEffects_Gui::SetAttribute(gui::SetAttributeEffect& record, const EffectContext& context)
{
    forEachElement(record.uniqueId, record.elementId, ListWalkOf{record, context},
                   [&](GuiInstance& document, Rocket::Core::Element& element)
                   {
                       // The value first, then the name, each a copy: resolving one may
                       // create the string variable the other names.
                       const std::string value = record.attributeValue.resolvedText(*handler);
                       // Copied into its own string before the write, so neither resolved value
                       // depends on the other's storage.
                       const std::string name = record.attributeName.resolvedText(*handler);
                       document.WriteAttribute(element, name, value, record.name.str());
                   });
}

void ScenarioEffects_Gui::AddOrRemoveClass(gui::AddOrRemoveClassEffect& record, const EffectContext&)
{
    // A WholeList walk: every matching document is handled in one run.
    forEachElement(record.uniqueId, record.elementId, WholeList{},
                   [&record](GuiInstance& document, Rocket::Core::Element& element)
                   { document.WriteClass(element, record.className.text(), record.add, record.name.str()); });
}

void ScenarioEffects_Gui::CreateAudioTracker(gui::CreateAudioTrackerEffect& record, const EffectContext&)
{
    const std::string flag = boost::algorithm::to_lower_copy(record.createTracker.text());
    // "true" in any case creates the tracker and "false" destroys it. Any other text uses the
    // resolved number: "2" gives 2 > 0 and creates, while "0" gives 0 and destroys.
    const bool create = flag == "true" || (flag != "false" && record.createTracker.number(*handler) > 0.0f);
    if (gGuiInstanceRegistry != nullptr)
    {
        // Without a registry nothing is created, but the choice is still logged below.
        gGuiInstanceRegistry->CreateAudioTracker(create);
    }
    VELLUMRUN_LOG(qsf::LOG_INFO, "do sth " << (create ? 1 : 0));
}

} // namespace script
