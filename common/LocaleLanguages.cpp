/*
 * Turns the locale environment into an ordered list of catalogue names and picks the first one on
 * offer. RequestedLanguages chooses the messages locale, then passes each LANGUAGE entry and
 * finally that locale to AddLocale, which drops the code set and adds the less precise names.
 * AddOnce skips empty and repeated names, so each name keeps its first, most wanted position.
 * ChooseLanguage then walks that list in order.
 */
#include "common/LocaleLanguages.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// An empty value counts as unset, so the search moves on to the next variable.
bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

// The locale "C" and its spellings with a code set ("C.UTF-8"), and "POSIX".
bool IsPlainLocale(std::string_view locale) {
    std::string_view name = locale.substr(0, locale.find('.'));
    return name == "C" || name == "POSIX";
}

bool SameLanguage(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

void AddOnce(std::vector<std::string>& languages, std::string language) {
    if (!language.empty() &&
        std::find(languages.begin(), languages.end(), language) == languages.end()) {
        languages.push_back(std::move(language));
    }
}

// "ll_CC.codeset@modifier" as the catalogue names to try, most precise first: ll_CC@modifier,
// ll@modifier, ll_CC, ll. The code set does not matter: every catalogue is UTF-8.
void AddLocale(std::vector<std::string>& languages, std::string_view locale) {
    if (locale.empty() || IsPlainLocale(locale)) {
        return;
    }
    std::string_view modifier;
    if (size_t at = locale.find('@'); at != std::string_view::npos) {
        modifier = locale.substr(at);
        locale = locale.substr(0, at);
    }
    // Example: "sr_RS.UTF-8@latin" gives the modifier "@latin", the locale "sr_RS" and the
    // language "sr", so sr_RS@latin, sr@latin, sr_RS and sr are added in that order.
    locale = locale.substr(0, locale.find('.'));
    std::string_view language = locale.substr(0, locale.find('_'));
    if (!modifier.empty()) {
        AddOnce(languages, std::string(locale) + std::string(modifier));
        AddOnce(languages, std::string(language) + std::string(modifier));
    }
    AddOnce(languages, std::string(locale));
    AddOnce(languages, std::string(language));
}

}  // namespace

std::vector<std::string> RequestedLanguages(const EnvironmentReader& environment) {
    const char* messagesLocale = nullptr;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (IsSet(environment(name))) {
            messagesLocale = environment(name);
            break;
        }
    }
    std::vector<std::string> languages;
    // With a C or POSIX messages locale, LANGUAGE is not read at all.
    if (messagesLocale == nullptr || IsPlainLocale(messagesLocale)) {
        return languages;
    }
    if (const char* list = environment("LANGUAGE"); IsSet(list)) {
        std::string_view rest(list);
        while (!rest.empty()) {
            size_t end = rest.find(':');
            AddLocale(languages, rest.substr(0, end));
            // Example: "fr_CA:de" adds fr_CA, fr and then de; an empty entry between two colons
            // adds nothing.
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        }
    }
    AddLocale(languages, messagesLocale);
    return languages;
}

std::string ChooseLanguage(std::span<const std::string> requested,
                           std::span<const std::string> available) {
    for (const std::string& language : requested) {
        // A request for English ends the search, so "en:de" yields English even when de is
        // offered.
        if (SameLanguage(language, "en")) {
            return {};
        }
        for (const std::string& offered : available) {
            if (SameLanguage(language, offered)) {
                return offered;
            }
        }
    }
    return {};
}
