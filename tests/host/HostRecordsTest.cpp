#include "testing/HostFixture.h"

#include "Rocket/Core/ElementDocument.h"
#include "em5/application/ZavudavorEda.h"
#include "em5/audio/AudioProxy.h"
#include "em5/hint/HintHelper.h"
#include "em5/job/Jobs.h"
#include "qsf/error/ErrorHandling.h"
#include "qsf/message/MessageProxy.h"
#include "shown/KeptRecords.h"

#include <memory>
#include <sstream>
#include <string>

// A host that only prints what happens (the headless host) switches its records off:
// what is past is printed and then forgotten, so a long game's memory stays flat, while
// what still goes on stays readable.
namespace
{

class HostRecordsTest : public host::testing::HostFixture
{
protected:
    HostRecordsTest() { host::setRecordsKept(false); }
    ~HostRecordsTest() override
    {
        // A test's echo is gone by now, while the host still shows what stops as it ends.
        log().setEcho(nullptr);
        host().getShownEvents().setEcho(nullptr);
        host::setRecordsKept(true);
    }
};

TEST_F(HostRecordsTest, SwitchedOffRecordsKeepOnlyWhatStillGoesOn)
{
    std::ostringstream echo;
    log().setEcho(&echo);
    host().getShownEvents().setEcho(&echo);
    int delivered = 0;
    qsf::MessageProxy receiver;
    receiver.registerAt(qsf::MessageConfiguration(77), [&](const qsf::MessageParameters&) { ++delivered; });

    log().print(qsf::LOG_WARNING, "a warning");
    host().setMode(qsf::HostMode::GAME);
    em5::HintHelper::showHint("a hint", 0, qsf::Time::ZERO);
    host().getRandomGenerator().getRandomInt(0, 5);
    host().getPlatformSystem().openUrlExternal("https://example.org");
    host().getMessageSystem().emitMessage(qsf::MessageConfiguration(77));
    qsf::ErrorHandling::clearReports();
    qsf::ErrorHandling::printToLog(1, "went wrong");
    em5::AudioProxy oneShot;
    oneShot.setSource("audio/bell.ogg");
    oneShot.play();
    em5::AudioProxy looping;
    looping.setSource("audio/siren.ogg");
    looping.loop();
    looping.play();

    EXPECT_TRUE(log().getLines().empty());
    EXPECT_TRUE(host().getShownEvents().getLines().empty());
    EXPECT_TRUE(em5::ZavudavorEda::getInstance()->getShownHints().empty());
    EXPECT_TRUE(host().getMessageSystem().getEmittedMessages().empty());
    EXPECT_TRUE(qsf::ErrorHandling::getReports().empty());
    EXPECT_TRUE(host().getRandomGenerator().getIntRequests().empty());
    EXPECT_TRUE(host().getPlatformSystem().getOpenedUrls().empty());
    EXPECT_EQ(delivered, 1);
    EXPECT_EQ(echo.str(), "[WARNING] a warning\n[HINT] a hint\n[URL] open https://example.org\n"
                          "[ERROR] went wrong\n"
                          "[SOUND] play audio/bell.ogg at volume 1\n"
                          "[SOUND] play audio/siren.ogg at volume 1, looping\n");

    // The sounds that play are kept; one that ended or was stopped is not, but for the
    // newest, from which ids count on.
    ASSERT_EQ(host().getAudioManager().getPlaybacks().size(), 2u);
    tick(em5::Jobs::SIMULATION_LOGIC, qsf::Time::fromSeconds(3.0));
    EXPECT_FALSE(oneShot.isPlaying());
    EXPECT_EQ(host().getAudioManager().getPlayback(oneShot.getPlaybackId()), nullptr);
    EXPECT_TRUE(looping.isPlaying());
    ASSERT_EQ(host().getAudioManager().getPlaybacks().size(), 1u);
    EXPECT_EQ(host().getAudioManager().getPlaybacks().front().file, "audio/siren.ogg");
    looping.stop();
    EXPECT_FALSE(looping.isPlaying());

    em5::AudioProxy later;
    later.setSource("audio/horn.ogg");
    later.play();
    EXPECT_GT(later.getPlaybackId(), looping.getPlaybackId());
    EXPECT_TRUE(later.isPlaying());
    EXPECT_FALSE(looping.isPlaying());
    ASSERT_EQ(host().getAudioManager().getPlaybacks().size(), 1u);
    EXPECT_EQ(host().getAudioManager().getPlaybacks().front().file, "audio/horn.ogg");
}

// A subtitle shown and hidden every frame styles its elements every frame: the element keeps
// what it looks like now, not every style it was given nor every event it handled.
TEST_F(HostRecordsTest, SwitchedOffRecordsKeepNoHistoryOfGuiElements)
{
    Rocket::Core::ElementDocument document("gui/subtitle.rml");
    document.SetShown(true);
    Rocket::Core::Element* subtitle = document.AppendChild(std::make_unique<Rocket::Core::Element>("div"));
    for (int frame = 0; frame < 100; ++frame)
    {
        subtitle->SetAttribute("style", "display:inline-block;");
        subtitle->SetAttribute("style", "color: red; display:none;");
        subtitle->Click();
    }

    EXPECT_TRUE(subtitle->GetStyleHistory().empty());
    EXPECT_TRUE(subtitle->GetProcessedEvents().empty());
    EXPECT_EQ(subtitle->GetAttribute("style"), "color: red; display:none;");
    EXPECT_EQ(subtitle->GetProperty("color"), "red");
    EXPECT_FALSE(subtitle->IsVisible());

    // Nor the markup it was given, only what was read from it.
    subtitle->SetInnerRML("<!-- " + std::string(1000, 'x') + " --><b>Run</b>");
    EXPECT_EQ(subtitle->GetInnerRML(), "<b>Run</b>");
}

} // namespace
