#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The kinds of resource linked into the executable.
enum class ResourceKind { Png, Font, Bitmap, Icon, StringTable, MessageCatalogue };

// The bytes of one embedded resource; `size` is 0 when there is none.
struct ResourceBytes {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// Ids of the resources that the program looks up.
enum class ResourceId : int32_t {
    kNone = 0,
    kStringTable = 1,
    kMessages = 1,  // the translations of the texts, one catalogue per language
    kIcon = 107,
    kBoardPicture = 133,
    kSpriteAtlas = 134,
    // The board picture and the atlas drawn at twice their size, for dense screens.
    kBoardPicture2x = 233,
    kSpriteAtlas2x = 234,
    kFont = 135,
    kPinkBunny = 140,
    kBlackBunny = 141,
    kRedBunny = 142,
    kYellowBunny = 143,
};

// The language whose own resources come first from now on, such as "de"; "" for none. The
// language the program speaks sets it (Translation.h).
void PreferResourcesOf(std::string_view language);

// The resource of the given kind and id, or an empty one; the first of a group. A resource made
// for the preferred language comes before the one for every language.
ResourceBytes FindResourceBytes(ResourceKind kind, ResourceId id);

// The resource of the given kind and id made for exactly this language ("" for the one made for
// every language), or an empty one.
ResourceBytes FindResourceBytesIn(ResourceKind kind, ResourceId id, std::string_view language);

// Every resource of the given kind and id made for every language, in the order they were
// embedded: the pictures of an icon at its sizes, smallest first.
std::vector<ResourceBytes> FindResourceGroup(ResourceKind kind, ResourceId id);

// The languages for which a resource of the given kind and id was made, in the order embedded.
std::vector<std::string> ResourceLanguages(ResourceKind kind, ResourceId id);
