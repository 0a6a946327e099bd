#pragma once

#include <map>
#include <string>
#include <utility>

namespace qsf
{

// The game's text tables: a text of a context translates to what a test added, and
// any other text stays as it is. The user's language is "EN" until set.
class LocalizationSystem
{
public:
    const std::string& getLanguage() const { return mLanguage; }
    void setLanguage(const std::string& language) { mLanguage = language; }

    std::string translateByContextString(const std::string& context, const std::string& text) const
    {
        const auto found = mTranslations.find({context, text});
        return found != mTranslations.end() ? found->second : text;
    }
    void addTranslation(const std::string& context, const std::string& text, const std::string& translated)
    {
        mTranslations[{context, text}] = translated;
    }

    // As the game's settings do: false, changing nothing, for a language the game does
    // not ship ("en", "de", ...); the language already set is set again only when
    // forced. A change is shown as a [SETTINGS] line.
    bool setLanguage(const std::string& language, bool force);

private:
    std::string mLanguage = "EN";
    std::map<std::pair<std::string, std::string>, std::string> mTranslations;
};

} // namespace qsf
