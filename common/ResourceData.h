#pragma once

#include <cstddef>

// The kinds of resource linked into the executable.
enum class ResourceKind { Png, Font, Bitmap, Icon, StringTable };

// The bytes of one embedded resource; `size` is 0 when there is none.
struct ResourceBytes {
    const unsigned char* data = nullptr;
    std::size_t size = 0;
};

// The resource of the given kind and id, or an empty one.
ResourceBytes FindResourceBytes(ResourceKind kind, int id);

// Ids of the resources that the program looks up.
namespace ResourceId {
constexpr int kStringTable = 1;
constexpr int kIcon = 107;
constexpr int kBoardPicture = 133;
constexpr int kSpriteAtlas = 134;
constexpr int kFont = 135;
constexpr int kPinkBunny = 140;
constexpr int kBlackBunny = 141;
constexpr int kRedBunny = 142;
constexpr int kYellowBunny = 143;
}  // namespace ResourceId
