#include "board/BunnyName.h"

#include "app/Texts.h"

namespace {
// The four names follow each other in the string table in slot order, Black first.
constexpr int kFirstBunnyNameText = 113;
}  // namespace

std::wstring BunnyName(BunnyColor bunny) {
    return IsBunny(bunny) ? LoadText(kFirstBunnyNameText + SlotOfBunny(bunny)) : std::wstring();
}
