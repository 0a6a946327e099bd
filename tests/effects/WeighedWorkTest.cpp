#include "GuiFixture.h"

#include "gui/GuiInstanceRegistry.h"
#include "scenario/runtime/EntityListWrites.h"
#include "scenario/runtime/UpdateBudget.h"

#include "em5/plugin/Plugin.h"
#include "qsf/Qsf.h"
#include "qsf/component/MetadataComponent.h"
#include "qsf/map/Entity.h"

#include <boost/property_tree/ptree.hpp>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using script::UpdateBudget;
using Tokens = std::vector<std::string>;

// What one update at the full budget costs in the release host, as the docs state it, with the slack
// "near" allows.
constexpr double UPDATE_MICROSECONDS = 30000.0 * 1.5;

// The files a test makes lie in a folder of its own: the working folder, and a mod's for markup.
class WeighedWorkTest : public effects_testing::GuiFixture
{
protected:
    WeighedWorkTest() : mPreviousFolder(fs::current_path())
    {
        fs::current_path(temporaryFolder());
        em5::Plugin::getInstance()->getModSystem().addMod(2, "work", "work", temporaryFolder());
        UpdateBudget::get().reset();
    }
    ~WeighedWorkTest() override
    {
        fs::current_path(mPreviousFolder);
        UpdateBudget::get().reset();
    }

    // A JSON file of `values` texts of 40 bytes in an array at "a.list".
    static void writeJson(const std::string& file, std::size_t values)
    {
        std::ofstream json(file);
        json << R"({"a": {"list": [)";
        for (std::size_t value = 0; value < values; ++value)
        {
            json << (value == 0 ? "" : ",") << "\n\"quay of the harbour's north pier, " << value % 10000
                 << "\"";
        }
        json << "]}}";
    }

    // A markup file of `elements` rows.
    static void writeMarkup(const std::string& file, std::size_t elements)
    {
        std::ofstream markup(file);
        markup << "<rml>\n<head><title>Rows</title></head>\n<body>\n";
        for (std::size_t element = 0; element < elements; ++element)
        {
            markup << "<div id=\"row" << element << "\" class=\"row\"><span>Pier " << element
                   << "</span></div>\n";
        }
        markup << "</body>\n</rml>\n";
    }

    // The entity list "L" of `count` entities on the map.
    void fillList(std::size_t count)
    {
        std::vector<std::uint64_t> ids;
        for (std::size_t made = 0; made < count; ++made)
        {
            qsf::Entity& entity = host().getMainMap().createEntity();
            entity.createComponent<qsf::MetadataComponent>();
            ids.push_back(entity.getId());
        }
        script::addEntitiesToList(*handler, "L", ids);
    }

    // How many of `most` runs of the command one update runs, each followed by a count: the last run of
    // an update that overdraws it is not counted.
    std::size_t runsInOneUpdate(const Tokens& tokens, std::size_t most, bool freshUpdate = true)
    {
        script::Effect* effect = create(tokens);
        script::Effect* counted = create({"VariableModify", "Ran", "+", "1", "Ran"});
        std::vector<script::Effect*> list;
        for (std::size_t added = 0; added < most; ++added)
        {
            list.push_back(effect);
            list.push_back(counted);
        }
        handler->SetNumericVariable("Ran", 0.0f);
        if (freshUpdate)
        {
            UpdateBudget::get().startUpdate();
        }
        EffectsFixture::run(list);
        return static_cast<std::size_t>(handler->GetNumericValue("Ran"));
    }

    std::size_t waitLines(const std::string& effect)
    {
        std::size_t count = 0;
        for (const auto& line : log().getLines())
        {
            count += line.severity == qsf::LOG_INFO &&
                     line.text.starts_with(effect + ": waits for the next update: its ");
        }
        return count;
    }

private:
    fs::path mPreviousFolder;
};

// Each kind of work is weighed at a rate of its own, set from what it costs in the release host. Run
// over and over at the full budget, each may take no more than an update's time at the least it costs
// a run there (about half of what bench/effectcost measures): a rate or weight set far too low lets an
// update run for seconds, as a looped WriteJson once did.
TEST_F(WeighedWorkTest, AnUpdateOfAnyWeighedWorkStaysWithinItsTime)
{
    struct Case
    {
        std::string name;
        std::function<void()> setUp;
        Tokens tokens;
        // The release host's cost of one run, at the least.
        double leastMicroseconds;
        std::size_t most;
    };
    const std::vector<Case> cases{
        {"a small tree written", [] {}, {"WriteJson", "R", "written.json"}, 100.0, 600},
        {"a JSON file of 100 KB read",
         [] { writeJson("read.json", 2500); },
         {"ReadJson", "R", "read.json"},
         2000.0,
         60},
        {"a markup file of 40 KB loaded",
         [] { writeMarkup("rows.rml", 800); },
         {"LoadRmlFile", "rows.rml", "rows"},
         500.0,
         100},
        {"markup of 40 KB written into an element",
         [this]
         {
             run({"LoadRmlFile", "menu.rml", "menu"});
             std::string rows;
             for (int row = 0; row < 800; ++row)
             {
                 rows += "<div class=\"row\"><span>Pier " + std::to_string(row) + "</span></div>\n";
             }
             handler->SetStringVariable("Rows", rows);
         },
         {"SetInnerRML", "menu", "title", "svar(Rows"},
         500.0,
         100},
        {"a list of 5,000 entities walked and added",
         [this] { fillList(5000); },
         {"AddEntityToEntityList", "L", "L2"},
         100.0,
         1000},
        {"a map of 10,000 entities walked",
         [this] { fillList(5000); },
         {"GetAllEntitiesWithName", "L3", "nothing"},
         100.0,
         1000},
        {"64 author documents walked",
         [this]
         {
             for (int loaded = 0; loaded < 64; ++loaded)
             {
                 run({"LoadRmlFile", "menu.rml", "menu"});
             }
         },
         {"ShowElement", "start", "true", "menu"},
         30.0,
         3000},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        UpdateBudget::get().startUpdate();
        c.setUp();
        const std::size_t ran = runsInOneUpdate(c.tokens, c.most);
        EXPECT_LT(ran + 1, c.most);
        EXPECT_LE(static_cast<double>(ran + 1) * c.leastMicroseconds, UPDATE_MICROSECONDS) << ran << " runs";
    }
}

// A file whose work is more than what is left of the update does nothing and waits for the next
// update, with one line, and so does what comes after it; a fresh update reads it.
TEST_F(WeighedWorkTest, AFileLargerThanWhatIsLeftWaitsForTheNextUpdate)
{
    writeJson("large.json", 2500);
    writeMarkup("large.rml", 800);
    struct Case
    {
        Tokens tokens;
        std::function<std::size_t()> done;
    };
    const std::vector<Case> cases{
        {{"ReadJson", "R", "large.json"},
         [this]
         {
             const auto list = handler->jsonRoots.getOrCreate("R").get_child_optional("a.list");
             return list ? list->size() : 0;
         }},
        {{"LoadRmlFile", "large.rml", "large"},
         [] { return script::gGuiInstanceRegistry->documents.size(); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tokens[0]);
        log().clear();
        UpdateBudget::get().startUpdate();
        UpdateBudget::get().spendEffectRuns(UpdateBudget::MAX_EFFECT_RUNS - 10);
        EXPECT_EQ(runsInOneUpdate(c.tokens, 2, false), 0u);
        EXPECT_EQ(c.done(), 0u);
        EXPECT_EQ(waitLines(c.tokens[0]), 1u);
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), std::vector<std::string>{});
        EXPECT_EQ(runsInOneUpdate(c.tokens, 1), 1u);
        EXPECT_EQ(c.done(), c.tokens[0] == "ReadJson" ? 2500u : 1u);
    }
}

} // namespace
