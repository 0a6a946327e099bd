#pragma once

#include "qsf/input/InputControl.h"

#include <cstdint>
#include <optional>
#include <string>

namespace script
{

struct Condition;
struct ConditionContext;

// The position of the first keyboard key whose description or name is `key`; nothing
// without a host or such a key.
std::optional<std::uint64_t> findKeyboardKeyIndex(const std::string& key);

// The host's keyboard key or mouse button at a position a record kept; null without a
// host or when the device has fewer controls (it may not be the one the record was made with).
const qsf::InputButton* keyboardKeyAt(std::uint64_t index);
const qsf::InputButton* mouseButtonAt(std::uint64_t index);

// True when the record's control is down now and was not at its last look in the trigger
// being evaluated (`context.controlsSeenDown`); without a trigger, whether it is down.
bool wentDown(const ConditionContext& context, const Condition& record, bool down);
// The same for a button; a missing button is up.
bool wentDown(const ConditionContext& context, const Condition& record, const qsf::InputButton* button);

} // namespace script
