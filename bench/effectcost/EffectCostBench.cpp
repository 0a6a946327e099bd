// What an effect costs for each of the update's effect runs it counts as, at a small and a large input of
// its family: the weights and rates of scenario/runtime/EffectWeights.cpp follow from these figures, and
// every family should cost about the same per run (`us_per_run`) whatever its input. Each benchmark runs
// one effect as a firing trigger's list in an update of its own, so the cheap effects' figure is the
// harness's own cost. BM_FullBudget runs one update at the full budget of one effect, or of a mix of all,
// and reports its wall time.
#include "handler/RunningScript.h"

#include "gui/GUIEventListener.h"
#include "gui/GuiInstance.h"
#include "gui/GuiInstanceRegistry.h"
#include "gui/ScenarioBasicGui.h"
#include "scenario/runtime/Effect.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{

// What the size of a case counts.
enum class Size
{
    // Nothing: the effect's cost is fixed.
    FIXED,
    // Author documents of the id "menu".
    DOCUMENTS,
    // Entities on the map.
    MAP_ENTITIES,
    // Ids in the entity list "L", each an entity on the map.
    LIST_ENTRIES,
    // Values of the JSON file "tree.json" (about 45 bytes each), read into the tree "R" at "a.list".
    TREE_VALUES,
    // Elements of the markup file "big.rml".
    MARKUP_ELEMENTS
};

struct Input
{
    std::int64_t documents = 1;
    std::int64_t entities = 1000;
    std::int64_t listEntries = 10;
    std::int64_t treeValues = 10;
    std::int64_t markupElements = 10;
};

Input inputOf(Size size, std::int64_t count)
{
    Input input;
    switch (size)
    {
    case Size::FIXED:
        break;
    case Size::DOCUMENTS:
        input.documents = count;
        break;
    case Size::MAP_ENTITIES:
        input.entities = count;
        break;
    case Size::LIST_ENTRIES:
        input.listEntries = count;
        break;
    case Size::TREE_VALUES:
        input.treeValues = count;
        break;
    case Size::MARKUP_ELEMENTS:
        input.markupElements = count;
        break;
    }
    return input;
}

// A game with its GUI and the input's author documents, map entities, entity list, JSON file and tree,
// and markup file, the last two in a mod folder of their own that is the working folder.
struct GuiGame : handler_bench::RunningScript
{
    explicit GuiGame(const Input& input) : RunningScript(2)
    {
        host->setMode(qsf::HostMode::GAME);
        folder = std::filesystem::temp_directory_path() / "vellumrun-effect-cost";
        std::filesystem::create_directories(folder);
        std::filesystem::current_path(folder);
        writeMarkup(input.markupElements);
        writeTree(input.treeValues);
        em5::Plugin::getInstance()->getModSystem().addMod(1, "gui", "gui", VELLUMRUN_BENCH_GUI_DIR);
        em5::Plugin::getInstance()->getModSystem().addMod(2, "big", "big", folder.string());
        qsf::GuiContext& context = em5::ZavudavorEda::getInstance()->getGuiContext();
        script::ScenarioBasicGui::CreateInstance(context);
        script::GuiInstanceRegistry::CreateInstance();
        script::GUIEventListener::CreateInstance();
        for (std::int64_t loaded = 0; loaded < input.documents; ++loaded)
        {
            script::GuiInstanceRegistry::LoadRMLFile("menu.rml", "menu");
        }
        std::vector<std::uint64_t> ids = placeEntities(std::max(input.entities, input.listEntries));
        ids.resize(static_cast<std::size_t>(input.listEntries));
        script::addEntitiesToList(*handler, "L", ids);
        run({"ReadJson", "R", "tree.json"});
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

    void writeMarkup(std::int64_t elements) const
    {
        std::ofstream markup(folder / "big.rml");
        markup << "<rml>\n<head><title>Big</title></head>\n<body>\n";
        for (std::int64_t element = 0; element < elements; ++element)
        {
            markup << "    <div id=\"row" << element << "\" class=\"row\"><span>Pier " << element
                   << "</span></div>\n";
        }
        markup << "</body>\n</rml>\n";
    }

    void writeTree(std::int64_t values) const
    {
        std::ofstream tree(folder / "tree.json");
        tree << R"({"round": 3, "a": {"list": [)";
        for (std::int64_t value = 0; value < values; ++value)
        {
            tree << (value == 0 ? "" : ",") << "\n\"quay " << value << " of the harbour's north pier\"";
        }
        tree << "]}}";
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
    const char* family;
    const char* label;
    std::vector<std::string> tokens;
    Size size = Size::FIXED;
    std::int64_t small = 0;
    std::int64_t large = 0;
};

const std::vector<Case>& cases()
{
    static const std::vector<Case> all{
        // Cheap: numbers, texts, triggers.
        {"cheap", "VariableModify", {"VariableModify", "N", "+", "1", "N"}},
        {"cheap", "SetVariable", {"SetVariable", "N", "3"}},
        {"cheap", "SetStringVariableToValue", {"SetStringVariableToValue", "S", "quay"}},
        {"cheap", "ActivateTrigger", {"ActivateTrigger", "T0", "true"}},
        {"fixed", "SendHint", {"SendHint", "Welcome"}},
        // The basic GUI and the game's windows.
        {"fixed", "ShowText", {"ShowText", "big_text", "Harbour", "0.5", "0", "2"}},
        {"fixed", "ShowSubtitle", {"ShowSubtitle", "true", "Harbour"}},
        {"fixed", "ShowLetterBoxes", {"ShowLetterBoxes", "true"}},
        {"fixed", "ConnectButtonToTrigger", {"ConnectButtonToTrigger", "start", "T1", "menu"}},
        {"fixed",
         "SetAttributeFromExistingGUI",
         {"SetAttributeFromExistingGUI", "GUIDOC_MainMenuWindow", "title", "class", "big"}},
        {"fixed",
         "SetInnerRMLFromExistingGUI",
         {"SetInnerRMLFromExistingGUI", "GUIDOC_MainMenuWindow", "title", "x"}},
        {"markup", "ReloadGui", {"ReloadGui", "GUIDOC_MainMenuWindow"}},
        // Author documents: each walks every document.
        {"documents", "ShowElement", {"ShowElement", "start", "true", "menu"}, Size::DOCUMENTS, 1, 64},
        {"documents", "ShowGuiDocument", {"ShowGuiDocument", "menu", "true"}, Size::DOCUMENTS, 1, 64},
        {"documents",
         "AddOrRemoveClass",
         {"AddOrRemoveClass", "menu", "start", "lit"},
         Size::DOCUMENTS,
         1,
         64},
        {"documents", "SetInnerRML", {"SetInnerRML", "menu", "title", "Pier"}, Size::DOCUMENTS, 1, 64},
        {"documents",
         "SetAttribute",
         {"SetAttribute", "menu", "title", "class", "big"},
         Size::DOCUMENTS,
         1,
         64},
        // Markup read into a document.
        {"markup", "LoadRmlFile", {"LoadRmlFile", "big.rml", "big"}, Size::MARKUP_ELEMENTS, 10, 2000},
        // JSON files of the working folder, and the tree read from one.
        {"json-read", "ReadJson", {"ReadJson", "R2", "tree.json"}, Size::TREE_VALUES, 10, 4000},
        {"json-write", "WriteJson", {"WriteJson", "R", "written.json"}, Size::TREE_VALUES, 10, 4000},
        {"tree",
         "GetValueFromJson",
         {"GetValueFromJson", "R", "a.list", "V", "std::string", "true"},
         Size::TREE_VALUES,
         10,
         4000},
        // Entity lists: each walks every entry.
        {"list",
         "RemoveInvalidEntitiesFromList",
         {"RemoveInvalidEntitiesFromList", "L"},
         Size::LIST_ENTRIES,
         10,
         20000},
        {"list",
         "AddEntityToEntityList",
         {"AddEntityToEntityList", "L", "L2"},
         Size::LIST_ENTRIES,
         10,
         20000},
        {"list",
         "PickClosestUnitsFromEntityList",
         {"PickClosestUnitsFromEntityList", "L", "L3", "true", "5", "L"},
         Size::LIST_ENTRIES,
         10,
         20000},
        {"list",
         "RemoveAllEntitiesWithoutComponent",
         {"RemoveAllEntitiesWithoutComponent", "L", "qsf::MetadataComponent"},
         Size::LIST_ENTRIES,
         10,
         20000},
        // The map: each walks every entity.
        {"map",
         "GetAllEntitiesWithComponent",
         {"GetAllEntitiesWithComponent", "L4", "qsf::MetadataComponent"},
         Size::MAP_ENTITIES,
         1000,
         50000},
        {"map",
         "GetAllEntitiesWithName",
         {"GetAllEntitiesWithName", "L4", "crate"},
         Size::MAP_ENTITIES,
         1000,
         50000},
    };
    return all;
}

// Effect runs and the documents LoadRmlFile added are counted and undone between updates.
struct Counted
{
    GuiGame& game;
    std::size_t documents;
    double runs = 0;

    void runUpdate(const std::vector<script::Effect*>& list, benchmark::State& state)
    {
        script::UpdateBudget::get().startUpdate();
        script::ScenarioEffects(game.handler).ExecuteEffects(list, 0xFFFFFFFFu);
        runs += static_cast<double>(script::UpdateBudget::get().effectRunsSpent());
        if (script::gGuiInstanceRegistry->documents.size() > documents)
        {
            state.PauseTiming();
            game.unloadPast(documents);
            state.ResumeTiming();
        }
    }

    void report(benchmark::State& state) const
    {
        state.counters["runs"] = benchmark::Counter(runs, benchmark::Counter::kAvgIterations);
        // Seconds per million runs: µs per run.
        state.counters["us_per_run"] =
            benchmark::Counter(runs / 1e6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
};

void runEffect(benchmark::State& state, const Case& c, std::int64_t count)
{
    const Input input = inputOf(c.size, count);
    GuiGame game(input);
    script::Effect* record = script::ScenarioEffects::CreateEffect(c.tokens);
    game.records.push_back(record);
    const std::vector<script::Effect*> list{record};
    Counted counted{game, static_cast<std::size_t>(input.documents)};
    for (auto _ : state)
    {
        counted.runUpdate(list, state);
    }
    counted.report(state);
}

// One update at the full budget: `repeated` runs one effect over and over until the update's runs are
// spent, or every case's large input in turn when none is named.
void runFullBudget(benchmark::State& state, const Case* repeated)
{
    Input input;
    for (const Case& c : cases())
    {
        if (repeated == nullptr || repeated == &c)
        {
            const Input large = inputOf(c.size, c.large);
            input.documents = std::max(input.documents, large.documents);
            input.entities = std::max(input.entities, large.entities);
            input.listEntries = std::max(input.listEntries, large.listEntries);
            input.treeValues = std::max(input.treeValues, large.treeValues);
            input.markupElements = std::max(input.markupElements, large.markupElements);
        }
    }
    GuiGame game(input);
    std::vector<script::Effect*> records;
    for (const Case& c : cases())
    {
        if (repeated == nullptr || repeated == &c)
        {
            records.push_back(script::ScenarioEffects::CreateEffect(c.tokens));
            game.records.push_back(records.back());
        }
    }
    std::vector<script::Effect*> list;
    while (list.size() < script::UpdateBudget::MAX_EFFECT_RUNS)
    {
        list.insert(list.end(), records.begin(), records.end());
    }
    Counted counted{game, static_cast<std::size_t>(input.documents)};
    for (auto _ : state)
    {
        counted.runUpdate(list, state);
    }
    counted.report(state);
}

const bool registered = []
{
    for (const Case& c : cases())
    {
        std::vector<std::int64_t> counts{c.small};
        if (c.large != c.small)
        {
            counts.push_back(c.large);
        }
        for (const std::int64_t count : counts)
        {
            benchmark::RegisterBenchmark((std::string("BM_") + c.family + "/" + c.label + "/" +
                                          (c.size == Size::FIXED ? "fixed" : std::to_string(count)))
                                             .c_str(),
                                         [&c, count](benchmark::State& state) { runEffect(state, c, count); })
                ->Unit(benchmark::kMicrosecond)
                ->UseRealTime();
        }
        benchmark::RegisterBenchmark((std::string("BM_FullBudget/") + c.label).c_str(),
                                     [&c](benchmark::State& state) { runFullBudget(state, &c); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RegisterBenchmark("BM_FullBudget/mix",
                                 [](benchmark::State& state) { runFullBudget(state, nullptr); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    return true;
}();

} // namespace
