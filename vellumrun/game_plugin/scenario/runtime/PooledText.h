#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace script
{

// A text held once in the process however many records hold it: scripts repeat the
// same names, numbers, operators and variable names line after line. Held texts are
// never changed and stay for the life of the process, so a record only points at one.
class PooledText
{
public:
    PooledText() : mText(&emptyText()) {}
    PooledText(std::string_view text) : mText(&hold(text)) {}
    PooledText(const std::string& text) : mText(&hold(text)) {}
    PooledText(const char* text) : mText(&hold(text)) {}

    const std::string& str() const { return *mText; }
    operator const std::string&() const { return *mText; }
    bool empty() const { return mText->empty(); }

    friend bool operator==(const PooledText& text, std::string_view other) { return *text.mText == other; }
    friend std::ostream& operator<<(std::ostream& stream, const PooledText& text)
    {
        return stream << *text.mText;
    }

private:
    static const std::string& hold(std::string_view text);
    static const std::string& emptyText()
    {
        static const std::string& empty = hold({});
        return empty;
    }

    const std::string* mText;
};

} // namespace script
