/*
 * Tests the free helpers the effects share: saturating float-to-int truncation, not-found message
 * texts, walking entities named by id text or list name, reading three-part vector texts, and
 * turning degree triples into a rotation. Each test drives a helper through the fixture's handler
 * and main map, then checks the result or the logged lines.
 */
#include "EffectsFixture.h"

#include "scenario/effect/EffectHelpers.h"

#include "qsf/Qsf.h"

#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace
{

using effects_testing::EffectsFixture;
using EffectHelpersTest = EffectsFixture;

TEST_F(EffectHelpersTest, TruncationToIntIsDefinedForEveryFloat)
{
    constexpr std::int32_t MAX = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t MIN = std::numeric_limits<std::int32_t>::min();
    const float infinity = std::numeric_limits<float>::infinity();
    struct Case
    {
        float value;
        std::int32_t expected;
    };
    // Truncation goes toward zero (-1.9 gives -1, -0.5 gives 0). 2147483520, the largest float
    // below 2^31, passes through unchanged. 2147483648 (2^31) and beyond saturate to MAX, and
    // values at or below -2^31 saturate to MIN. NaN gives 0.
    const std::vector<Case> cases = {
        {0.0f, 0},
        {1.9f, 1},
        {-1.9f, -1},
        {-0.5f, 0},
        {2147483520.0f, 2147483520},
        {2147483648.0f, MAX},
        {-2147483648.0f, MIN},
        {3e9f, MAX},
        {-3e9f, MIN},
        {infinity, MAX},
        {-infinity, MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(script::truncateToInt32(c.value), c.expected) << c.value;
    }
}

TEST_F(EffectHelpersTest, NotFoundLinesNameRecordAndMember)
{
    EXPECT_EQ(script::memberName("WriteJsonEffect", "FileName"), "WriteJsonEffect::FileName");
    EXPECT_EQ(script::notFoundText("CreateJsonRootEffect", "RootName"),
              "CreateJsonRootEffect::RootName was not found");
}

TEST_F(EffectHelpersTest, EntityWalkSkipsIdsWithoutEntity)
{
    qsf::Map& map = host().getMainMap();
    ASSERT_NE(map.createEntityWithId(3), nullptr);
    ASSERT_NE(map.createEntityWithId(1), nullptr);
    // The list names id 50, for which no entity exists.
    handler->entityLists.set("units", {1, 50, 3});

    // "3 99 1" skips 99 and keeps the written order, and "units" skips 50. An unknown name visits
    // nothing. "1 1" visits entity 1 twice, so repeated ids are not merged.
    for (const auto& [text, expected] : std::vector<std::pair<std::string, std::vector<std::uint64_t>>>{
             {"3 99 1", {3, 1}}, {"units", {1, 3}}, {"missing", {}}, {"1 1", {1, 1}}})
    {
        std::vector<std::uint64_t> visited;
        script::forEachEntity(*handler, text,
                              [&](qsf::Entity& entity) { visited.push_back(entity.getId()); });
        EXPECT_EQ(visited, expected) << text;
    }
    EXPECT_EQ(script::findMainMapEntity(50), nullptr);
}

TEST_F(EffectHelpersTest, VectorTextsNeedThreeParts)
{
    handler->SetNumericVariable("height", 4.0f);
    // Filling the vector with -1 first shows which parts a read wrote.
    glm::vec3 vector(-1.0f);
    EXPECT_TRUE(script::readVectorText(*handler, "1.5 height -2", vector));
    EXPECT_EQ(vector, glm::vec3(1.5f, 4.0f, -2.0f));
    // A two-part text fails and leaves the vector at its last good value. It also logs the message
    // below at INFO.
    EXPECT_FALSE(script::readVectorText(*handler, "1 2", vector));
    EXPECT_EQ(vector, glm::vec3(1.5f, 4.0f, -2.0f));
    EXPECT_EQ(infoLines(),
              std::vector<std::string>{"ScenarioHandler::SplitVecInXYZ: cant read your Position "
                                       "argument. Expected 3 parameters (like \"100.5 0 70\")  and "
                                       "got 2 parameters"});
}

TEST_F(EffectHelpersTest, DegreesTurnAboutUpAxisFirst)
{
    struct Case
    {
        glm::vec3 degrees;
        glm::vec3 turned;
        glm::vec3 expected;
    };
    const std::vector<Case> cases = {
        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 1.0f}},
        // The first angle is a yaw about y.
        {{90.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}},
        // The second turns about x, before the yaw is applied.
        {{0.0f, 90.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}},
        {{90.0f, 90.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
        {{0.0f, 0.0f, 90.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}},
    };
    for (const Case& c : cases)
    {
        // Multiplying a glm quaternion by a vector turns the vector. The 1e-5 tolerance absorbs
        // float error from the sines and cosines of 90 degrees.
        const glm::vec3 result = script::rotationFromDegrees(c.degrees) * c.turned;
        for (int axis = 0; axis < 3; ++axis)
        {
            EXPECT_NEAR(result[axis], c.expected[axis], 1e-5f)
                << c.degrees.x << ' ' << c.degrees.y << ' ' << c.degrees.z;
        }
    }
}

} // namespace
