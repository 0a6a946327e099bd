#pragma once

namespace script
{

// A new record of a condition with its category and description; the factory fills
// in the parameters.
template <typename Record> Record* newConditionRecord(const char* category, const char* description)
{
    auto* record = new Record();
    record->category = category;
    record->description = description;
    return record;
}

} // namespace script
