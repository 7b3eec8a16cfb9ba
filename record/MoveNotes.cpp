/*
 * Turns each Move into a short translated sentence for the notes shown after an undo or a redo.
 * Describe is a visitor with one overload for each Move alternative, and MoveText applies it;
 * NamingMove picks which move of a step the note is about. Names are translated on every call, so
 * the language current at that moment is used.
 */
#include "record/MoveNotes.h"

#include "board/CellNames.h"
#include "common/Texts.h"
#include "common/Translation.h"

namespace {

// Any value other than the four colours, Bunny::None included, gives an empty string.
std::wstring ShortBunnyName(BunnyColor bunny) {
    switch (bunny) {
        case Bunny::Red:
            return Translate(N_(L"Red"));
        case Bunny::Black:
            return Translate(N_(L"Black"));
        case Bunny::Yellow:
            return Translate(N_(L"Yellow"));
        case Bunny::Pink:
            return Translate(N_(L"Pink"));
        default:
            return {};
    }
}

// All four quarry types share one name, while None and RemoveTool give an empty string; the switch
// lists every value and has no default.
std::wstring BuildingName(BuildingType building) {
    switch (building) {
        case BuildingType::CityLevel1:
            return Translate(N_(L"City Level 1"));
        case BuildingType::CityLevel2:
            return Translate(N_(L"City Level 2"));
        case BuildingType::CityLevel3:
            return Translate(N_(L"City Level 3"));
        case BuildingType::WoodFarm:
            return Translate(N_(L"Wood farm"));
        case BuildingType::FishFarm:
            return Translate(N_(L"Fish farm"));
        case BuildingType::CarrotFarm:
            return Translate(N_(L"Carrot farm"));
        case BuildingType::PearlFarm:
            return Translate(N_(L"Pearl farm"));
        case BuildingType::MushroomFarm:
            return Translate(N_(L"Mushroom farm"));
        case BuildingType::SpiceFarm:
            return Translate(N_(L"Spice farm"));
        case BuildingType::Quarry1:
        case BuildingType::Quarry2:
        case BuildingType::Quarry3:
        case BuildingType::Quarry4:
            return Translate(N_(L"Quarry"));
        case BuildingType::TradingPostWood:
            return Translate(N_(L"Wood trading post"));
        case BuildingType::TradingPostFish:
            return Translate(N_(L"Fish trading post"));
        case BuildingType::TradingPostCarrot:
            return Translate(N_(L"Carrot trading post"));
        case BuildingType::SkyTower:
            return Translate(N_(L"Sky tower"));
        case BuildingType::CampRed:
            return Translate(N_(L"Red camp"));
        case BuildingType::CampBlack:
            return Translate(N_(L"Black camp"));
        case BuildingType::CampYellow:
            return Translate(N_(L"Yellow camp"));
        case BuildingType::CampPink:
            return Translate(N_(L"Pink camp"));
        case BuildingType::None:
        case BuildingType::RemoveTool:
            break;
    }
    return {};
}

// The kind of goods a trading post trades.
std::wstring TradedGoods(BuildingType post) {
    // Building types other than the three trading posts give an empty string.
    switch (post) {
        case BuildingType::TradingPostWood:
            return Translate(N_(L"Wood"));
        case BuildingType::TradingPostFish:
            return Translate(N_(L"Fish"));
        case BuildingType::TradingPostCarrot:
            return Translate(N_(L"Carrot"));
        default:
            return {};
    }
}

// Joins the coordinate names in the order taken, one space between each pair and none at either
// end, so three territories give three names and two spaces.
std::wstring Cells(const std::vector<moves::TakenTerritory>& taken) {
    std::wstring text;
    for (const moves::TakenTerritory& territory : taken) {
        text += (text.empty() ? L"" : L" ") + CellName(territory.cell);
    }
    return text;
}

// std::visit needs an overload for every Move alternative, so an alternative added without one
// fails to build.
struct Describe {
    std::wstring operator()(const moves::ChooseBunny& choose) const {
        // TRANSLATORS: a bunny chosen in the header; %s is its colour.
        return FillText(Translate(N_(L"%s chosen")), {ShortBunnyName(choose.bunny)});
    }
    std::wstring operator()(const moves::Take& take) const {
        // TRANSLATORS: %1$s is a bunny's colour, %2$s the coordinates it took.
        return FillText(Translate(N_(L"%1$s takes %2$s")),
                        {ShortBunnyName(take.bunny), Cells(take.territories)});
    }
    std::wstring operator()(const moves::GiveBack& giveBack) const {
        // TRANSLATORS: %1$s is a bunny's colour, %2$s a coordinate.
        return FillText(Translate(N_(L"%1$s gives back %2$s")),
                        {ShortBunnyName(giveBack.bunny), CellName(giveBack.cell)});
    }
    // Build and LoneSkyTower both go through Placed, so a placed building and a waiting tower read
    // alike.
    std::wstring operator()(const moves::Build& build) const {
        return Placed(BuildingName(build.building), CellName(build.cell));
    }
    std::wstring operator()(const moves::SkyTowerPair& pair) const {
        // TRANSLATORS: two linked sky towers and their coordinates.
        return FillText(Translate(N_(L"Sky towers on %1$s and %2$s")),
                        {CellName(pair.first), CellName(pair.second)});
    }
    std::wstring operator()(const moves::LoneSkyTower& tower) const {
        // A tower left without a partner reads the same as a single placed sky tower.
        return WaitingTowerText(tower.cell);
    }
    std::wstring operator()(const moves::Remove& remove) const {
        return FillText(Translate(N_(L"Building removed from %s")), {CellName(remove.cell)});
    }
    std::wstring operator()(const moves::ChangeTradingPost& change) const {
        // TRANSLATORS: %1$s is a coordinate, %2$s the trading post's new kind.
        return FillText(Translate(N_(L"Trading post on %1$s changed to %2$s")),
                        {CellName(change.cell), TradedGoods(change.post)});
    }
    std::wstring operator()(const moves::EndPhase&) const {
        return Translate(N_(L"End of the phase"));
    }
    std::wstring operator()(const moves::HoldParchments&) const {
        return Translate(N_(L"Parchments held"));
    }

    // Static so that WaitingTowerText can use it without a Describe object.
    static std::wstring Placed(const std::wstring& building, const std::wstring& cell) {
        // TRANSLATORS: %1$s is a building, %2$s the coordinate it stands on.
        return FillText(Translate(N_(L"%1$s on %2$s")), {building, cell});
    }
};

}  // namespace

std::wstring MoveText(const Move& move) {
    return std::visit(Describe{}, move);
}

// The first move that is not a bunny choice names the step. A step made only of bunny choices, as
// at the start of a game, is named by its last move, and an empty step by nothing.
const Move* NamingMove(const std::vector<Move>& step) {
    for (const Move& move : step) {
        if (!std::holds_alternative<moves::ChooseBunny>(move)) {
            return &move;
        }
    }
    // The pointer points into `step`, so it is valid only while that vector lives unchanged.
    return step.empty() ? nullptr : &step.back();
}

std::wstring UndoneNote(const std::wstring& what) {
    // TRANSLATORS: shown on the board for two seconds after Ctrl+Z; %s says what was taken back.
    return FillText(Translate(N_(L"Undone: %s")), {what});
}

std::wstring RedoneNote(const std::wstring& what) {
    // TRANSLATORS: shown on the board for two seconds after Ctrl+Y; %s says what was made again.
    return FillText(Translate(N_(L"Redone: %s")), {what});
}

std::wstring WaitingTowerText(CellIndex cell) {
    // Gives the same text that a LoneSkyTower move shows, so a tower still waiting and the move
    // recorded later for it read alike.
    return Describe::Placed(BuildingName(BuildingType::SkyTower), CellName(cell));
}
