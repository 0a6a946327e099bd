#pragma once

#include "scenario/runtime/KeptText.h"

#include <string>
#include <utility>

namespace script
{

// The text of a string variable, counted in what the scripts keep while it holds it. It reads as
// the std::string it is; it is written only through its assignments and append, which count.
class KeptString : public std::string
{
public:
    KeptString() = default;
    // NOLINTNEXTLINE(google-explicit-constructor): a store is given its values as texts.
    KeptString(std::string text) : std::string(std::move(text)) { mKept.keep(size()); }
    // NOLINTNEXTLINE(google-explicit-constructor)
    KeptString(const char* text) : KeptString(std::string(text)) {}
    KeptString(const KeptString&) = default;
    KeptString(KeptString&&) noexcept = default;
    KeptString& operator=(const KeptString&) = default;
    KeptString& operator=(KeptString&&) noexcept = default;
    ~KeptString() = default;

    KeptString& operator=(std::string text)
    {
        std::string::operator=(std::move(text));
        mKept.replace(size());
        return *this;
    }
    // `more` may be this very text.
    KeptString& append(const std::string& more)
    {
        const std::size_t added = more.size();
        std::string::append(more);
        mKept.keep(added);
        return *this;
    }

    const KeptText& kept() const { return mKept; }

private:
    KeptText mKept;
};

} // namespace script
