/*
 * Writes the first hit among the handler's stores, tried in branch order, so a script number hides
 * a shared number of the same name.
 */
#include "scenario/runtime/ValueByName.h"

#include "scenario/runtime/ScenarioHandler.h"

#include <cstdint>
#include <string>
#include <vector>

namespace script
{

void writeValueNamedBy(std::ostream& out, ScenarioHandler& handler, std::string_view name)
{
    NamedStore<float>* sharedNumbers = handler.numericStore(true);
    NamedStore<KeptString>* sharedTexts = handler.stringStore(true);
    if (const float* number = handler.numericVariables.find(name))
    {
        out << *number;
    }
    else if (const std::string* text = handler.stringVariables.find(name))
    {
        out << *text;
    }
    else if (const bool* flag = handler.boolVariables.find(name))
    {
        out << (*flag ? 1 : 0);
    }
    else if (const EntityIdList* ids = handler.entityLists.find(name))
    {
        // An empty list writes nothing; ids {4, 9} write "4/9", with the separator going before
        // every id but the first.
        for (std::size_t index = 0; index < ids->size(); ++index)
        {
            out << (index == 0 ? "" : "/") << (*ids)[index];
        }
    }
    else if (const float* shared = sharedNumbers != nullptr ? sharedNumbers->find(name) : nullptr)
    {
        out << *shared;
    }
    else if (const std::string* sharedText = sharedTexts != nullptr ? sharedTexts->find(name) : nullptr)
    {
        out << *sharedText;
    }
    else
    {
        out << name;
    }
}

} // namespace script
