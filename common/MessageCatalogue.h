#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/PluralRule.h"

// The translations of one language, read from a compiled gettext catalogue (a .mo file as
// msgfmt writes it). Texts are looked up by their English original; a text with plural forms
// by its English singular, and the number picks the form by the catalogue's plural rule.
class MessageCatalogue {
  public:
    // The catalogue in these bytes; nothing when they are not a whole catalogue.
    static std::optional<MessageCatalogue> Read(const unsigned char* data, size_t size);

    // The translation of `english` (of its singular when it has plural forms), or nothing.
    // `context` tells apart equal English texts that are translated differently; empty for none.
    const std::wstring* Find(std::wstring_view english, std::string_view context = {}) const;

    // The translation of a text with plural forms for `count` things, or nothing.
    const std::wstring* FindPlural(std::wstring_view englishSingular, uint64_t count,
                                   std::string_view context = {}) const;

    const PluralRule& Plurals() const { return plurals; }

  private:
    // Keyed by the context, the byte 4 and the English text, in UTF-8, as in the file.
    std::map<std::string, std::vector<std::wstring>, std::less<>> translations;
    PluralRule plurals;
};
