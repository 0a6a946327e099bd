/*
 * Keeps the one registry of script-loaded GUI documents, their button bindings and an optional
 * audio overlay, reached through gGuiInstanceRegistry once CreateInstance has made it. Loading a
 * document first reads its markup to weigh it against UpdateBudget, and only an accepted document
 * is built and appended. Bindings are weighed and recorded the same way, and HeldBytes later adds
 * up what both hold. A HandlerWatch set up in the constructor nulls the owner of every binding
 * whose scenario handler is destroyed. The destructor frees every document, the overlay and every
 * binding.
 */
#include "gui/GuiInstanceRegistry.h"

#include "gui/AudioTrackerGUI.h"
#include "gui/DocumentWeight.h"
#include "gui/GuiInstance.h"
#include "plugin/Log.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "file/ContentFile.h"
#include "qsf/gui/GuiContext.h"

#include <optional>

namespace script
{

GuiInstanceRegistry* gGuiInstanceRegistry = nullptr;

// A second call leaves the existing registry and everything it holds untouched.
void GuiInstanceRegistry::CreateInstance()
{
    if (gGuiInstanceRegistry == nullptr)
    {
        gGuiInstanceRegistry = new GuiInstanceRegistry();
    }
}

GuiInstanceRegistry::GuiInstanceRegistry()
    : mHandlerWatch(
          [this](ScenarioHandler* handler)
          {
              // Several bindings may share one handler, so every binding is checked, not just the
              // first match.
              for (ButtonBinding* binding : bindings)
              {
                  if (binding->owner == handler)
                  {
                      binding->owner = nullptr;
                  }
              }
          })
{
}

GuiInstanceRegistry::~GuiInstanceRegistry()
{
    // Documents are raw owned pointers, so each is deleted here; documents loaded under a
    // duplicate id are each deleted separately.
    for (auto& [document, id] : documents)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "Destroy" << id);
        delete document;
    }
    documents.clear();
    delete audioTracker;
    audioTracker = nullptr;
    for (ButtonBinding* binding : bindings)
    {
        delete binding;
    }
    bindings.clear();
}

void GuiInstanceRegistry::LoadRMLFile(std::string rmlFile, std::string uniqueId)
{
    em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance();
    if (gui == nullptr)
    {
        VELLUMRUN_LOG(qsf::LOG_INFO, "EM5_GUI-Instance is a nullptr.. skipping LoadRMLFile");
        return;
    }
    // The function is static and writes into the global registry, so it does nothing before
    // CreateInstance has run.
    if (gGuiInstanceRegistry == nullptr)
    {
        return;
    }
    // A file that cannot be read keeps an empty document, which is registered all the same.
    std::string markup;
    if (const std::optional<std::string> path = qsf::GuiContext::resolveFile(rmlFile); path.has_value())
    {
        std::string error;
        if (!vellumrun::file::readContentFile(*path, markup, error))
        {
            markup.clear();
        }
    }
    // What a document holds is kept, not written in this update: only the limit of what the scripts
    // keep is asked, which tells the refusal. Reading the file is the update's work, weighed apart.
    // The document counts what it holds itself.
    if (!UpdateBudget::get().mayKeepText("LoadRmlFile", KeptBytes(markup, uniqueId), 0))
    {
        return;
    }
    // The GuiInstance is built from the file name; the markup read above serves only to weigh it
    // against the budget.
    gGuiInstanceRegistry->documents.emplace_back(new GuiInstance(gui->getGuiContext(), rmlFile, uniqueId),
                                                 uniqueId);
}

std::size_t GuiInstanceRegistry::KeptBytes(std::string_view markup, std::string_view uniqueId)
{
    // Example: an id of 4 bytes and markup that DocumentWeight rates at 300 give
    // BYTES_PER_DOCUMENT + 304.
    return DocumentWeight::BYTES_PER_DOCUMENT + uniqueId.size() + DocumentWeight::ofMarkup(markup);
}

// Recomputed on each call from the current documents and binding names, with the same bytesOf
// formula each binding was weighed by when connected.
std::size_t GuiInstanceRegistry::HeldBytes()
{
    if (gGuiInstanceRegistry == nullptr)
    {
        return 0;
    }
    std::size_t bytes = 0;
    for (const auto& [document, id] : gGuiInstanceRegistry->documents)
    {
        bytes += document->HeldBytes();
    }
    for (const ButtonBinding* binding : gGuiInstanceRegistry->bindings)
    {
        bytes += ButtonBinding::bytesOf(binding->buttonId, binding->triggerName, binding->documentId);
    }
    return bytes;
}

void GuiInstanceRegistry::ConnectButtonToTrigger(std::string buttonId, std::string triggerName,
                                                 ScenarioHandler* owner, std::string documentId)
{
    // A looped connect adds a binding each time: what they hold is kept, and refused past the most.
    const std::size_t bytes = ButtonBinding::bytesOf(buttonId, triggerName, documentId);
    // Without a registry the budget is not asked, and the binding is only logged and never stored.
    if (gGuiInstanceRegistry != nullptr &&
        !UpdateBudget::get().mayKeepText("ConnectButtonToTrigger", bytes, 0))
    {
        return;
    }
    VELLUMRUN_LOG(qsf::LOG_INFO,
                  "Connected Button to trigger " << buttonId << " " << triggerName << " " << documentId);
    if (gGuiInstanceRegistry != nullptr)
    {
        auto* binding =
            new ButtonBinding{std::move(buttonId), std::move(triggerName), std::move(documentId), owner, {}};
        // The binding's KeptText holds the bytes accepted above while the binding is held.
        binding->kept.keep(bytes);
        gGuiInstanceRegistry->bindings.push_back(binding);
    }
}

void GuiInstanceRegistry::CreateAudioTracker(bool create)
{
    // Asking for an overlay that exists, or removing one that doesn't, does nothing; without the
    // GUI application instance no overlay is made and the field stays null.
    if (create && audioTracker == nullptr)
    {
        if (em5::ZavudavorEda* gui = em5::ZavudavorEda::getInstance(); gui != nullptr)
        {
            audioTracker = new AudioTrackerGUI(gui->getGuiContext(), "");
        }
    }
    else if (!create && audioTracker != nullptr)
    {
        delete audioTracker;
        audioTracker = nullptr;
    }
}

bool GuiInstanceRegistry::IsDocumentVisible(std::string uniqueId)
{
    // Linear search in load order; documents that share an earlier document's id are never
    // consulted.
    for (const auto& [document, id] : documents)
    {
        if (id == uniqueId)
        {
            return document->IsVisible();
        }
    }
    return false;
}

} // namespace script
