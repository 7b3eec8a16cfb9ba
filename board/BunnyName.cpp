#include "board/BunnyName.h"

#include "app/TextIds.h"
#include "app/Texts.h"

std::wstring BunnyName(BunnyColor bunny) {
    return IsBunny(bunny) ? LoadText(TextId::kFirstBunnyName + SlotOfBunny(bunny)) : std::wstring();
}
