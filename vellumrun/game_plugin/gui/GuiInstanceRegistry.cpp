#include "gui/GuiInstanceRegistry.h"

#include "gui/AudioTrackerGUI.h"
#include "gui/GuiInstance.h"
#include "plugin/Log.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "file/ContentFile.h"
#include "qsf/gui/GuiContext.h"

#include <algorithm>
#include <optional>

namespace script
{

GuiInstanceRegistry* gGuiInstanceRegistry = nullptr;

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
    const std::size_t kept = KeptBytes(markup, uniqueId);
    if (!UpdateBudget::get().mayKeepText("LoadRmlFile", kept, 0))
    {
        return;
    }
    gGuiInstanceRegistry->mKeptText.keep(kept);
    auto* document = new GuiInstance(gui->getGuiContext(), rmlFile);
    gGuiInstanceRegistry->documents.emplace_back(document, uniqueId);
    document->uniqueId = uniqueId;
}

std::size_t GuiInstanceRegistry::KeptBytes(std::string_view markup, std::string_view uniqueId)
{
    // A tag opens or closes an element, so an element counts about 1 KB: the release host holds about
    // 44 KB for a document of 50 elements, which counts about 57 KB.
    constexpr std::size_t BYTES_PER_ELEMENT = 512;
    constexpr std::size_t BYTES_PER_DOCUMENT = 1024;
    // Every element opens with a tag; closing tags and comments count too, which errs on the safe side.
    const auto tags = static_cast<std::size_t>(std::count(markup.begin(), markup.end(), '<'));
    return BYTES_PER_DOCUMENT + uniqueId.size() + markup.size() + tags * BYTES_PER_ELEMENT;
}

void GuiInstanceRegistry::ConnectButtonToTrigger(std::string buttonId, std::string triggerName,
                                                 ScenarioHandler* owner, std::string documentId)
{
    VELLUMRUN_LOG(qsf::LOG_INFO,
                  "Connected Button to trigger " << buttonId << " " << triggerName << " " << documentId);
    if (gGuiInstanceRegistry != nullptr)
    {
        gGuiInstanceRegistry->bindings.push_back(
            new ButtonBinding{std::move(buttonId), std::move(triggerName), std::move(documentId), owner});
    }
}

void GuiInstanceRegistry::CreateAudioTracker(bool create)
{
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
