#pragma once

#include "EffectsFixture.h"

#include "gui/GuiInstance.h"

#include <string>
#include <vector>

namespace effects_testing
{

// A game with its GUI: the basic scenario GUI and the registry of author documents
// exist, and the mods hold tests/fixtures/gui, so author documents load by file name
// ("menu.rml"). The running script has the triggers Left and Right, both inactive.
class GuiFixture : public EffectsFixture
{
protected:
    GuiFixture();
    ~GuiFixture() override;

    // Creates the command's record and runs it for the fixture's script, or for another running one.
    bool run(std::vector<std::string> tokens) { return EffectsFixture::run(std::move(tokens)); }
    void runAs(script::ScenarioHandler* other, std::vector<std::string> tokens);

    // Ticks the simulation job as often as needed to pass the time in steps.
    void tickSimulation(float seconds, float step = 0.05f);
    bool isTriggerActive(const std::string& name) const;
    // The elements of the basic GUI and of the author documents.
    Rocket::Core::Element* basicElement(const std::string& id);
    // The registry's n-th document.
    script::GuiInstance& document(std::size_t index);
    std::vector<std::string> shownLines() const;
};

} // namespace effects_testing
