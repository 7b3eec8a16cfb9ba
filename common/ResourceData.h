#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The kinds of resource linked into the executable.
enum class ResourceKind { Png, Font, Bitmap, Icon, StringTable };

// The bytes of one embedded resource; `size` is 0 when there is none.
struct ResourceBytes {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// Ids of the resources that the program looks up.
enum class ResourceId : int32_t {
    kNone = 0,
    kStringTable = 1,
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

// The resource of the given kind and id, or an empty one; the first of a group.
ResourceBytes FindResourceBytes(ResourceKind kind, ResourceId id);

// Every resource of the given kind and id, in the order they were embedded: the pictures of an
// icon at its sizes, smallest first.
std::vector<ResourceBytes> FindResourceGroup(ResourceKind kind, ResourceId id);
