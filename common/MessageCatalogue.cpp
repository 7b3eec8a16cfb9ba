/*
 * Reads a compiled gettext catalogue into a map from UTF-8 keys to translated forms held as wide
 * strings, and looks texts up in it. Read walks the table of originals and the table of
 * translations in step, and takes the plural rule from the header entry. Find and FindPlural
 * rebuild the file's key with Key; FindPlural then asks the plural rule which form to return.
 */
#include "common/MessageCatalogue.h"

#include "common/TextEncoding.h"

namespace {

constexpr uint32_t kMagic = 0x950412de;
constexpr uint32_t kSwappedMagic = 0xde120495;
// Files of major revision 1 add strings that depend on the system; their plain strings read the
// same way.
constexpr uint32_t kMaxMajorRevision = 1;
constexpr char kContextEnd = '\x04';

class Reader {
  public:
    Reader(const unsigned char* data, size_t size) : data(data), size(size) {}

    bool ReadMagic() {
        // 28 bytes hold the seven 4-byte header words, so the words Read takes at offsets 4 to 16
        // lie inside the data.
        if (size < 28) {
            return false;
        }
        const uint32_t magic = Word(0, false);
        swapped = magic == kSwappedMagic;
        return magic == kMagic || swapped;
    }

    uint32_t Word(uint64_t at, bool maySwap = true) const {
        uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const uint32_t byte = data[at + i];
            // Bytes 01 00 00 00 give 1 when read normally and 0x01000000 when swapped, which is
            // set when the magic was found byte-reversed.
            value |= (maySwap && swapped) ? byte << (8 * (3 - i)) : byte << (8 * i);
        }
        return value;
    }

    bool HasWord(uint64_t at) const { return at + 4 <= size; }

    // The string whose length and offset stand at `at`; nothing when it leaves the file.
    std::optional<std::string_view> String(uint64_t at) const {
        // Checking the word at at + 4 covers both the length at `at` and the offset that follows
        // it.
        if (!HasWord(at + 4)) {
            return std::nullopt;
        }
        const uint64_t length = Word(at);
        const uint64_t offset = Word(at + 4);
        // Both are 32-bit values held in 64 bits, so the sum cannot wrap; a string may end exactly
        // at the end of the data.
        if (offset + length > size) {
            return std::nullopt;
        }
        return std::string_view(reinterpret_cast<const char*>(data + offset), length);
    }

  private:
    const unsigned char* data;
    size_t size;
    bool swapped = false;
};

// The value of the header's "Plural-Forms:" line, or empty.
std::string_view PluralFormsLine(std::string_view header) {
    constexpr std::string_view kField = "Plural-Forms:";
    while (!header.empty()) {
        size_t end = header.find('\n');
        std::string_view line = header.substr(0, end);
        header.remove_prefix(end == std::string_view::npos ? header.size() : end + 1);
        if (line.substr(0, kField.size()) == kField) {
            return line.substr(kField.size());
        }
    }
    return {};
}

// Example: context "menu" and text "Open" give menu, the byte 4, then Open; without a context the
// key is just the UTF-8 text.
std::string Key(std::wstring_view english, std::string_view context) {
    std::string key;
    if (!context.empty()) {
        key.append(context);
        key.push_back(kContextEnd);
    }
    return key + WideToUtf8(english);
}

}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::Read(const unsigned char* data, size_t size) {
    Reader file(data, size);
    // The upper 16 bits of the revision word are the major revision.
    if (data == nullptr || !file.ReadMagic() || file.Word(4) >> 16 > kMaxMajorRevision) {
        return std::nullopt;
    }
    const uint64_t count = file.Word(8);
    const uint64_t originals = file.Word(12);
    const uint64_t translated = file.Word(16);
    MessageCatalogue catalogue;
    for (uint64_t i = 0; i < count; ++i) {
        std::optional<std::string_view> original = file.String(originals + 8 * i);
        std::optional<std::string_view> translation = file.String(translated + 8 * i);
        if (!original || !translation) {
            return std::nullopt;
        }
        // The header is the translation of the empty original; without a readable Plural-Forms
        // line, the default rule n != 1 stays.
        if (original->empty()) {
            if (auto rule = PluralRule::Parse(PluralFormsLine(*translation))) {
                catalogue.plurals = *rule;
            }
            continue;
        }
        // A text with plural forms is its singular, NUL and its plural; the translation holds
        // one form after another, each ended by NUL.
        std::string_view singular = original->substr(0, original->find('\0'));
        std::vector<std::wstring> forms;
        std::string_view rest = *translation;
        // Example: "Datei\0Dateien" gives two forms, and a text without NUL gives one, so forms is
        // never empty.
        while (true) {
            size_t end = rest.find('\0');
            forms.push_back(Utf8ToWide(rest.substr(0, end)));
            if (end == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(end + 1);
        }
        // emplace keeps the first entry when a singular repeats.
        catalogue.translations.emplace(std::string(singular), std::move(forms));
    }
    return catalogue;
}

const std::wstring* MessageCatalogue::Find(std::wstring_view english,
                                           std::string_view context) const {
    auto found = translations.find(Key(english, context));
    return found == translations.end() ? nullptr : &found->second.front();
}

const std::wstring* MessageCatalogue::FindPlural(std::wstring_view englishSingular, uint64_t count,
                                                 std::string_view context) const {
    auto found = translations.find(Key(englishSingular, context));
    if (found == translations.end()) {
        return nullptr;
    }
    const std::vector<std::wstring>& forms = found->second;
    const size_t form = static_cast<size_t>(plurals.FormFor(count));
    // A form the catalogue lacks falls back to the last one: form 2 with two forms gives forms[1].
    return form < forms.size() ? &forms[form] : &forms.back();
}
