#include "common/Translation.h"

#include <cstdlib>
#include <optional>

#include "common/LocaleLanguages.h"
#include "common/MessageCatalogue.h"
#include "common/ResourceData.h"

namespace {

struct Spoken {
    std::string language;
    std::optional<MessageCatalogue> catalogue;
};

Spoken& Current() {
    static Spoken spoken;
    return spoken;
}

}  // namespace

std::vector<std::string> AvailableLanguages() {
    return ResourceLanguages(ResourceKind::MessageCatalogue, ResourceId::kMessages);
}

bool UseLanguage(std::string_view language) {
    Spoken& spoken = Current();
    spoken = Spoken();
    if (language.empty() || language == "en") {
        return true;
    }
    ResourceBytes bytes =
        FindResourceBytesIn(ResourceKind::MessageCatalogue, ResourceId::kMessages, language);
    spoken.catalogue = MessageCatalogue::Read(bytes.data, bytes.size);
    if (!spoken.catalogue) {
        return false;
    }
    spoken.language = language;
    return true;
}

void UseLanguageOfEnvironment() {
    const std::vector<std::string> requested =
        RequestedLanguages([](const char* name) { return std::getenv(name); });
    UseLanguage(ChooseLanguage(requested, AvailableLanguages()));
}

const std::string& CurrentLanguage() {
    return Current().language;
}

std::wstring Translate(std::wstring_view english, std::string_view context) {
    const std::optional<MessageCatalogue>& catalogue = Current().catalogue;
    const std::wstring* translation =
        catalogue && !english.empty() ? catalogue->Find(english, context) : nullptr;
    return translation != nullptr ? *translation : std::wstring(english);
}

std::wstring TranslatePlural(std::wstring_view singular, std::wstring_view plural, uint64_t count) {
    const std::optional<MessageCatalogue>& catalogue = Current().catalogue;
    const std::wstring* translation =
        catalogue && !singular.empty() ? catalogue->FindPlural(singular, count) : nullptr;
    if (translation != nullptr) {
        return *translation;
    }
    return std::wstring(count == 1 ? singular : plural);
}
