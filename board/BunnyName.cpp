/*
 * Loads a bunny's name text, found by its slot offset from the first name.
 */
#include "board/BunnyName.h"

#include "common/TextIds.h"
#include "common/Texts.h"

std::wstring BunnyName(BunnyColor bunny) {
    return IsBunny(bunny) ? LoadText(TextIdAfter(TextId::kFirstBunnyName, SlotOfBunny(bunny)))
                          : std::wstring();
}
