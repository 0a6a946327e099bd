#include "EffectsFixture.h"
#include "SceneEntities.h"
#include "UpdateBudgetSpent.h"

#include "scenario/runtime/UpdateBudget.h"

#include "qsf/component/MetadataComponent.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Effects over a list that a limit of the update stops midway go on from where they stopped.
namespace
{

using effects_testing::idText;
using script::UpdateBudget;
using Tokens = std::vector<std::string>;

class ResumedListEffectsTest : public effects_testing::EffectsFixture
{
protected:
    ResumedListEffectsTest() { UpdateBudget::get().reset(); }
    ~ResumedListEffectsTest() override { UpdateBudget::get().reset(); }
};

// The largest string on more entities than one update writes: each update writes as many as fit, from
// where the last stopped, and the effect after it runs once the list is written; one ERROR a stop.
TEST_F(ResumedListEffectsTest, AWriteOverAListGoesOnFromTheEntityWhereTheUpdatesTextStoppedIt)
{
    const std::string most(script::ScenarioHandler::MAX_STRING_VARIABLE_LENGTH, 'n');
    const std::size_t fitting = UpdateBudget::MAX_TEXT_BYTES / most.size();
    handler->SetStringVariable("B", most);
    std::vector<const qsf::Entity*> units;
    for (std::size_t made = 0; made < 2 * fitting + fitting / 2; ++made)
    {
        units.push_back(&effects_testing::placeEntity(0.0f));
    }
    struct Case
    {
        Tokens command;
        std::function<const std::string&(const qsf::MetadataComponent&)> written;
    };
    const std::vector<Case> cases{
        {{"SetName", idText(units), "svar(B"}, &qsf::MetadataComponent::getName},
        {{"SetComponentProperty", idText(units), "qsf::MetadataComponent", "Description", "svar(B"},
         &qsf::MetadataComponent::getDescription},
    };
    for (const Case& testCase : cases)
    {
        SCOPED_TRACE(testCase.command[0]);
        log().clear();
        std::vector<std::size_t> writtenAfter;
        std::vector<std::size_t> afterRuns;
        runAsTrigger({testCase.command, {"DoLogEntry", "INFO", "after"}},
                     [&]
                     {
                         std::size_t written = 0;
                         for (const qsf::Entity* unit : units)
                         {
                             written +=
                                 testCase.written(*unit->getComponent<qsf::MetadataComponent>()) == most;
                         }
                         writtenAfter.push_back(written);
                         const std::vector<std::string> lines = infoLines();
                         afterRuns.push_back(
                             static_cast<std::size_t>(std::count(lines.begin(), lines.end(), "after")));
                     });
        EXPECT_EQ(writtenAfter, (std::vector<std::size_t>{fitting, 2 * fitting, units.size()}));
        EXPECT_EQ(afterRuns, (std::vector<std::size_t>{0, 0, 1}));
        const std::string stop = effects_testing::textSpent(testCase.command[0], most.size());
        EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), (std::vector<std::string>{stop, stop}));
    }
}

} // namespace
