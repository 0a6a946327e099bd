#pragma once

#include "gui/HandlerWatch.h"
#include "scenario/runtime/KeptText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace script
{

class AudioTrackerGUI;
class GuiInstance;
class ScenarioHandler;

// A button of an author document connected to a trigger of a running script.
struct ButtonBinding
{
    std::string buttonId;
    std::string triggerName;
    std::string documentId;
    // Not owned; cleared when the script's handler goes, and then the binding fires nothing.
    ScenarioHandler* owner = nullptr;
    // Its names count as text the scripts keep while it is held.
    KeptText kept;

    static std::size_t bytesOf(std::string_view buttonId, std::string_view triggerName,
                               std::string_view documentId)
    {
        return buttonId.size() + triggerName.size() + documentId.size() + FillLimit::BYTES_PER_KEPT_VALUE;
    }
};

// The author documents of the running game, the bindings of their buttons and the
// audio statistics overlay. Documents and bindings are only added until the registry
// goes at the game's end.
class GuiInstanceRegistry
{
public:
    // In the order they were connected; owned.
    std::vector<ButtonBinding*> bindings;
    // In load order; one id may occur more than once, each document kept; owned. What they hold
    // counts as text the scripts keep (GuiInstance), so a script that loads or writes without end
    // is refused.
    std::vector<std::pair<GuiInstance*, std::string>> documents;
    // Owned; null while there is none.
    AudioTrackerGUI* audioTracker = nullptr;

    // Creates the singleton unless it exists.
    static void CreateInstance();

    GuiInstanceRegistry();
    ~GuiInstanceRegistry();
    GuiInstanceRegistry(const GuiInstanceRegistry&) = delete;
    GuiInstanceRegistry& operator=(const GuiInstanceRegistry&) = delete;

    static void LoadRMLFile(std::string rmlFile, std::string uniqueId);
    static void ConnectButtonToTrigger(std::string buttonId, std::string triggerName, ScenarioHandler* owner,
                                       std::string documentId);
    void CreateAudioTracker(bool create);
    // The first document of that id; false when there is none.
    bool IsDocumentVisible(std::string uniqueId);

    // At least what a document of that markup, kept under that id, counts as kept text: the document
    // and what its elements hold (DocumentWeight). Known from the markup before it is loaded, so that
    // a refused document is never shown.
    static std::size_t KeptBytes(std::string_view markup, std::string_view uniqueId);
    // What the documents of the running game hold, found by a walk of their elements, and the names
    // of the bindings of their buttons.
    static std::size_t HeldBytes();

private:
    HandlerWatch mHandlerWatch;
};

// The registry of the running game; null while there is none.
extern GuiInstanceRegistry* gGuiInstanceRegistry;

} // namespace script
