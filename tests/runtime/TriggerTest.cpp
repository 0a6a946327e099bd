/*
 * Tests check the defaults of a trigger and of the condition, effect and script records, and that
 * a trigger's record lists hold shared pointers. A copied trigger reaches the same condition and
 * conditional block objects as the parsed one, so state written through one copy is seen through
 * any later copy. The records are created with new and handed to the parsed script's trigger, so
 * the test never deletes them.
 */
#include "scenario/runtime/BuiltInEffects.h"
#include "scenario/runtime/Condition.h"
#include "scenario/runtime/ConditionalBlock.h"
#include "scenario/runtime/Script.h"

#include <gtest/gtest.h>

namespace
{

// A condition that keeps state from one evaluation to the next, as edge detectors do.
struct CountingCondition : script::Condition
{
    // Raised through a copy only, so that reading 1 through another copy shows both copies reach
    // one object.
    int evaluations = 0;
};

TEST(Trigger, DefaultsMarkAnUnparsedTrigger)
{
    const script::Trigger trigger;
    EXPECT_EQ(trigger.name, "trigger1");
    EXPECT_TRUE(trigger.active);
    EXPECT_FALSE(trigger.looped);
    EXPECT_TRUE(trigger.initiallyActive);
    EXPECT_FALSE(trigger.initiallyLooped);
    EXPECT_EQ(trigger.trueConditionCount, 0u);
    EXPECT_EQ(trigger.requiredConditionCount, -1);
    EXPECT_EQ(trigger.lastFiredTime, qsf::Time::ZERO);
    EXPECT_EQ(trigger.globalHash, 0xFFFFFFFFu);
    EXPECT_TRUE(trigger.globalName.empty());
    EXPECT_EQ(trigger.multiplayerMode, script::MP_Trigger_Runs_On_Hostside);
    EXPECT_EQ(trigger.syncTargetId, 0xFFFFFFFFFFFFFFFFull);
    EXPECT_TRUE(trigger.conditions.empty() && trigger.effects.empty() && trigger.conditionalBlocks.empty());
}

TEST(Trigger, RecordDefaults)
{
    const script::Condition condition;
    EXPECT_EQ(condition.name, "DefaultCondition");
    EXPECT_TRUE(condition.expected);
    EXPECT_EQ(script::Effect().name, "DefaultEffect");
    EXPECT_EQ(script::SendHintEffect().message, "Message");
    EXPECT_EQ(script::Script().time, qsf::Time::ZERO);
    EXPECT_TRUE(script::Script().triggers.empty());
}

TEST(Trigger, CopiesShareTheRecordsAndTheStateKeptInThem)
{
    script::Script parsed;
    // Kept as raw pointers only to compare addresses with what the copies hold.
    auto* condition = new CountingCondition();
    auto* block = new script::ConditionalBlock();
    block->thenEffects.push_back(new script::SendHintEffect());
    parsed.triggers.emplace_back();
    parsed.triggers[0].conditions.push_back(condition);
    parsed.triggers[0].effects.push_back(new script::UseConditionalBlockEffect());
    parsed.triggers[0].conditionalBlocks.push_back(block);

    {
        // This copy ends with its scope before the second is made, so its destruction must leave
        // the shared condition alive and its count intact.
        const script::Trigger firstCopy = parsed.triggers[0];
        static_cast<CountingCondition*>(firstCopy.conditions[0])->evaluations++;
    }
    const script::Trigger secondCopy = parsed.triggers[0];
    EXPECT_EQ(secondCopy.conditions[0], condition);
    EXPECT_EQ(secondCopy.conditionalBlocks[0], block);
    EXPECT_EQ(static_cast<CountingCondition*>(secondCopy.conditions[0])->evaluations, 1);
    // The parsed script frees every record once when it goes; the sanitizer build
    // reports a leak or a double free otherwise.
}

TEST(Trigger, GrowingTheTriggerListKeepsRecordPointers)
{
    script::Script parsed;
    auto* condition = new CountingCondition();
    parsed.triggers.emplace_back();
    parsed.triggers[0].conditions.push_back(condition);
    // Sixty-four more triggers make the list grow, so the first trigger may move; the condition
    // pointer it holds must stay the same.
    for (int index = 0; index < 64; ++index)
    {
        parsed.triggers.emplace_back();
    }
    EXPECT_EQ(parsed.triggers[0].conditions[0], condition);
}

} // namespace
