// What one run of an effect costs, for the effects that read a file, walk a GUI document or walk the map,
// beside cheap ones: the weights of scenario/runtime/EffectWeights.cpp follow from these figures. Each
// benchmark runs one effect as a firing trigger's list in an update of its own, so the cheap effects'
// figure is the harness's own cost. The argument is how many author documents (or map entities) exist.
#include "handler/RunningScript.h"

#include "gui/GUIEventListener.h"
#include "gui/GuiInstance.h"
#include "gui/GuiInstanceRegistry.h"
#include "gui/ScenarioBasicGui.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// A game with its GUI, `documents` author documents of the id "menu" loaded, a JSON file in the
// working folder and `entities` entities on the map.
struct GuiGame : handler_bench::RunningScript
{
    GuiGame(std::int64_t documents, std::int64_t entities) : RunningScript(2)
    {
        host->setMode(qsf::HostMode::GAME);
        em5::Plugin::getInstance()->getModSystem().addMod(1, "gui", "gui", VELLUMRUN_BENCH_GUI_DIR);
        qsf::GuiContext& context = em5::ZavudavorEda::getInstance()->getGuiContext();
        script::ScenarioBasicGui::CreateInstance(context);
        script::GuiInstanceRegistry::CreateInstance();
        script::GUIEventListener::CreateInstance();
        for (std::int64_t loaded = 0; loaded < documents; ++loaded)
        {
            script::GuiInstanceRegistry::LoadRMLFile("menu.rml", "menu");
        }
        placeEntities(entities);
        folder = std::filesystem::temp_directory_path() / "vellumrun-effect-cost";
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        std::ofstream("state.json") << R"({"round": 3, "names": {"a": "quay", "b": "pier"}})";
    }

    ~GuiGame()
    {
        delete script::gScenarioBasicGui;
        script::gScenarioBasicGui = nullptr;
        delete script::gGuiInstanceRegistry;
        script::gGuiInstanceRegistry = nullptr;
        script::GUIEventListener::DestroyInstance();
        std::filesystem::current_path(std::filesystem::temp_directory_path());
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // Documents loaded past the first `kept`, as LoadRmlFile adds one a run.
    void unloadPast(std::size_t kept)
    {
        auto& documents = script::gGuiInstanceRegistry->documents;
        while (documents.size() > kept)
        {
            delete documents.back().first;
            documents.pop_back();
        }
    }

    std::filesystem::path folder;
};

struct Case
{
    const char* label;
    std::vector<std::string> tokens;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all{
        // Cheap: numbers, texts, triggers.
        {"VariableModify", {"VariableModify", "N", "+", "1", "N"}},
        {"SetVariable", {"SetVariable", "N", "3"}},
        {"SetStringVariableToValue", {"SetStringVariableToValue", "S", "quay"}},
        {"ActivateTrigger", {"ActivateTrigger", "T0", "true"}},
        {"SendHint", {"SendHint", "Welcome"}},
        // Author documents: each walks every document of the id.
        {"LoadRmlFile", {"LoadRmlFile", "menu.rml", "menu"}},
        {"ShowElement", {"ShowElement", "start", "true", "menu"}},
        {"ShowGuiDocument", {"ShowGuiDocument", "menu", "true"}},
        {"AddOrRemoveClass", {"AddOrRemoveClass", "menu", "start", "lit"}},
        {"SetInnerRML", {"SetInnerRML", "menu", "title", "Pier"}},
        {"SetAttribute", {"SetAttribute", "menu", "title", "class", "big"}},
        {"ConnectButtonToTrigger", {"ConnectButtonToTrigger", "start", "T1", "menu"}},
        // The basic GUI and the game's windows.
        {"ShowText", {"ShowText", "big_text", "Harbour", "0.5", "0", "2"}},
        {"ShowSubtitle", {"ShowSubtitle", "true", "Harbour"}},
        {"ShowLetterBoxes", {"ShowLetterBoxes", "true"}},
        {"SetAttributeFromExistingGUI",
         {"SetAttributeFromExistingGUI", "GUIDOC_MainMenuWindow", "title", "class", "big"}},
        {"SetInnerRMLFromExistingGUI", {"SetInnerRMLFromExistingGUI", "GUIDOC_MainMenuWindow", "title", "x"}},
        {"ReloadGui", {"ReloadGui", "GUIDOC_MainMenuWindow"}},
        // Files of the working folder.
        {"ReadJson", {"ReadJson", "R", "state.json"}},
        {"WriteJson", {"WriteJson", "R", "written.json"}},
        // The map: each walks every entity.
        {"GetAllEntitiesWithComponent", {"GetAllEntitiesWithComponent", "L", "qsf::MetadataComponent"}},
        {"GetAllEntitiesWithName", {"GetAllEntitiesWithName", "L", "crate"}},
    };
    return all;
}

void runEffect(benchmark::State& state, const Case& c, std::int64_t documents, std::int64_t entities)
{
    GuiGame game(documents, entities);
    game.run({"CreateJsonRoot", "R"});
    script::Effect* record = script::ScenarioEffects::CreateEffect(c.tokens);
    game.records.push_back(record);
    const std::vector<script::Effect*> list{record};
    const auto kept = static_cast<std::size_t>(documents);
    for (auto _ : state)
    {
        script::UpdateBudget::get().startUpdate();
        script::ScenarioEffects(game.handler).ExecuteEffects(list, 0xFFFFFFFFu);
        if (script::gGuiInstanceRegistry->documents.size() > kept)
        {
            state.PauseTiming();
            game.unloadPast(kept);
            state.ResumeTiming();
        }
    }
}

const bool registered = []
{
    for (const Case& c : cases())
    {
        for (const std::int64_t documents : {1, 64})
        {
            benchmark::RegisterBenchmark(
                (std::string("BM_") + c.label + "/documents:" + std::to_string(documents) + "/entities:1000")
                    .c_str(),
                [&c, documents](benchmark::State& state) { runEffect(state, c, documents, 1000); })
                ->Unit(benchmark::kMicrosecond);
        }
    }
    return true;
}();

} // namespace
