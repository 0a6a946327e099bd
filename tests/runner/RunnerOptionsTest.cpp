#include "runner/RunnerOptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

// The most frames a run plays is a bound on the rounded count it plays: a decimal that names
// exactly the bound must not be refused because binary cannot hold it, at any rate.
TEST(RunnerOptions, TheMostFramesIsABoundOnTheRoundedFrameCount)
{
    struct Case
    {
        std::string seconds;
        std::string fps;
        std::optional<std::uint32_t> frames;
    };
    const std::vector<Case> cases{
        {"4294.967295", "1000000", 4294967295u},
        {"4294967295", "1", 4294967295u},
        {"143165576.5", "30", 4294967295u},
        {"4294967295.4", "1", 4294967295u},
        {"71582788.25", "60", 4294967295u},
        {"1", "30", 30u},
        {"0.00001", "1000000", 10u},
        {"0", "30", 0u},
        {"2.3e-308", "1000000", 0u},
        {"4294.9672956", "1000000", std::nullopt},
        {"4294.967296", "1000000", std::nullopt},
        {"4294967295.5", "1", std::nullopt},
        {"143165576.55", "30", std::nullopt},
        {"1e308", "30", std::nullopt},
        {"1e300", "1000000", std::nullopt},
    };
    for (const Case& row : cases)
    {
        SCOPED_TRACE("--seconds " + row.seconds + " --fps " + row.fps);
        std::string error;
        const auto options =
            host::runner::parseRunnerOptions({"--seconds", row.seconds, "--fps", row.fps}, error);
        if (!row.frames.has_value())
        {
            EXPECT_FALSE(options.has_value());
            EXPECT_EQ(error, "--seconds " + row.seconds + " at --fps " + row.fps +
                                 " makes more than 4294967295 frames, the most a run plays");
            continue;
        }
        ASSERT_TRUE(options.has_value()) << error;
        EXPECT_EQ(options->frameCount(), *row.frames);
    }
}

} // namespace
