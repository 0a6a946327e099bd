#pragma once

#include "scenario/runtime/RecordReaders.h"

// The set's factories use the effect sets' common record helpers.
namespace script::ondine
{

using records::newRecord;
using records::readFlag;
using records::readFloat;
using records::readInt;
using records::readText;
using records::Tokens;

} // namespace script::ondine
