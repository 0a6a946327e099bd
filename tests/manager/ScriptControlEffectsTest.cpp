#include "manager/ManagerFixture.h"

#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/Script.h"

#include "em5/job/Jobs.h"

#include <string>
#include <vector>

namespace
{

using manager_testing::entry;
using manager_testing::mapScriptJson;

// One trigger per entry: name, looped, condition, effects.
struct TriggerText
{
    std::string name;
    bool looped;
    std::string condition;
    std::vector<std::string> effects;
};

std::string scriptText(const std::vector<TriggerText>& triggers)
{
    std::string text;
    for (const TriggerText& trigger : triggers)
    {
        text += "InitNewTrigger(\"" + trigger.name + "\", true, " + (trigger.looped ? "true" : "false") +
                ");\nInitConditions();\n" + trigger.condition + ";\nInitEffects();\n";
        for (const std::string& effect : trigger.effects)
        {
            text += effect + ";\n";
        }
    }
    return text;
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// A game whose GAME_STARTUP script is the controller; other scripts lie beside it.
class ScriptControlEffectsTest : public manager_testing::ManagerFixture
{
protected:
    std::string scriptPath(const std::string& file)
    {
        return (modFolder("demo") / "x64" / "vellumrun" / file).string();
    }

    void play(const std::vector<TriggerText>& controller,
              const std::vector<std::pair<std::string, std::vector<TriggerText>>>& others)
    {
        writeMapScriptJson("demo", mapScriptJson({entry("Controller", "controller.txt", "GAME_STARTUP")}));
        writeScript("demo", "controller.txt", scriptText(controller));
        for (const auto& [file, triggers] : others)
        {
            writeScript("demo", file, scriptText(triggers));
        }
        mount();
        host().setMode(qsf::HostMode::GAME);
        buildManager();
    }

    void tickFrames(int frames)
    {
        for (int frame = 0; frame < frames; ++frame)
        {
            tick(em5::Jobs::REALTIME_GUI_DEBUG, qsf::Time::fromMilliseconds(100));
        }
    }

    std::vector<std::string> runningPaths()
    {
        std::vector<std::string> paths;
        for (const script::MapScript* record : records())
        {
            if (record->handler != nullptr)
            {
                paths.push_back(record->fullPath);
            }
        }
        return paths;
    }
};

TEST_F(ScriptControlEffectsTest, AScriptStartsAnotherAndStopsExactlyTheScriptsStartedFromThatPath)
{
    const std::string worker = scriptPath("worker.txt");
    play({{"Start", false, "Always()", {"StartScenario(" + quoted(worker) + ")"}},
          {"Stop", false, "Timer(0.5)", {"StopScenario(" + quoted(worker) + ")"}}},
         {{"worker.txt", {{"Work", true, "Always()", {"DoLogEntry(\"INFO\", \"working\")"}}}}});

    tickFrames(2);
    EXPECT_EQ(runningPaths(), (std::vector<std::string>{scriptPath("controller.txt"), worker}));
    EXPECT_EQ(records().back()->mode, script::TEMPORARY);
    EXPECT_EQ(countLogLines("working"), 1u);

    tickFrames(10);
    const std::size_t worked = countLogLines("working");
    EXPECT_GE(worked, 2u);
    EXPECT_EQ(runningPaths(), std::vector<std::string>{scriptPath("controller.txt")});
    EXPECT_EQ(records().size(), 1u);
    tickFrames(3);
    EXPECT_EQ(countLogLines("working"), worked);
}

TEST_F(ScriptControlEffectsTest, AScriptThatStopsItselfFinishesItsUpdateAndGoesAfterIt)
{
    const std::string worker = scriptPath("worker.txt");
    play({{"Start", false, "Always()", {"StartScenario(" + quoted(worker) + ")"}}},
         {{"worker.txt",
           {{"Once",
             true,
             "Always()",
             {"DoLogEntry(\"INFO\", \"before\")", "StopScenario(" + quoted(worker) + ")",
              "DoLogEntry(\"INFO\", \"after\")"}},
            {"Next", false, "Always()", {"DoLogEntry(\"INFO\", \"next trigger\")"}}}}});

    tickFrames(1);
    ASSERT_EQ(records().size(), 2u);
    tickFrames(1);
    EXPECT_EQ(countLogLines("before"), 1u);
    EXPECT_EQ(countLogLines("after"), 1u);
    EXPECT_EQ(countLogLines("next trigger"), 1u);
    EXPECT_EQ(runningPaths(), std::vector<std::string>{scriptPath("controller.txt")});
    tickFrames(2);
    EXPECT_EQ(countLogLines("before"), 1u);
}

TEST_F(ScriptControlEffectsTest, PathsThatDoNotOpenOrThatNoScriptRunsAreHandledQuietlyOrReported)
{
    const std::string idle = scriptPath("idle.txt");
    play({{"Paths",
           false,
           "Always()",
           {"StopScenario(" + quoted(idle) + ")", "StopScenario(\"missing.txt\")", "StopScenario()",
            "StartScenario(\"missing.txt\")", "StartScenario(" + quoted(modFolder("demo").string()) + ")",
            "StartScenario()"}}},
         {{"idle.txt", {{"Idle", true, "Always()", {}}}}});
    log().clear();

    tickFrames(1);
    std::vector<std::pair<int, std::string>> expected;
    for (int stop = 0; stop < 2; ++stop)
    {
        expected.emplace_back(qsf::LOG_ERROR, "StopScenarioEffect::ScenarioFile was not found");
    }
    for (int start = 0; start < 3; ++start)
    {
        expected.emplace_back(qsf::LOG_ERROR, "StartScenarioEffect::ScenarioFile was not found");
    }
    EXPECT_EQ(logLines(), expected);
    EXPECT_EQ(runningPaths(), std::vector<std::string>{scriptPath("controller.txt")});
}

} // namespace
