/*
 * Builds a game fixture for the GUI effect tests. The constructor puts the host into game mode,
 * adds tests/fixtures/gui as a mod, gives the running script two inactive triggers, and creates
 * the global basic GUI and document registry. It then clears the log and the shown-event record,
 * so each test sees only the output of its own effects. The destructor deletes both globals and
 * sets them to null, so the next test starts from fresh instances. The helpers run effects as
 * another script, advance the simulation in fixed frames, and read triggers, elements, documents
 * and shown lines.
 */
#include "GuiFixture.h"

#include "gui/GuiInstanceRegistry.h"
#include "gui/ScenarioBasicGui.h"
#include "scenario/runtime/ScenarioEffects.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/job/Jobs.h"
#include "em5/plugin/Plugin.h"

#include <cmath>

namespace effects_testing
{

GuiFixture::GuiFixture()
{
    host().setMode(qsf::HostMode::GAME);
    em5::Plugin::getInstance()->getModSystem().addMod(1, "gui", "gui", VELLUMRUN_FIXTURES_DIR "/gui");
    // This replaces the whole trigger list, so any triggers the base fixture set up are gone and
    // only Left and Right exist.
    script->triggers = {makeTrigger("Left", GLOBAL_BASE, false), makeTrigger("Right", GLOBAL_BASE, false)};
    script::ScenarioBasicGui::CreateInstance(em5::ZavudavorEda::getInstance()->getGuiContext());
    script::GuiInstanceRegistry::CreateInstance();
    // Creating the GUI already writes log lines and shown events, so both records are emptied
    // afterwards.
    log().clear();
    host().getShownEvents().clear();
}

GuiFixture::~GuiFixture()
{
    // Nulling each pointer after deleting it lets a test delete a global itself and set it to
    // null, because deleting a null pointer here does nothing.
    delete script::gScenarioBasicGui;
    script::gScenarioBasicGui = nullptr;
    delete script::gGuiInstanceRegistry;
    script::gGuiInstanceRegistry = nullptr;
}

void GuiFixture::runAs(script::ScenarioHandler* other, std::vector<std::string> tokens)
{
    // The record is built from the tokens, but it runs through an effect set bound to the other
    // handler, so that script counts as the caller.
    const std::vector<script::Effect*> records = {create(std::move(tokens))};
    script::ScenarioEffects(other).ExecuteEffects(records, 0);
}

void GuiFixture::tickSimulation(float seconds, float step)
{
    // The time is rounded to whole frames: 1.05 seconds at 0.05 gives 21 ticks. lround keeps a
    // float quotient just under a whole number from losing a frame, which truncation would do.
    const int steps = static_cast<int>(std::lround(seconds / step));
    for (int index = 0; index < steps; ++index)
    {
        tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(step));
    }
}

bool GuiFixture::isTriggerActive(const std::string& name) const
{
    for (const script::Trigger& trigger : script->triggers)
    {
        if (trigger.name == name)
        {
            return trigger.active;
        }
    }
    // A name with no trigger counts as inactive rather than failing, so a test cannot tell a
    // missing trigger from an inactive one.
    return false;
}

Rocket::Core::Element* GuiFixture::basicElement(const std::string& id)
{
    return script::gScenarioBasicGui->findElementById(id);
}

script::GuiInstance& GuiFixture::document(std::size_t index)
{
    // at() throws for an index past the registry's end, and the first member of the stored pair is
    // dereferenced as the document.
    return *script::gGuiInstanceRegistry->documents.at(index).first;
}

std::vector<std::string> GuiFixture::shownLines() const
{
    return qsf::Qsf::instance()->getShownEvents().getLines();
}

} // namespace effects_testing
