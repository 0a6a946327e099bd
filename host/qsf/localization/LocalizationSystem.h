#pragma once

#include <map>
#include <string>
#include <utility>

namespace qsf
{

// The game's text tables: a text of a context translates to what a test added, and
// any other text stays as it is.
class LocalizationSystem
{
public:
    std::string translateByContextString(const std::string& context, const std::string& text) const
    {
        const auto found = mTranslations.find({context, text});
        return found != mTranslations.end() ? found->second : text;
    }
    void addTranslation(const std::string& context, const std::string& text, const std::string& translated)
    {
        mTranslations[{context, text}] = translated;
    }

private:
    std::map<std::pair<std::string, std::string>, std::string> mTranslations;
};

} // namespace qsf
