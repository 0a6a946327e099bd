#include "testing/HostFixture.h"

#include "em5/audio/AudioProxy.h"
#include "em5/job/Jobs.h"
#include "qsf/map/Map.h"

#include <string>
#include <vector>

namespace
{

using AudioPlaybackTest = host::testing::HostFixture;

const qsf::Time SECOND = qsf::Time::fromSeconds(1.0);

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
    tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(10.0));
    EXPECT_TRUE(looping.isPlaying());
    looping.stop();
    EXPECT_FALSE(looping.isPlaying());

    EXPECT_EQ(
        host().getShownEvents().getLines(),
        (std::vector<std::string>{"[SOUND] play audio/bell.ogg on entity 1 at volume 0.5",
                                  "[SOUND] play audio/siren.ogg at volume 1, looping",
                                  "[SOUND] end audio/bell.ogg on entity 1", "[SOUND] stop audio/siren.ogg"}));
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
    EXPECT_TRUE(host().getAudioManager().getPlaybacks().front().playing);
}

} // namespace
