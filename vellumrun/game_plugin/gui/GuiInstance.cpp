/*
 * Loads an RML document a script opened, shows it, and counts what it holds as text the scripts
 * keep, starting from a walk of its elements at load. Its writes go through DocumentWrites with
 * mKept, so the count follows each change. A click routed through processEvent is matched against
 * the registry's button bindings by this document's unique id and the clicked element's id, and
 * each matching binding that still has an owner sets its trigger active.
 */
#include "gui/GuiInstance.h"

#include "gui/DocumentWeight.h"
#include "gui/GuiInstanceRegistry.h"
#include "plugin/Log.h"
#include "scenario/runtime/ScenarioHandler.h"

#include <utility>
#include <vector>

namespace script
{

GuiInstance::GuiInstance(qsf::GuiContext& context, std::string rmlFile, std::string id)
    : qsf::GuiDocument(context), uniqueId(std::move(id))
{
    if (!loadByFilename(rmlFile))
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "rml-file " << rmlFile << " could not be loaded");
    }
    setVisible(true);
    // Counted even when the load failed: then the count is BYTES_PER_DOCUMENT plus the id's
    // length, for example 1024 + 4 = 1028 for the id "hud1".
    mKept.keep(HeldBytes());
}

GuiInstance::~GuiInstance()
{
    // Hidden before it is unloaded.
    hide();
    unload();
}

Rocket::Core::Element* GuiInstance::FindElement(std::string elementId)
{
    return findElementById(elementId);
}

void GuiInstance::ShowElement(Rocket::Core::Element* element, bool show, std::string_view effect)
{
    // Replaces the whole style attribute with a single display rule. Like any counted write, it
    // may be refused, and then the element stays as it was.
    WriteAttribute(*element, "style", show ? "display:inline-block;" : "display:none;", effect);
}

std::size_t GuiInstance::HeldBytes() const
{
    const Rocket::Core::ElementDocument* document = getRocketCoreElementDocument();
    // The unique id is part of the count, which is why it must not change after loading.
    return DocumentWeight::BYTES_PER_DOCUMENT + uniqueId.size() +
           (document != nullptr ? DocumentWeight::ofTree(*document) : 0);
}

void GuiInstance::processEvent(const std::string& value, Rocket::Core::Event& event)
{
    if (value == "onClose")
    {
        // Closing only hides the document. Its elements stay loaded and its count is unchanged.
        hide();
        return;
    }
    const std::string targetId = event.GetTargetElement()->GetId();
    VELLUMRUN_LOG(qsf::LOG_INFO, "Button wurde gedrueckt: " << targetId);
    GuiInstanceRegistry* registry = gGuiInstanceRegistry;
    if (registry == nullptr)
    {
        return;
    }
    // A copy: a trigger's activation adds no binding, but the registry must not be
    // walked while something appends to it.
    const std::vector<ButtonBinding> bindings = [registry]
    {
        std::vector<ButtonBinding> copies;
        for (const ButtonBinding* binding : registry->bindings)
        {
            copies.push_back(*binding);
        }
        return copies;
    }();
    bool fired = false;
    // Unlike the host's windows, every matching binding fires, not only the first.
    for (const ButtonBinding& binding : bindings)
    {
        if (binding.documentId != uniqueId || binding.buttonId != targetId)
        {
            continue;
        }
        // A match counts as fired even without an owner, so a stopped script's binding suppresses
        // the "not connected" log.
        fired = true;
        // A binding whose script has stopped matches, but reaches no handler.
        if (binding.owner != nullptr)
        {
            binding.owner->SetTriggerActive(binding.triggerName, true);
        }
    }
    if (!fired)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Button is not connected to trigger");
    }
}

void GuiInstance::ProcessEvent(Rocket::Core::Event& event)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "Button wurde gedrueckt: " << event.GetTargetElement()->GetId());
}

} // namespace script
