#pragma once

#include "scenario/runtime/RecordReaders.h"

// The set's factories use the effect sets' common record helpers.
namespace script::varek
{

using records::newRecord;
using records::readFlag;
using records::readFloat;
using records::readId;
using records::readInt;
using records::readText;
using records::Tokens;

} // namespace script::varek
