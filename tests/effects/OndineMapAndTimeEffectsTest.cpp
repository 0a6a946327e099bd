/*
 * Runs the map and time script effects SetDayTime, DoLogEntry, LoadMap and GetPositionUnderMouse
 * through the fixture's run. Each test reads back the log, the shown-event lines, the handler's
 * variables and the game objects to check the result. Most tests first run the effect before its
 * target exists and check the single error it logs. Then they build the host state it needs, such
 * as the clock entity, game mode, ray hits or the mouse position, and check the outcome.
 */
#include "EffectsFixture.h"

#include "em5/application/ZavudavorEda.h"
#include "em5/game/Game.h"
#include "qsf/Qsf.h"
#include "qsf/game/TimeOfDayComponent.h"

#include <string>
#include <vector>

namespace
{

using Tokens = std::vector<std::string>;
using OndineMapAndTimeEffectsTest = effects_testing::EffectsFixture;

// Reads the shown-event lines from the global Qsf instance and does not clear them, so indexes
// count from the start of the test.
std::vector<std::string> shownLines()
{
    return qsf::Qsf::instance()->getShownEvents().getLines();
}

TEST_F(OndineMapAndTimeEffectsTest, SetDayTimeSetsTheClockOfTheCoreEntity)
{
    // Entity 0 has no TimeOfDayComponent yet, so the effect's only output is one error line.
    run(Tokens{"SetDayTime", "13", "30"});
    EXPECT_EQ(log().getLines().size(), 1u);
    EXPECT_EQ(log().getLines().at(0).text, "SetDayTimeEffect::TimeOfDayComponent was not found");
    EXPECT_EQ(log().getLines().at(0).severity, qsf::LOG_ERROR);

    // The clock lives on the entity with id 0; later runs of the effect find it there.
    auto* clock = host().getMainMap().createEntityWithId(0)->createComponent<qsf::game::TimeOfDayComponent>();
    struct Case
    {
        Tokens command;
        std::string time;
    };
    // Missing tokens default to 12 hours, 0 minutes and 0 seconds. Minutes carry into hours and
    // hours are not wrapped at 24: "30 90" gives 30 + 1 = 31 hours and 30 minutes.
    for (const Case& c : std::vector<Case>{{{"SetDayTime"}, "12:00:00"},
                                           {{"SetDayTime", "13"}, "13:00:00"},
                                           {{"SetDayTime", "13", "30"}, "13:30:00"},
                                           {{"SetDayTime", "6", "5", "4"}, "06:05:04"},
                                           {{"SetDayTime", "30", "90"}, "31:30:00"}})
    {
        run(c.command);
        // The streamed token count identifies the failing case.
        EXPECT_EQ(clock->getTimeText(), c.time) << c.command.size();
    }
    // Index 2 is the third successful set, the "13 30" case, because the failed first run showed
    // nothing.
    EXPECT_EQ(shownLines().at(2), "[TIME] time of day: set to 13:30:00");
}

TEST_F(OndineMapAndTimeEffectsTest, DoLogEntryPrintsTheMessageAtTheNamedSeverityOnly)
{
    handler->SetStringVariable("level", "WARNING");
    handler->SetStringVariable("text", "from a variable");
    for (const Tokens& command : std::vector<Tokens>{{"DoLogEntry"},
                                                     {"DoLogEntry", "ERROR", "an error"},
                                                     {"DoLogEntry", "svar(level", "svar(text"},
                                                     {"DoLogEntry", "TRACE", "traced"},
                                                     {"DoLogEntry", "info", "lower case"},
                                                     {"DoLogEntry", "NONE", "never logged here"}})
    {
        run(command);
    }
    std::vector<std::pair<int, std::string>> lines;
    for (const auto& line : log().getLines())
    {
        lines.emplace_back(line.severity, line.text);
    }
    // Expected result: with no arguments the effect logs "No Message inside" at severity 2, and
    // the svar tokens resolve to WARNING with the variable's text. The lower-case "info" and
    // "NONE" produce no line.
    EXPECT_EQ(lines, (std::vector<std::pair<int, std::string>>{
                         {2, "No Message inside"}, {4, "an error"}, {3, "from a variable"}, {0, "traced"}}));

    // Once the minimum is raised to ERROR, a WARNING entry is filtered out.
    log().setMinimumSeverity(qsf::LOG_ERROR);
    log().clear();
    run(Tokens{"DoLogEntry", "WARNING", "filtered"});
    EXPECT_TRUE(log().getLines().empty());
}

TEST_F(OndineMapAndTimeEffectsTest, LoadMapAsksTheGameToStartAFreeplayGameOnTheMap)
{
    // Before GAME mode the first call logs the missing game. The call without a map name logs the
    // missing asset name.
    run(Tokens{"LoadMap", "demo/map/other"});
    run(Tokens{"LoadMap"});
    host().setMode(qsf::HostMode::GAME);
    handler->SetStringVariable("next", "demo/map/other");
    run(Tokens{"LoadMap", "svar(next"});
    EXPECT_EQ(infoLines(), std::vector<std::string>{});
    std::vector<std::string> errors;
    for (const auto& line : log().getLines())
    {
        errors.push_back(line.text);
    }
    EXPECT_EQ(errors,
              (std::vector<std::string>{"LoadMapEffect: there is no game to load the map demo/map/other in",
                                        "LoadMapEffect::LocalAssetName of the map was not found"}));

    const em5::GameSessionConfiguration& configuration =
        em5::Game::getInstance()->getGameSessionConfiguration();
    // Only the svar run in GAME mode reaches the game: it stores the resolved map and an empty
    // freeplay variant.
    EXPECT_EQ(configuration.getMap().getLocalAssetName(), "demo/map/other");
    EXPECT_EQ(configuration.getFreeplayVariant(), "");
    EXPECT_TRUE(em5::ZavudavorEda::getInstance()->takeStartGameRequest());
    // The start is shown when it is carried out, for the last request of the frame.
    EXPECT_EQ(shownLines(), std::vector<std::string>{});
}

TEST_F(OndineMapAndTimeEffectsTest, GetPositionUnderMouseWritesTheGroundPointAsAVectorText)
{
    run(Tokens{"GetPositionUnderMouse", "where"});
    EXPECT_EQ(log().getLines().at(0).text,
              "GetPositionUnderMouseEffect: there is no game window to point into");

    host().setMode(qsf::HostMode::GAME);
    qsf::MapGeometry& geometry = host().getMainMap().getGeometry();
    // The ray hit's y of 99 is ignored: the written y is the ground height, 0 here and 2 after
    // setGroundHeight(2).
    geometry.setRayHit(480, 270, glm::vec3(10.5f, 99.0f, -3.25f));
    host().getInputSystem().getMouse().setPosition({480.0f, 270.0f});
    run(Tokens{"GetPositionUnderMouse", "where"});
    EXPECT_EQ(*handler->stringVariables.find("where"), "10.5 0 -3.25");

    geometry.setGroundHeight(2.0f);
    run(Tokens{"GetPositionUnderMouse", "where"});
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // "svar(where" makes SplitVecInXYZ read the stored text back as three floats.
    ASSERT_TRUE(handler->SplitVecInXYZ("svar(where", x, y, z));
    EXPECT_FLOAT_EQ(x, 10.5f);
    EXPECT_FLOAT_EQ(y, 2.0f);
    EXPECT_FLOAT_EQ(z, -3.25f);

    // Over nothing the point is the origin at the ground height there.
    host().getInputSystem().getMouse().setPosition({1.0f, 1.0f});
    run(Tokens{"GetPositionUnderMouse", "where"});
    EXPECT_EQ(*handler->stringVariables.find("where"), "0 2 0");

    log().clear();
    // With no variable name the effect only logs.
    run(Tokens{"GetPositionUnderMouse"});
    EXPECT_EQ(log().getLines().at(0).text, "GetPositionUnderMouseEffect::Variable not found");
}

} // namespace
