#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// How the runtime reads parameter texts; the handler's services and bound parameters
// share these, so a text means the same whichever way it is read.
namespace script
{

// Whether a name selects the manager's shared store: it holds the byte 0xA7 (the
// section sign in Windows-1252 and the last byte of its UTF-8 form).
inline bool isGlobalName(std::string_view name)
{
    return name.find('\xA7') != std::string_view::npos;
}

// The section sign as a global name made here spells it: UTF-8, as the log prints it.
inline constexpr std::string_view SECTION_SIGN = "\xC2\xA7";

// The one spelling of a shared name: a byte 0xA7 that continues no UTF-8 character (the
// sign of a file saved as Windows-1252) becomes the UTF-8 sign, so a script saved either
// way names the same variable or list. The name itself when nothing changes, else a
// view of `respelled`.
std::string_view sharedNameSpelling(std::string_view name, std::string& respelled);

// The six white-space characters of the classic locale, tested without it.
inline bool isWhiteSpace(char c)
{
    // Every white-space character is at most a blank, so most characters take one test.
    return static_cast<unsigned char>(c) <= ' ' &&
           (c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r');
}

// The pieces of a text split at blanks, a run of blanks counting as one separator; a
// blank at either end leaves an empty piece there, and an empty text is one empty piece.
std::vector<std::string_view> splitAtBlanks(std::string_view text);

// The number a whole text is, accepted and valued exactly as boost::lexical_cast<float>
// would, without the cost of an exception for the texts it refuses: on a frame's path
// most refused texts are variable names.
bool convertsToFloat(std::string_view text, float& value);

// The ids of a text of blank-separated unsigned 64-bit numbers; false (and `ids`
// unspecified) when any piece is not one.
bool convertsToEntityIds(std::string_view text, std::vector<std::uint64_t>& ids);

// The name a text holding "svar(" refers to: the text after its first five characters,
// wherever "svar(" stands (the grammar hands a reference over as "svar(" and the name).
// False for a text without "svar(".
bool stringVariableReference(std::string_view text, std::string_view& name);

} // namespace script
