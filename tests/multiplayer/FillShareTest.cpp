#include "multiplayer/MultiplayerFixture.h"

#include "scenario/runtime/UpdateBudget.h"

#include "qsf/asset/PrefabManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace
{

using FillShareTest = multiplayer_testing::MultiplayerFixture;
using script::FillShare;
using script::UpdateBudget;

// A maker in each mode: host-side (the default), independent and GUI-sync.
const std::string MAKERS_SCRIPT = "InitNewTrigger(\"HostSide\", true, false);\n"
                                  "{\n"
                                  "  InitEffects();\n"
                                  "    SpawnObject(\"demo/prefab/crate\", \"hostSide\");\n"
                                  "}\n"
                                  "InitNewTrigger(\"Both\", true, false, MP_Run_Independend);\n"
                                  "{\n"
                                  "  InitEffects();\n"
                                  "    SpawnObject(\"demo/prefab/crate\", \"both\");\n"
                                  "}\n"
                                  "InitNewTrigger(\"Order\", true, false, MP_GUI_Sync);\n"
                                  "{\n"
                                  "  InitEffects();\n"
                                  "    SpawnObject(\"demo/prefab/crate\", \"order\");\n"
                                  "}\n";

const std::string ONE_PEER_FULL =
    "SpawnObject: not made: the scripts of this game hold 20000 entities made by effects one peer runs "
    "alone, the most those hold at once; no such effect makes more in this update";

// While the host's own triggers hold the most entities, an independent trigger still makes them on
// either peer. The host's own side of a GUI-sync trigger counts with its other triggers, and so does a
// client's GUI-sync instruction: the host alone runs it, and the client counts nothing for it.
TEST_F(FillShareTest, WhatBothPeersRunIsMadeWhileWhatTheHostRunsAloneHoldsTheMost)
{
    host().getPrefabManager().addPrefab("demo/prefab/crate", {});
    script::ScenarioHandler& scenario = runScript(MAKERS_SCRIPT);
    UpdateBudget& budget = UpdateBudget::get();
    budget.fill().setStillThere([](std::uint64_t) { return true; });
    for (std::uint64_t id = 1; id <= script::FillLimit::MAX_LIVE_ENTITIES; ++id)
    {
        budget.madeEntity(1000000 + id);
    }
    const auto made = [&](const std::string& list) { return entityList(scenario, list).size(); };

    joinAs(0);
    log().clear();
    tickScripts();
    EXPECT_EQ(made("hostSide"), 0u);
    EXPECT_EQ(made("both"), 1u);
    EXPECT_EQ(made("order"), 0u);
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), std::vector<std::string>{ONE_PEER_FULL});

    joinAs(2);
    for (std::size_t index = 0; index < 3; ++index)
    {
        trigger(0, index).active = true;
    }
    tickScripts();
    EXPECT_EQ(made("both"), 2u);
    const std::vector<em5::multiplayer::SentOperationMessage> sent = network().takeOutbox();
    ASSERT_EQ(sent.size(), 1u);

    joinAs(0);
    log().clear();
    ASSERT_TRUE(deliver(sent));
    EXPECT_EQ(made("order"), 0u);
    EXPECT_EQ(logTextsAt(qsf::LOG_ERROR), std::vector<std::string>{ONE_PEER_FULL});
    EXPECT_EQ(budget.fill().liveEntities(FillShare::ONE_PEER), script::FillLimit::MAX_LIVE_ENTITIES);
    EXPECT_EQ(budget.fill().liveEntities(FillShare::BOTH_PEERS), 2u);
    EXPECT_EQ(budget.share(), FillShare::ONE_PEER);
}

} // namespace
