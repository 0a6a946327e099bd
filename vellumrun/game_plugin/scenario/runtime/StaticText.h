#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace script
{

// A documentation text of a record (its category or description). Every record of a
// name has the same one, so records point at the factory's literal instead of each
// holding a copy.
class StaticText
{
public:
    constexpr StaticText() = default;
    // Only literals and other texts that live as long as the program.
    constexpr StaticText(const char* literal) : mText(literal) {}
    // A std::string would be gone before the record.
    StaticText(const std::string&) = delete;

    constexpr std::string_view view() const { return mText; }
    constexpr operator std::string_view() const { return mText; }
    constexpr bool empty() const { return *mText == '\0'; }

    friend constexpr bool operator==(StaticText text, std::string_view other) { return text.view() == other; }
    friend std::ostream& operator<<(std::ostream& stream, StaticText text) { return stream << text.mText; }

private:
    const char* mText = "";
};

} // namespace script
