#pragma once

#include <vector>

namespace script
{

struct Condition;

// Which controls a trigger's press conditions saw down at their last look. Entries of one file
// share the condition records, so this lives with each trigger: every entry sees every press.
class ControlsSeenDown
{
public:
    // True when the record's control is down now and was not at the record's last look.
    bool wentDown(const Condition& record, bool down);

private:
    // Records whose control was down at their last look, as keys only (never dereferenced). A record
    // is here only while its control is held, so the list is as short as the controls held.
    std::vector<const Condition*> records;
};

} // namespace script
