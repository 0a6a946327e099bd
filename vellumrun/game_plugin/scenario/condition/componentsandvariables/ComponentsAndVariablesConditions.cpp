/*
 * Evaluates the component-property, action-plan and list-size conditions against records built
 * from script tokens. table() ties each condition name to its factory and to runCondition bound to
 * a member here, and those members read their record's parameters through the shared
 * ScenarioHandler. The three property tests all go through filterByProperty. It looks the named
 * component up by reflection and catches std::exception from the read, so a failed read only drops
 * that entity. List sizes are turned into floats so they use the same applyComparison as property
 * values.
 */
#include "scenario/condition/componentsandvariables/ComponentsAndVariablesConditions.h"

#include "scenario/condition/EntityListFilter.h"
#include "scenario/condition/componentsandvariables/ComponentsAndVariablesConditionRecords.h"
#include "scenario/runtime/ReflectedProperty.h"
#include "scenario/runtime/ScenarioHandler.h"
#include "scenario/runtime/TextTables.h"

#include "qsf/logic/ActionComponent.h"

#include <exception>

namespace script
{

using namespace componentsandvariables;

namespace
{
using Set = ComponentsAndVariablesConditions;

// The entities whose property passes `test`; a missing component, an unknown property
// or a value camp cannot convert keeps the entity out, silently.
template <typename Record, typename Test>
bool filterByProperty(ScenarioHandler& handler, const Record& record, const Test& test)
{
    return filterEntityList(handler, record.entityList, record.entityListOut,
                            [&](qsf::Entity& entity)
                            {
                                // The component is looked up by the record's component text. This
                                // means a Record only needs the fields component, entityList and
                                // entityListOut to work with this template.
                                qsf::Component* component =
                                    reflection::findComponent(entity, record.component.text());
                                if (component == nullptr)
                                {
                                    return false;
                                }
                                // Any std::exception thrown by the test stays inside this lambda.
                                // It is turned into a rejection of this one entity only.
                                try
                                {
                                    return test(*component);
                                }
                                catch (const std::exception&)
                                {
                                    return false;
                                }
                            });
}
} // namespace

const ComponentsAndVariablesConditions::Table& ComponentsAndVariablesConditions::table()
{
    // The table is built once, on the first call, as a function-local static. Each entry pairs a
    // condition name with its factory and with runCondition instantiated for that record type and
    // member function.
    static const Table names{
        {"ComponentPropertyContainsString", &createComponentPropertyContainsString,
         &runCondition<Set, ComponentPropertyContainsStringCondition, &Set::ComponentPropertyContainsString>},
        {"ComponentPropertyMatchsString", &createComponentPropertyMatchsString,
         &runCondition<Set, ComponentPropertyMatchsStringCondition, &Set::ComponentPropertyMatchsString>},
        {"CompareComponentPropertyToFloatVariable", &createCompareComponentPropertyToFloatVariable,
         &runCondition<Set, CompareComponentPropertyToFloatVariableCondition,
                       &Set::CompareComponentPropertyToFloatVariable>},
        {"ActionPlanIsEmpty", &createActionPlanIsEmpty,
         &runCondition<Set, ActionPlanIsEmptyCondition, &Set::ActionPlanIsEmpty>},
        {"CompareEntityListSizes", &createCompareEntityListSizes,
         &runCondition<Set, CompareEntityListSizesCondition, &Set::CompareEntityListSizes>},
        {"CompareEntityListSizeWithValue", &createCompareEntityListSizeWithValue,
         &runCondition<Set, CompareEntityListSizeWithValueCondition, &Set::CompareEntityListSizeWithValue>},
    };
    return names;
}

bool ComponentsAndVariablesConditions::ComponentPropertyContainsString(
    ComponentPropertyContainsStringCondition& record, const ConditionContext&)
{
    return filterByProperty(
        *handler, record,
        [&](qsf::Component& component)
        {
            const std::string value = reflection::readText(component, record.propertyName.text());
            // Contains test: std::string::find searches the value for the resolved stringToCheck.
            // For example, the value "Fire_Truck" with "Truck" is found at position 5, so the
            // entity passes.
            return value.find(record.stringToCheck.resolvedText(*handler)) != std::string::npos;
        });
}

bool ComponentsAndVariablesConditions::ComponentPropertyMatchsString(
    ComponentPropertyMatchsStringCondition& record, const ConditionContext&)
{
    return filterByProperty(*handler, record,
                            [&](qsf::Component& component)
                            {
                                // Match test: the whole property text must equal the resolved
                                // stringToCheck. So "Fire_Truck" against "Truck" fails here, even
                                // though it passes ContainsString.
                                return reflection::readText(component, record.propertyName.text()) ==
                                       record.stringToCheck.resolvedText(*handler);
                            });
}

bool ComponentsAndVariablesConditions::CompareComponentPropertyToFloatVariable(
    CompareComponentPropertyToFloatVariableCondition& record, const ConditionContext&)
{
    return filterByProperty(*handler, record,
                            [&](qsf::Component& component)
                            {
                                // readNumber yields the property as a float. stringToCheck is
                                // resolved as a number through the handler, and the two are
                                // compared with the record's operator, which defaults to "==".
                                const float value =
                                    reflection::readNumber(component, record.propertyName.text());
                                return applyComparison(value, record.stringToCheck.number(*handler),
                                                       record.operatorText.comparison());
                            });
}

bool ComponentsAndVariablesConditions::ActionPlanIsEmpty(ActionPlanIsEmptyCondition& record,
                                                         const ConditionContext&)
{
    return filterEntityList(*handler, record.entityList, record.entityListOut,
                            [](qsf::Entity& entity)
                            {
                                const auto* actions = entity.getComponent<qsf::ActionComponent>();
                                // An entity without an ActionComponent never passes. One that has
                                // the component passes only while getCurrentAction() returns null.
                                return actions != nullptr && actions->getCurrentAction() == nullptr;
                            });
}

bool ComponentsAndVariablesConditions::CompareEntityListSizes(CompareEntityListSizesCondition& record,
                                                              const ConditionContext&)
{
    // Both lists are resolved to their ids, and only the counts matter. For example, 3 and 5 ids
    // become 3.0f and 5.0f before applyComparison.
    const auto size1 = static_cast<float>(record.entityList.ids(*handler).size());
    const auto size2 = static_cast<float>(record.entityList2.ids(*handler).size());
    return applyComparison(size1, size2, record.operatorText.comparison());
}

bool ComponentsAndVariablesConditions::CompareEntityListSizeWithValue(
    CompareEntityListSizeWithValueCondition& record, const ConditionContext&)
{
    // This works like CompareEntityListSizes, but the right side is the number resolved from
    // value.
    const auto size = static_cast<float>(record.entityList.ids(*handler).size());
    return applyComparison(size, record.value.number(*handler), record.operatorText.comparison());
}

} // namespace script
