#pragma once

#include <cstdint>
#include <functional>
#include <locale>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The bytes of the compiled gettext catalogue (a .mo file as msgfmt writes it) made for exactly
// this language, such as "de" or "de_AT"; empty when there is none.
using CatalogueFinder = std::function<std::span<const unsigned char>(std::string_view language)>;

// The texts of one language, as Boost.Locale reads them from the language's compiled gettext
// catalogue: texts are looked up by their English original, and a text with plural forms picks
// its form for a number by the catalogue's plural rule. Without a catalogue it is English: every
// text as it is written.
class LanguageTexts {
  public:
    LanguageTexts();

    // The texts of `locale`, such as "de", "de_AT" or "sr_RS@latin". Boost.Locale asks `find`
    // for the catalogue of the locale and then for those of the locales it falls back to (de_AT,
    // then de) and reads the first one it is given. Nothing when no sound catalogue in UTF-8 is
    // found: bytes that are no whole catalogue are never handed to Boost.Locale, which would
    // throw on them, or read beyond their end.
    static std::optional<LanguageTexts> Read(std::string_view locale, const CatalogueFinder& find);

    // The language whose catalogue was read ("de" for "de_AT"); empty for English.
    const std::string& Language() const { return language; }

    // The translation of `english`, or `english` itself when there is none. `context` tells apart
    // equal English texts that are translated differently; empty for none.
    std::wstring Translate(std::wstring_view english, std::string_view context = {}) const;

    // The text for `count` things in the form this language wants for that number; without a
    // translation, English: `singular` for 1 and `plural` for every other number.
    std::wstring TranslatePlural(std::wstring_view singular, std::wstring_view plural,
                                 uint64_t count) const;

  private:
    std::string language;
    std::locale messages;  // holds the catalogue's messages facet, when one was read
};
