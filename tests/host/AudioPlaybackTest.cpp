/*
 * Checks that sounds started through AudioProxy or PlayAudioAction are recorded by the host's
 * audio manager, counted in its statistics and shown as "[SOUND]" event lines, and that they end,
 * stop or are let go as expected. The helpers read the counters as a {playing, looping, started}
 * vector, keep only the sound lines of the shown events, and start one sound through a short-lived
 * proxy. Time moves only through tick on the simulation-logic job, so each test decides exactly
 * when sounds may end and actions may run.
 */
#include "testing/HostFixture.h"

#include "em5/action/PlayAudioAction.h"
#include "em5/audio/AudioProxy.h"
#include "em5/job/Jobs.h"
#include "qsf/Qsf.h"
#include "qsf/logic/ActionComponent.h"
#include "qsf/map/Map.h"
#include "qsf/map/MapFile.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace
{

using AudioPlaybackTest = host::testing::HostFixture;

// One tick's worth of simulated time: the bell is still playing after one such tick and has ended
// after two.
const qsf::Time SECOND = qsf::Time::fromSeconds(1.0);

// Sounds playing, loops playing, sounds started: the audio manager's statistics.
std::vector<std::uint32_t> statistics()
{
    // The counters are copied into a vector so tests compare them whole against brace lists, in
    // the order playing, looping, started.
    const qsf::AudioManager::Statistics& counted = qsf::Qsf::instance()->getAudioManager().getStatistics();
    return {counted.playing, counted.looping, counted.started};
}

std::vector<std::string> soundLines()
{
    std::vector<std::string> lines;
    for (const std::string& line : qsf::Qsf::instance()->getShownEvents().getLines())
    {
        // Only sound lines are kept, so input, command or other lines shown during a test do not
        // break the comparison.
        if (line.starts_with("[SOUND]"))
        {
            lines.push_back(line);
        }
    }
    return lines;
}

// A null entity plays the sound at no entity, which its line shows without "on entity". The tests
// below expect each sound to keep playing after this returns and its proxy is gone.
void play(const std::string& file, const qsf::Entity* entity, bool loop)
{
    em5::AudioProxy proxy;
    proxy.setSource(file);
    if (entity != nullptr)
    {
        proxy.setContextEntity(*entity);
    }
    if (loop)
    {
        proxy.loop();
    }
    proxy.play();
}

TEST_F(AudioPlaybackTest, RecordsWhatIsPlayedAndLetsOneShotsEndButNotLoops)
{
    const qsf::Entity& entity = host().getMainMap().createEntity();
    em5::AudioProxy oneShot;
    oneShot.setSource("audio/bell.ogg");
    oneShot.setContextEntity(entity);
    oneShot.setSpatial(true);
    oneShot.setVolume(0.5f);
    oneShot.setReferenceDistance(5.0f);
    oneShot.setMaxDistance(50.0f);
    oneShot.play();
    em5::AudioProxy looping;
    looping.setSource("audio/siren.ogg");
    looping.loop();
    looping.play();

    // Both sounds are playing, the siren is the one loop, and two were started.
    EXPECT_EQ(statistics(), (std::vector<std::uint32_t>{2, 1, 2}));

    // front() is the first playback recorded, the bell, with every setting given to its proxy.
    const qsf::AudioPlayback& played = host().getAudioManager().getPlaybacks().front();
    EXPECT_EQ(played.file, "audio/bell.ogg");
    EXPECT_EQ(played.contextEntityId, entity.getId());
    EXPECT_TRUE(played.spatial);
    EXPECT_FLOAT_EQ(played.volume, 0.5f);
    EXPECT_FLOAT_EQ(played.referenceDistance, 5.0f);
    EXPECT_FLOAT_EQ(played.maxDistance, 50.0f);

    tick(em5::Jobs::SIMULATION_LOGIC, SECOND);
    EXPECT_TRUE(oneShot.isPlaying());
    tick(em5::Jobs::SIMULATION_LOGIC, SECOND);
    EXPECT_FALSE(oneShot.isPlaying());
    // The ended bell leaves the playing count, but the started count never falls.
    EXPECT_EQ(statistics(), (std::vector<std::uint32_t>{1, 1, 2}));
    // Ten more seconds do not end a loop; only stop() does.
    tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(10.0));
    EXPECT_TRUE(looping.isPlaying());
    looping.stop();
    EXPECT_FALSE(looping.isPlaying());
    // Stopping what has stopped or ended counts nothing.
    looping.stop();
    oneShot.stop();
    // Playing and looping are back to zero while started stays at 2.
    EXPECT_EQ(statistics(), (std::vector<std::uint32_t>{0, 0, 2}));

    // An ended sound shows "end", a stopped one "stop"; the repeated stops add no line.
    EXPECT_EQ(
        host().getShownEvents().getLines(),
        (std::vector<std::string>{"[SOUND] play audio/bell.ogg on entity 1 at volume 0.5",
                                  "[SOUND] play audio/siren.ogg at volume 1, looping",
                                  "[SOUND] end audio/bell.ogg on entity 1", "[SOUND] stop audio/siren.ogg"}));
}

// The entity a sound action is to play at may go before the action starts, and another may take
// its id: the sound then belongs to no entity.
TEST_F(AudioPlaybackTest, ASoundWhoseEntityWentBeforeItStartedBelongsToNone)
{
    qsf::Map& map = host().getMainMap();
    auto& actions = *map.createEntity().createComponent<qsf::ActionComponent>();
    // Each round stops the entity from reaching the action, either by being gone or by its id
    // being reused by a new entity.
    for (const bool idTaken : {false, true})
    {
        SCOPED_TRACE(idTaken ? "id taken" : "gone");
        const qsf::Entity& speaker = map.createEntity();
        const std::uint64_t speakerId = speaker.getId();
        actions.pushAction<em5::PlayAudioAction>(100).init("audio/bell.ogg", &speaker, true, false, false,
                                                           boost::none, false);
        // Destroyed before the tick that starts the action.
        map.destroyEntityById(speakerId);
        if (idTaken)
        {
            map.createEntityWithId(speakerId);
        }
        tick(em5::Jobs::SIMULATION_LOGIC, SECOND);
        // All bits set is the id a playback holds when it belongs to no entity, so the sound does
        // not attach to the new entity that took the id.
        EXPECT_EQ(host().getAudioManager().getPlaybacks().back().contextEntityId, ~std::uint64_t(0));
        // In the "id taken" round this removes the entity that took the id, so the next round
        // starts as the first did.
        map.destroyEntityById(speakerId);
    }
}

TEST_F(AudioPlaybackTest, ADetachedProxyNoLongerStopsItsSound)
{
    em5::AudioProxy proxy;
    proxy.setSource("audio/siren.ogg");
    proxy.loop();
    proxy.play();
    proxy.detach();
    proxy.stop();
    EXPECT_FALSE(proxy.isPlaying());
    // After detach the proxy's stop reaches no playback: the recorded one still plays while the
    // proxy reports it is not playing.
    EXPECT_TRUE(host().getAudioManager().getPlaybacks().front().playing);
}

// An id names an entity only until it is destroyed, and a map's sounds do not play on in the
// next: the sounds stop then, each with its line, and come off the counters but the started one.
TEST_F(AudioPlaybackTest, SoundsStopWithTheirEntityAndWhenTheMainMapIsLeft)
{
    const std::filesystem::path nextMap = temporaryFolder() / "next.json";
    // A map file whose only entity has id 1, the id the buoy uses on the main map.
    std::ofstream(nextMap) << R"({"LocalAssetName": "m/map/next", "Entities": [{"Id": 1}]})";
    qsf::Map otherMap;
    struct Case
    {
        const char* what;
        std::function<void(qsf::Map& mainMap)> act;
        // Only the first two counters; the started count is appended from the running total.
        std::vector<std::uint32_t> playingAndLooping;
        std::vector<std::string> lines;
    };
    // Destroying entity 1 stops waves and bell, leaving siren and wind as two playing loops;
    // loading the next map stops all four; the other map's ids touch nothing, leaving four
    // playing, three of them loops, as the bell is not one.
    const Case cases[] = {
        {"entity 1 destroyed",
         [](qsf::Map& mainMap) { mainMap.destroyEntityById(1); },
         {2, 2},
         {"[SOUND] stop audio/waves.ogg on entity 1", "[SOUND] stop audio/bell.ogg on entity 1"}},
        {"another map loaded",
         [&nextMap](qsf::Map& mainMap)
         {
             std::string error;
             EXPECT_TRUE(qsf::mapfile::load(nextMap, mainMap, error)) << error;
         },
         {0, 0},
         {"[SOUND] stop audio/waves.ogg on entity 1", "[SOUND] stop audio/bell.ogg on entity 1",
          "[SOUND] stop audio/siren.ogg on entity 2", "[SOUND] stop audio/wind.ogg"}},
        // Sounds play on the main map alone.
        {"entity 1 of a map not the main one destroyed, that map cleared",
         [&otherMap](qsf::Map&)
         {
             otherMap.createEntityWithId(1);
             otherMap.destroyEntityById(1);
             otherMap.clear();
         },
         {4, 3},
         {}},
    };
    qsf::Map& mainMap = host().getMainMap();
    std::uint32_t started = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Clearing frees ids 1 and 2 for this round's entities.
        mainMap.clear();
        const qsf::Entity* buoy = mainMap.createEntityWithId(1);
        play("audio/waves.ogg", buoy, true);
        play("audio/bell.ogg", buoy, false);
        play("audio/siren.ogg", mainMap.createEntityWithId(2), true);
        play("audio/wind.ogg", nullptr, true);
        // Started never falls, so it grows to 4, 8 and 12 over the three rounds.
        started += 4;
        // Cleared after the plays, so each case compares only the lines its action gave.
        host().getShownEvents().clear();

        c.act(mainMap);
        EXPECT_EQ(soundLines(), c.lines);
        std::vector<std::uint32_t> expected = c.playingAndLooping;
        expected.push_back(started);
        EXPECT_EQ(statistics(), expected);
    }
}

// A sound action that waits for its sound ends once the entity the sound plays at is destroyed,
// and stopping the stopped sound as the action goes shows no second line.
TEST_F(AudioPlaybackTest, AnActionWaitingForASoundEndsWhenTheSoundStopsWithItsEntity)
{
    qsf::Map& map = host().getMainMap();
    auto& actions = *map.createEntity().createComponent<qsf::ActionComponent>();
    const qsf::Entity& speaker = map.createEntity();
    const std::uint64_t speakerId = speaker.getId();
    actions.pushAction<em5::PlayAudioAction>(100).init("audio/waves.ogg", &speaker, true, true, true,
                                                       boost::none, false);
    tick(em5::Jobs::SIMULATION_LOGIC, SECOND);
    // The action is still current because it waits for a looping sound.
    ASSERT_NE(actions.getCurrentAction(), nullptr);

    map.destroyEntityById(speakerId);
    tick(em5::Jobs::SIMULATION_LOGIC, SECOND);
    // One tick after the entity went, the stopped sound has let the action end.
    EXPECT_EQ(actions.getCurrentAction(), nullptr);
    // The speaker is entity 2 since the entity holding the actions was created first.
    EXPECT_EQ(soundLines(),
              (std::vector<std::string>{"[SOUND] play audio/waves.ogg on entity 2 at volume 1, looping",
                                        "[SOUND] stop audio/waves.ogg on entity 2"}));
    EXPECT_EQ(statistics(), (std::vector<std::uint32_t>{0, 0, 1}));
}

} // namespace
