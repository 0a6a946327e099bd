/*
 * Runs the audio overlay. The constructor loads and shows its document and registers UpdateJob,
 * bound to this object, on the simulation logic job list. Each tick, UpdateJob reads the audio
 * manager's statistics and a fresh count of audio components, and writes four numbers into four
 * text elements. The destructor unregisters the job before it hides and unloads the document, so
 * no tick writes into a document that is gone.
 */
#include "gui/AudioTrackerGUI.h"

#include "plugin/Log.h"

#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/audio/AudioComponent.h"
#include "qsf/job/JobArguments.h"
#include "qsf/job/JobConfiguration.h"
#include "qsf/map/ComponentMapQuery.h"

#include <boost/bind/bind.hpp>

#include <string>

namespace script
{

namespace
{

// Sets the count as the element's inner markup. A missing id is skipped, so a document without one
// of the four elements still updates the others.
void writeCount(AudioTrackerGUI& tracker, const char* id, std::size_t count)
{
    if (Rocket::Core::Element* element = tracker.FindElement(id); element != nullptr)
    {
        element->SetInnerRML(std::to_string(count));
    }
}

} // namespace

AudioTrackerGUI::AudioTrackerGUI(qsf::GuiContext& context, std::string) : qsf::GuiDocument(context)
{
    loadByFilename("em5/gui/ingamehud/audiotracker.rml");
    setVisible(true);
    // The job is bound to this object, so it must be unregistered before the object is destroyed,
    // as the destructor does first.
    updateJobProxy.registerAt(em5::Jobs::SIMULATION_LOGIC,
                              boost::bind(&AudioTrackerGUI::UpdateJob, this, boost::placeholders::_1),
                              qsf::jobs::JobConfiguration(2));
}

AudioTrackerGUI::~AudioTrackerGUI()
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "destroy tracker");
    updateJobProxy.unregister();
    hide();
    unload();
}

void AudioTrackerGUI::UpdateJob(const qsf::JobArguments&)
{
    // Without a host there is no audio system or map to read, so the tick does nothing.
    qsf::Qsf* host = qsf::Qsf::instance();
    if (host == nullptr)
    {
        return;
    }
    const qsf::AudioManager::Statistics& statistics =
        host->getAudioSystem().getAudioManager().getStatistics();
    writeCount(*this, "text_left", statistics.started);
    writeCount(*this, "text_right", statistics.playing);
    writeCount(*this, "text_up", statistics.looping);
    // Counts every AudioComponent instance on the main map with a new query on each tick.
    writeCount(*this, "text_down",
               qsf::ComponentMapQuery(host->getMainMap()).getAllInstancesById<qsf::AudioComponent>().size());
}

void AudioTrackerGUI::processEvent(const std::string& value, Rocket::Core::Event&)
{
    // Closing only hides the overlay; the job keeps refreshing it.
    if (value == "onClose")
    {
        hide();
    }
}

void AudioTrackerGUI::ProcessEvent(Rocket::Core::Event& event)
{
    VELLUMRUN_LOG(qsf::LOG_INFO, "Button wurde gedrueckt: " << event.GetTargetElement()->GetId());
}

} // namespace script
