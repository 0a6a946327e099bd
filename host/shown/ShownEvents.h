#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace host
{

// What a player of the game would see or hear (hints, GUI, sounds, camera, fires, ...),
// recorded by the stand-in host as one tagged line each, "[TAG] text", in the order it
// happened. Tests read the lines; the headless host echoes them and keeps none.
class ShownEvents
{
public:
    // tag is upper case without brackets ("HINT", "SOUND"); text is meant as one line, and is
    // echoed as one whatever it holds (shown/PrintableName.h), but kept as given.
    void show(std::string_view tag, std::string_view text);

    void setEcho(std::ostream* echo) { mEcho = echo; }
    const std::vector<std::string>& getLines() const { return mLines; }
    void clear() { mLines.clear(); }

private:
    std::ostream* mEcho = nullptr;
    std::vector<std::string> mLines;
};

// The recorder of the running host; lines shown while no host exists are dropped.
void show(std::string_view tag, std::string_view text);

} // namespace host
