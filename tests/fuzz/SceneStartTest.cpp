#include "FuzzEntries.h"

#include "qsf/Qsf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace
{

// The scene target starts its game as the host program does: the map is built into the new game,
// so the order infos it gives reach the game and its scripts.
TEST(SceneStart, TheMapGivesTheGameItsOrderInfos)
{
    const std::string map = R"({"LocalAssetName": "m/map/yard", "OrderInfos": {"RTW": {"MaxAvailable": "2"}},
        "Entities": [{"Id": 1}]})";
    const std::string script = "InitNewTrigger(\"Go\", true, false);\nInitConditions();\nAlways();\n"
                               "InitEffects();\nSetMaximumUnitAmount(\"RTW\", \"1\", false, \"0\");\n";
    const std::string scene = map + '\0' + script + '\0';
    fuzz::scene(reinterpret_cast<const std::uint8_t*>(scene.data()), scene.size());
    const std::vector<std::string>& shown = qsf::Qsf::instance()->getShownEvents().getLines();
    EXPECT_NE(std::find(shown.begin(), shown.end(), "[UNITS] RTW: at most 3 for player 0"), shown.end())
        << ::testing::PrintToString(shown);
}

} // namespace
