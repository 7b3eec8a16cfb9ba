/*
 * Turns a ScoreSheet into translated rows for the score sheet window: a row for each bunny, then
 * for each round a row and its Fiefs, then its end rows. ScoreSheetRows walks the bunnies in the
 * sheet's order. It carries the total of the last scored round into the end rows, so the
 * Parchments' and the bonus's totals build on it. The headings, title and chart description give
 * the window's other texts in the same language.
 */
#include "dialogs/ScoreSheetRows.h"

#include "board/BunnyName.h"
#include "board/CellNames.h"
#include "common/Texts.h"
#include "common/Translation.h"
#include "parchments/ParchmentCatalogue.h"

namespace {

// Only a positive value gets a plus sign added: 6 reads "+6", while zero and negatives are left as
// IntToText gives them.
std::wstring Signed(int32_t value) {
    return value > 0 ? L"+" + IntToText(value) : IntToText(value);
}

// Cell names joined by single spaces, with no space leading or trailing; an empty list gives an
// empty text.
std::wstring Cells(const std::vector<CellIndex>& cells) {
    std::wstring text;
    for (CellIndex cell : cells) {
        text += (text.empty() ? L"" : L" ") + CellName(cell);
    }
    return text;
}

// A round's row at depth 1 carries its points and running total, and each Fief follows at depth 2
// with points but no total of its own. A round not yet scored is labelled as if it ended now.
void AddRound(const SheetRound& round, std::vector<SheetRow>& rows) {
    const std::wstring number = IntToText(round.round);
    rows.push_back({1,
                    round.scored ? FillText(Translate(N_(L"Round %s")), {number})
                                 : FillText(Translate(N_(L"Round %s, if it ended now")), {number}),
                    {},
                    Signed(round.points),
                    IntToText(round.total)});
    for (const SheetFief& fief : round.fiefs) {
        // TRANSLATORS: a Fief's score is its city total times its number of resource kinds.
        const std::wstring parts = FillText(Translate(N_(L"cities %s × resource kinds %s")),
                                            {IntToText(fief.cities), IntToText(fief.kinds)});
        // Fiefs are numbered from 1: index 0 reads "Fief 1".
        rows.push_back({2,
                        FillText(Translate(N_(L"Fief %s")), {IntToText(fief.index + 1)}),
                        Cells(fief.cells) + L": " + parts,
                        Signed(fief.points),
                        {}});
    }
}

// The end totals build on roundsTotal. With rounds at 40, parchments +9 and a bonus of +3, the
// Parchments row totals 49 and the bonus row 52. The final row shows end.total itself rather than
// a sum.
void AddEnd(const SheetEnd& end, int32_t roundsTotal, std::vector<SheetRow>& rows) {
    rows.push_back({1,
                    Translate(N_(L"Parchments")),
                    {},
                    Signed(end.parchmentPoints),
                    IntToText(roundsTotal + end.parchmentPoints)});
    bool holdsOpportunist = false;
    for (const SheetParchment& card : end.parchments) {
        rows.push_back({2, ParchmentName(card.id), {}, Signed(card.points), {}});
        holdsOpportunist |= card.id == Parchment::Opportunist;
    }
    // The bonus row shows when the Opportunist parchment is held, even with a zero bonus, or
    // whenever the bonus is not zero.
    if (holdsOpportunist || end.opportunistBonus != 0) {
        rows.push_back({1,
                        Translate(N_(L"Opportunist's bonus")),
                        {},
                        Signed(end.opportunistBonus),
                        IntToText(roundsTotal + end.parchmentPoints + end.opportunistBonus)});
    }
    // The place shows only for a rank above 0; the points stay empty, and the row stands out.
    rows.push_back({1,
                    Translate(N_(L"Final score")),
                    end.rank > 0 ? FillText(Translate(N_(L"Place %s")), {IntToText(end.rank)})
                                 : std::wstring(),
                    {},
                    IntToText(end.total),
                    true});
}

}  // namespace

std::vector<SheetRow> ScoreSheetRows(const ScoreSheet& sheet) {
    std::vector<SheetRow> rows;
    for (const BunnySheet& bunny : sheet.bunnies) {
        rows.push_back(
            {0, NamedBunny(bunny.bunny, sheet.names), {}, {}, IntToText(bunny.score), true});
        // Only scored rounds set the total the end rows start from, so a round shown as if it
        // ended now adds nothing to it; with no scored round it stays 0.
        int32_t roundsTotal = 0;
        for (const SheetRound& round : bunny.rounds) {
            AddRound(round, rows);
            if (round.scored) {
                roundsTotal = round.total;
            }
        }
        if (bunny.end) {
            AddEnd(*bunny.end, roundsTotal, rows);
        }
    }
    return rows;
}

std::array<std::wstring, 4> ScoreSheetHeadings() {
    // TRANSLATORS: the headings of the score sheet's columns.
    return {Translate(N_(L"Entry")), Translate(N_(L"Details")), Translate(N_(L"Points")),
            Translate(N_(L"Total"))};
}

std::wstring ScoreSheetTitle() {
    return Translate(N_(L"Score sheet"));
}

std::wstring ChartDescription(const ScoreSheet& sheet) {
    const auto totals = sheet.ChartTotals();
    // TRANSLATORS: what the score sheet's chart shows, for those who cannot see it; each
    // bunny's totals follow.
    std::wstring text = Translate(N_(L"Each bunny's total after every round:"));
    // Bunnies follow in slot order: the first after a space, the rest after a semicolon, each with
    // its totals split by commas, giving text like "…: name: 5, 12; name: 3."
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        text += (slot == 0 ? L" " : L"; ") + NamedBunny(BunnyOfSlot(slot), sheet.names) + L":";
        for (size_t i = 0; i < totals[slot].size(); ++i) {
            text += (i == 0 ? L" " : L", ") + IntToText(totals[slot][i]);
        }
    }
    return text + L".";
}
