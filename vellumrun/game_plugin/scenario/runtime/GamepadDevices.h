#pragma once

#include <cstdint>
#include <string>

namespace OIS
{
class JoyStick;
}

namespace qsf
{
class JoystickDevice;
}

namespace script
{

// The game controller as the host's input system hands it out; null while none is
// attached (or no host exists).
OIS::JoyStick* findOisJoystick();
qsf::JoystickDevice* findJoystickDevice();

// A control text's leading number as the C library's atoi reads it, minus 1: the
// index a script's 1-based number names. A text without a leading number gives -1; a
// number beyond the int range stops at its end instead of overflowing.
std::int64_t oneBasedIndex(const std::string& text);

} // namespace script
