// Which set answers a record is worked out once, when the record is made or first
// used; the answers must be those of asking the sets in order every time.
#include "evaluation/EvaluationFixture.h"

#include "scenario/condition/varek/GeneralConditionRecords.h"
#include "scenario/effect/varek/VariableEffects.h"
#include "scenario/runtime/ScenarioConditions.h"
#include "scenario/runtime/ScenarioEffects.h"
#include "scenario/runtime/SetBinding.h"

#include <memory>
#include <vector>

namespace
{

using evaluation::EvaluationFixture;
using NameBindingTest = EvaluationFixture;

TEST_F(NameBindingTest, RecordsMadeByHandAreAnsweredByTheSetOfTheirName)
{
    // Not made by a factory: bound on first use, by name.
    script::CompareValuesCondition compare;
    compare.name = "CompareValues";
    compare.value1 = "1";
    compare.operatorText = "<";
    compare.value2 = "2";
    script::Condition unknown;
    unknown.name = "NoSetKnowsMe";
    script::varek::SetVariableEffect set;
    set.name = "SetVariable";
    set.variable = "x";
    set.value = "4";
    script::Effect defaultEffect;

    conditionSet.answers["NoSetKnowsMe"] = 2;
    script::ScenarioConditions conditions(handler.get());
    std::uint32_t counted = 0;
    const std::vector<script::Condition*> records{&compare, &unknown};
    EXPECT_TRUE(conditions.EvaluateConditions(qsf::Time::ZERO, records, 2, counted, nullptr));
    EXPECT_EQ(counted, 2u);
    // The unknown name went to the test set, which answers it belongs to no set.
    EXPECT_EQ(conditionSet.checked, (std::vector<std::string>{"NoSetKnowsMe"}));

    script::ScenarioEffects effects(handler.get());
    log().clear();
    const std::vector<script::Effect*> effectRecords{&set, &defaultEffect};
    effects.ExecuteEffects(effectRecords, 0);
    effects.ExecuteEffects(effectRecords, 0);
    EXPECT_EQ(handler->GetNumericValue("x"), 4.0f);
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"[MS] Error: Effect DefaultEffect was not found",
                                                    "[MS] Error: Effect DefaultEffect was not found"}));
}

TEST_F(NameBindingTest, ARecordOfAnotherTypeUnderAConditionNameIsRefused)
{
    script::TimerCondition wrong;
    wrong.name = "CompareValues";
    script::ScenarioConditions conditions(handler.get());
    std::uint32_t counted = 0;
    const std::vector<script::Condition*> records{&wrong};
    EXPECT_FALSE(conditions.EvaluateConditions(qsf::Time::ZERO, records, 1, counted, nullptr));
    EXPECT_EQ(logTexts(), (std::vector<std::string>{"cant cast class: "}));
}

TEST_F(NameBindingTest, NamesAreBoundInTheDispatchersOrder)
{
    // The runtime's own effects come before every set, whichever set makes the record.
    EXPECT_EQ(script::ScenarioEffects::BindingFor("Return").runner, script::EffectRunner::RETURN);
    EXPECT_EQ(script::ScenarioEffects::BindingFor("PrintTriggerInfo").runner,
              script::EffectRunner::PRINT_TRIGGER_INFO);
    EXPECT_EQ(script::ScenarioEffects::BindingFor("SendHint").runner, script::EffectRunner::SEND_HINT);
    // A set's name is run by the first set that has it, the Varek set here.
    EXPECT_EQ(script::ScenarioEffects::BindingFor("SetVariable").runner, script::EffectRunner::SET);
    EXPECT_EQ(script::ScenarioEffects::BindingFor("SetVariable").set, 0);
    EXPECT_EQ(script::ScenarioEffects::BindingFor("NoSuchEffect").set, script::NO_SET);
    // Names are matched exactly.
    EXPECT_EQ(script::ScenarioEffects::BindingFor("setvariable").set, script::NO_SET);
    EXPECT_EQ(script::ScenarioConditions::BindingFor("CompareValues").set, 0);
    EXPECT_EQ(script::ScenarioConditions::BindingFor("compareValues").set, script::NO_SET);

    // Records the factories make carry their binding from the start.
    const std::unique_ptr<script::Effect> made(
        script::ScenarioEffects::CreateEffect({"SetVariable", "y", "1"}));
    EXPECT_EQ(made->binding, &script::ScenarioEffects::BindingFor("SetVariable"));
    const std::unique_ptr<script::Condition> timer(
        script::ScenarioConditions::CreateCondition({"Timer", "1"}));
    EXPECT_EQ(timer->binding, &script::ScenarioConditions::BindingFor("Timer"));
}

TEST_F(NameBindingTest, TheTestSetsAreAskedAfterEveryRealSetWhenTheyComeAndGo)
{
    script::Condition record;
    record.name = "T";
    script::ScenarioConditions conditions(handler.get());
    std::uint32_t counted = 0;
    const std::vector<script::Condition*> records{&record};
    record.expected = true;
    conditionSet.answers["T"] = 0;
    EXPECT_FALSE(conditions.EvaluateConditions(qsf::Time::ZERO, records, 1, counted, nullptr));

    // Without a test set the bound record belongs to no set, and so counts as holding.
    script::gAppendedConditionSet = nullptr;
    EXPECT_TRUE(conditions.EvaluateConditions(qsf::Time::ZERO, records, 1, counted, nullptr));
    script::gAppendedConditionSet = &conditionSet;
}

} // namespace
