#pragma once

#include "testing/HostFixture.h"

#include "scenario/runtime/Effect.h"
#include "scenario/runtime/MapScriptManager.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"
#include "scenario/runtime/Trigger.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace effects_testing
{

// A host with a manager and one running script whose record the manager lists, so
// that effects find triggers by local and by global name. Records made through
// create() live until the test ends. The log starts empty.
class EffectsFixture : public host::testing::HostFixture
{
protected:
    EffectsFixture();
    ~EffectsFixture() override;

    // A trigger of the running script (or of any script) named as the runtime names it.
    static script::Trigger makeTrigger(const std::string& name, const std::string& globalNameBase,
                                       bool active);

    // A new record through the runtime's factory, or null.
    script::Effect* create(std::vector<std::string> tokens);
    // Runs the records as the effect list of a firing trigger; true when a Return ended it.
    bool run(const std::vector<script::Effect*>& records, std::uint32_t globalHash = 0xFFFFFFFFu);
    // Creates the command's record and runs it.
    bool run(std::vector<std::string> tokens);
    // Runs the commands as the effects of a new trigger of the running script, an update at a time, as
    // the scripts' updates go on with a run the budget cut; after each update, `afterUpdate`.
    void runAsTrigger(const std::vector<std::vector<std::string>>& commands,
                      const std::function<void()>& afterUpdate);

    // Appends a script record to the manager; a running one gets a handler.
    script::Script& addScript(std::vector<script::Trigger> triggers, bool running);

    // Texts of the lines logged at severity INFO, in order.
    std::vector<std::string> infoLines();

    std::unique_ptr<script::MapScriptManager> manager;
    script::Script* script = nullptr;
    script::ScenarioHandler* handler = nullptr;

private:
    std::vector<std::unique_ptr<script::Effect>> mRecords;
};

inline const std::string SECTION_SIGN = "\xA7";
inline const std::string GLOBAL_BASE = "Feuerwehr Brindlemoor/On_Game_Start.scenario";

} // namespace effects_testing
