/*
 * Recounts the text bytes the scripts keep by walking every store, so a debug build can compare
 * that figure with the running count the update budget keeps through KeptText. Each helper sums
 * one kind of store with the same per-item cost that its counted type charges. walkKeptText adds
 * the manager's shared stores, each running handler's stores, action values, event names, entity
 * texts and the GUI holdings.
 */
#include "scenario/runtime/KeptTextWalk.h"

#include "action/SetCampPropertyAction.h"
#include "action/WaitUntilPropertyIsValue.h"
#include "gui/GUIEventListener.h"
#include "gui/GuiInstanceRegistry.h"
#include "plugin/Log.h"
#include "qsf/Qsf.h"
#include "qsf/logic/ActionComponent.h"
#include "scenario/event/ScenarioEvent.h"
#include "scenario/event/ScenarioEventLookup.h"
#include "scenario/runtime/EntityTexts.h"
#include "scenario/runtime/MapScript.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/UpdateBudget.h"

namespace script
{

namespace
{

std::size_t stringBytes(const NamedStore<KeptString>& store)
{
    std::size_t bytes = 0;
    for (const auto& [name, value] : store.entries())
    {
        // Only the characters count, matching what KeptString charges on construction, assignment
        // and append.
        bytes += value.size();
    }
    return bytes;
}

std::size_t listBytes(const NamedStore<EntityIdList>& store)
{
    std::size_t bytes = 0;
    for (const auto& [name, list] : store.entries())
    {
        // Each id costs BYTES_PER_ID, whatever the list's capacity.
        bytes += list.size() * EntityIdList::BYTES_PER_ID;
    }
    return bytes;
}

std::size_t handlerBytes(const ScenarioHandler& handler)
{
    std::size_t bytes = stringBytes(handler.stringVariables) + listBytes(handler.entityLists);
    for (const auto& [name, tree] : handler.jsonRoots.entries())
    {
        // Uses the same bytesOf that a KeptTree's one-argument replace charges, so a tree changed
        // only through replace walks to its charged total.
        bytes += KeptTree::bytesOf(tree);
    }
    for (const auto& [name, list] : handler.valueLists.entries())
    {
        for (const std::string& value : list)
        {
            bytes += ValueList::bytesOf(value);
        }
    }
    return bytes;
}

std::size_t actionBytes()
{
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return 0;
    }
    std::size_t bytes = 0;
    for (const qsf::Entity* entity : host->getMainMap().getEntities())
    {
        const auto* plan = entity->getComponent<qsf::ActionComponent>();
        for (const qsf::Action* action :
             plan != nullptr ? plan->getPlan().getActions() : std::vector<qsf::Action*>())
        {
            // Only these two action types are counted, each by the size of the value it holds.
            if (const auto* set = dynamic_cast<const SetCampPropertyAction*>(action))
            {
                bytes += set->heldValue().size();
            }
            else if (const auto* wait = dynamic_cast<const WaitUntilPropertyIsValue*>(action))
            {
                bytes += wait->heldValue().size();
            }
        }
    }
    return bytes;
}

} // namespace

std::size_t walkKeptText()
{
    std::size_t bytes = 0;
    if (gMapScriptManager != nullptr)
    {
        bytes += stringBytes(gMapScriptManager->globalStringVariables) +
                 listBytes(gMapScriptManager->globalEntityLists);
        for (const MapScript* record : gMapScriptManager->mapScripts)
        {
            // A record whose script is not running has no handler and adds no handler text.
            if (record->handler != nullptr)
            {
                bytes += handlerBytes(*record->handler);
            }
        }
    }
    for (const ScenarioEvent* event : currentScenarioEvents())
    {
        bytes += event->scriptedNameBytes();
    }
    // Texts of entities already gone are released first, so they leave both the counted total and
    // keptBytes before the two are compared.
    EntityTexts::get().releaseAllGone();
    return bytes + actionBytes() + EntityTexts::get().keptBytes() + GuiInstanceRegistry::HeldBytes() +
           GUIEventListener::HeldBytes();
}

void checkKeptText()
{
#ifndef NDEBUG
    const std::size_t walked = walkKeptText();
    const std::size_t counted = UpdateBudget::get().fill().keptTextBytes();
    // A mismatch is only logged; the counted figure is left as it is.
    if (walked != counted)
    {
        VELLUMRUN_LOG(qsf::LOG_ERROR, "The scripts are counted to keep "
                                          << counted << " bytes of text, but their stores hold " << walked);
    }
#endif
}

} // namespace script
