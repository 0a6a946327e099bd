#pragma once

namespace host
{

// While one lives, nothing is logged or shown: what the host does only to learn whether it can
// be done (a map loaded into a map of its own before a switch to it) is said once, when it is
// done for real.
class QuietScope
{
public:
    QuietScope();
    ~QuietScope();
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;
};

bool isQuiet();

} // namespace host
