#pragma once

#include "qsf/gui/GuiContext.h"
#include "qsf/gui/GuiDocument.h"
#include "qsf/job/JobProxy.h"

#include "Rocket/Core/EventListener.h"

#include <string>

namespace script
{

// An overlay that shows the audio manager's counters and the number of audio
// components on the main map, refreshed every tick, also while hidden.
class AudioTrackerGUI : private qsf::GuiDocument, public Rocket::Core::EventListener
{
public:
    qsf::JobProxy updateJobProxy;

    // The file name is not used: the overlay is a document of the host's own.
    AudioTrackerGUI(qsf::GuiContext& context, std::string fileName);
    ~AudioTrackerGUI() override;

    void UpdateJob(const qsf::JobArguments& arguments);

    bool IsVisible() const { return isVisible(); }
    Rocket::Core::Element* FindElement(const std::string& id) const { return findElementById(id); }

    void processEvent(const std::string& value, Rocket::Core::Event& event) override;
    void ProcessEvent(Rocket::Core::Event& event) override;
};

} // namespace script
