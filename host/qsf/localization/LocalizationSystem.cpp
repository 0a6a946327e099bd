/*
 * Checks a requested language against a fixed list before storing it and showing a SETTINGS line.
 */
#include "qsf/localization/LocalizationSystem.h"

#include "shown/ShownEvents.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace qsf
{

namespace
{
constexpr std::array<std::string_view, 12> SHIPPED_LANGUAGES = {"en", "de", "fr", "it", "es", "pl",
                                                                "ru", "cs", "hu", "nl", "pt", "tr"};
} // namespace

bool LocalizationSystem::setLanguage(const std::string& language, bool force)
{
    // The match is exact, so case counts: "de" passes, while "DE" returns false.
    if (std::find(SHIPPED_LANGUAGES.begin(), SHIPPED_LANGUAGES.end(), language) == SHIPPED_LANGUAGES.end())
    {
        return false;
    }
    // Forcing shows the line again even when the language is unchanged.
    if (language != mLanguage || force)
    {
        mLanguage = language;
        host::show("SETTINGS", "language: " + language);
    }
    return true;
}

} // namespace qsf
