#pragma once

#include <array>
#include <variant>
#include <vector>

#include "board/BoardTypes.h"
#include "parchments/ParchmentCatalogue.h"

// Everything that changes a game is one of these moves. A game is its list of moves: playing the
// list from a new game gives the game back, and that is how a game is saved, resumed and undone.
namespace moves {

// The bunny whose header button was pressed: territories clicked from now on go to it.
struct ChooseBunny {
    BunnyColor bunny = Bunny::None;
    bool operator==(const ChooseBunny&) const = default;
};

// One territory taken; a camp standing on it goes with the user's consent, which the move keeps.
struct TakenTerritory {
    CellIndex cell = kNoCell;
    bool removesCamp = false;
    bool operator==(const TakenTerritory&) const = default;
};

// Territories taken for a bunny, in order: one click, or a list of typed coordinates.
struct Take {
    BunnyColor bunny = Bunny::None;
    std::vector<TakenTerritory> territories;
    bool operator==(const Take&) const = default;
};

// A territory given back by the bunny that took it in this round.
struct GiveBack {
    BunnyColor bunny = Bunny::None;
    CellIndex cell = kNoCell;
    bool operator==(const GiveBack&) const = default;
};

// A city, farm, quarry, trading post or camp placed on a territory.
struct Build {
    BuildingType building = BuildingType::None;
    CellIndex cell = kNoCell;
    bool operator==(const Build&) const = default;
};

// Two sky towers placed one after the other and linked.
struct SkyTowerPair {
    CellIndex first = kNoCell;
    CellIndex second = kNoCell;
    bool operator==(const SkyTowerPair&) const = default;
};

// A first sky tower still waiting for its partner when the phase ended: it stays alone.
struct LoneSkyTower {
    CellIndex cell = kNoCell;
    bool operator==(const LoneSkyTower&) const = default;
};

// The remove tool used on a territory.
struct Remove {
    CellIndex cell = kNoCell;
    bool operator==(const Remove&) const = default;
};

// A trading post given another type.
struct ChangeTradingPost {
    CellIndex cell = kNoCell;
    BuildingType post = BuildingType::None;
    bool operator==(const ChangeTradingPost&) const = default;
};

// The End phase button answered with Yes.
struct EndPhase {
    bool operator==(const EndPhase&) const = default;
};

// The Parchments each bunny holds at the end of the game, by BunnySlot, each list in the order
// of the Parchments list. It ends the game.
struct HoldParchments {
    std::array<std::vector<ParchmentId>, kBunnyCount> held;
    bool operator==(const HoldParchments&) const = default;
};

}  // namespace moves

using Move = std::variant<moves::ChooseBunny, moves::Take, moves::GiveBack, moves::Build,
                          moves::SkyTowerPair, moves::LoneSkyTower, moves::Remove,
                          moves::ChangeTradingPost, moves::EndPhase, moves::HoldParchments>;
