#include "gui/GuiInstanceRegistry.h"

#include "gui/AudioTrackerGUI.h"
#include "gui/GuiInstance.h"
#include "plugin/Log.h"

#include "em5/application/ZavudavorEda.h"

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
    auto* document = new GuiInstance(gui->getGuiContext(), rmlFile);
    gGuiInstanceRegistry->documents.emplace_back(document, uniqueId);
    document->uniqueId = uniqueId;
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
