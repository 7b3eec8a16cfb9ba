/*
 * Keeps the one language the program speaks in a function-local static and routes every
 * translation through it. UseLanguage reads a language's catalogue from the resources embedded in
 * the executable, replaces the spoken texts and tells the resource lookup to prefer that
 * language's pictures. The other functions only read the spoken texts. UseLanguageOfEnvironment
 * picks a language from the environment variables and the embedded catalogues, then hands it to
 * UseLanguage.
 */
#include "common/Translation.h"

#include <cstdlib>

#include "common/LanguageTexts.h"
#include "common/LocaleLanguages.h"
#include "common/ResourceData.h"

namespace {

LanguageTexts& Spoken() {
    static LanguageTexts spoken;
    return spoken;
}

std::span<const unsigned char> EmbeddedCatalogue(std::string_view language) {
    const ResourceBytes bytes =
        FindResourceBytesIn(ResourceKind::MessageCatalogue, ResourceId::kMessages, language);
    return {bytes.data, bytes.size};
}

}  // namespace

std::vector<std::string> AvailableLanguages() {
    return ResourceLanguages(ResourceKind::MessageCatalogue, ResourceId::kMessages);
}

bool UseLanguage(std::string_view language) {
    std::optional<LanguageTexts> texts;
    if (!language.empty() && language != "en") {
        texts = LanguageTexts::Read(language, EmbeddedCatalogue);
    }
    // A failed read assigns a default LanguageTexts, so an unknown language puts English back
    // rather than keeping the language spoken before.
    Spoken() = texts ? std::move(*texts) : LanguageTexts();
    PreferResourcesOf(Spoken().Language());
    return texts || language.empty() || language == "en";
}

void UseLanguageOfEnvironment() {
    const std::vector<std::string> requested =
        RequestedLanguages([](const char* name) { return std::getenv(name); });
    UseLanguage(ChooseLanguage(requested, AvailableLanguages()));
}

const std::string& CurrentLanguage() {
    return Spoken().Language();
}

std::wstring Translate(std::wstring_view english, std::string_view context) {
    return Spoken().Translate(english, context);
}

std::wstring TranslatePlural(std::wstring_view singular, std::wstring_view plural, uint64_t count) {
    return Spoken().TranslatePlural(singular, plural, count);
}
