#pragma once

namespace host
{

// Whether the stand-in keeps what is past for tests to read: log lines, shown lines and
// hints, emitted messages, finished sounds, error reports, random requests, opened URLs
// and processed keys, the styles GUI elements were given and the events they handled. The headless host
// prints them as they happen and reads none back, so it switches them off and a long game's memory stays
// flat. On by default; for the whole process.
void setRecordsKept(bool kept);
bool recordsKept();

} // namespace host
