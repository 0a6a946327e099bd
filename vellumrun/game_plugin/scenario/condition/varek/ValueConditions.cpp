// CompareValues, EntityListHasSize, StringVarMatchsString and Timer.
#include "scenario/condition/varek/ScenarioConditions_Varek.h"

#include "scenario/runtime/ParameterReader.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextTables.h"

namespace script
{

Condition* CompareValuesCondition::create(const ConditionTokens& tokens)
{
    auto* record = new CompareValuesCondition();
    record->category = "General";
    record->description = "Compares two values with the given Operator e.g. Value1 >= Value2";
    // The three parameters come from token positions 1, 2 and 3, in that order.
    record->value1 = getParameter<std::string>(tokens, 1, "5", "Value1", "");
    record->operatorText = getParameter<std::string>(tokens, 2, "==", "Operator", "(<, <=, ==, >=, >)");
    record->value2 = getParameter<std::string>(tokens, 3, "5", "Value2", "");
    return record;
}

bool ScenarioConditions_Varek::CompareValues(CompareValuesCondition& record, const ConditionContext&)
{
    // Value2 first: resolving a value may create its variable, and scripts see that order.
    const float value2 = record.value2.number(*handler);
    // Value1 is resolved second, after Value2.
    const float value1 = record.value1.number(*handler);
    // The comparison reads as value1, operator, value2: "3", ">=", "5" gives 3 >= 5, which is
    // false.
    return applyComparison(value1, value2, record.operatorText.comparison());
}

Condition* EntityListHasSizeCondition::create(const ConditionTokens& tokens)
{
    auto* record = new EntityListHasSizeCondition();
    record->category = "General";
    record->description = "True if Entitylist has the given size compared to the given value";
    record->entityList = getParameter<std::string>(tokens, 1, "EntitiesToCheck", "EntityList",
                                                   "EntityList which should get it's size count.");
    record->operatorText = getParameter<std::string>(tokens, 2, "==", "Operator", "(<,<=,==,>=,>)");
    record->compareValue =
        getParameter<std::string>(tokens, 3, "1", "CompareValue", "The size is compared to this value");
    return record;
}

bool ScenarioConditions_Varek::EntityListHasSize(EntityListHasSizeCondition& record, const ConditionContext&)
{
    // The list's size becomes a float so it compares with the resolved number; 3 ids with "<" and
    // "5" gives true.
    const auto size = static_cast<float>(record.entityList.ids(*handler).size());
    return applyComparison(size, record.compareValue.number(*handler), record.operatorText.comparison());
}

Condition* TimerCondition::create(const ConditionTokens& tokens)
{
    auto* record = new TimerCondition();
    record->category = "General";
    record->description = "returns true if the Trigger was at least \"active\" since the given time";
    record->seconds = getParameter<std::string>(tokens, 1, "5", "Seconds",
                                                "Which time needs to pass until the condition is true");
    return record;
}

bool ScenarioConditions_Varek::StringVarMatchsString(StringVarMatchsStringCondition& record,
                                                     const ConditionContext&)
{
    // A copy: resolving the second text may add a string variable.
    const std::string text = record.stringVar.resolvedText(*handler);
    // A reference is safe to hold here because the first text was already copied.
    const std::string& compared = record.stringToCompare.resolvedText(*handler);
    // With mustMatch the texts must be equal; otherwise it is enough that the second appears
    // anywhere in the first, so "fire_truck" contains "truck".
    return record.mustMatch ? text == compared : text.find(compared) != std::string::npos;
}

bool ScenarioConditions_Varek::Timer(TimerCondition& record, const ConditionContext& context)
{
    // The comparison is strict: exactly 5 seconds of elapsed time against "5" is still false.
    return static_cast<float>(context.elapsed.getSeconds()) > record.seconds.number(*handler);
}

} // namespace script
