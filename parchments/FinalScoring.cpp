/*
 * Ends the game. It sums each bunny's score and Parchment points and lists the positive totals in
 * the message. It ranks those bunnies, gives the Opportunist's bonus, picks the winners and writes
 * the winner sentence. The ranking is built in slot order so that the stable sorts keep that order
 * for equal totals. The leader is noted before the bonus so the message can tell when the bonus
 * changed who won.
 */
#include "parchments/FinalScoring.h"

#include <algorithm>

#include "board/BunnyName.h"
#include "common/TextIds.h"
#include "common/Texts.h"

namespace {

constexpr int32_t kOpportunistBonus = 10;

// Highest total first; equal totals keep their order, which starts as Black, Red, Yellow, Pink.
void SortRanking(std::vector<FinalEntry>& ranking) {
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const FinalEntry& a, const FinalEntry& b) { return a.total > b.total; });
}

// The bunny's name, and its player's in brackets when one was given.
// The winner's name, all names tied for first place joined by "and", or the winner's name with
// a note that the Opportunist decided it. Expects at least one row.
std::wstring WinnerPart(const std::vector<FinalEntry>& ranking, BunnyColor leaderBefore,
                        const PlayerNames& names) {
    // Expects a non-empty ranking.
    const int32_t best = ranking[0].total;
    // With a tie for first, every tied name is joined in ranking order.
    if (ranking.size() > 1 && ranking[1].total == best) {
        std::wstring tied = NamedBunny(ranking[0].bunny, names);
        for (size_t i = 1; i < ranking.size() && ranking[i].total == best; ++i) {
            tied += L" " + LoadText(TextId::kAnd) + L" " + NamedBunny(ranking[i].bunny, names);
        }
        return tied;
    }
    std::wstring name = NamedBunny(ranking[0].bunny, names);
    // A first place different from the leader before the bonus means the Opportunist decided the
    // game.
    if (ranking[0].bunny != leaderBefore) {
        name += L" " + LoadText(TextId::kWonByOpportunist);
    }
    return name;
}

}  // namespace

std::wstring NamedBunny(BunnyColor bunny, const PlayerNames& names) {
    // A value that is no bunny gets no player name.
    const std::wstring& player = IsBunny(bunny) ? names[SlotOfBunny(bunny)] : std::wstring();
    return BunnyName(bunny) + (player.empty() ? L"" : L" (" + player + L")");
}

void ApplyOpportunist(std::vector<FinalEntry>& ranking) {
    // No bonus when only one bunny ranks or when first place is tied.
    if (ranking.size() < 2 || ranking[0].total == ranking[1].total) {
        return;
    }
    FinalEntry* gainer = nullptr;
    // The third row gains the bonus only when it is tied with the second. Totals 50, 42, 42 with
    // the third holding the Opportunist give it 52, and the new sort puts it first.
    if (ranking[1].holdsOpportunist) {
        gainer = &ranking[1];
    } else if (ranking.size() >= 3 && ranking[2].total == ranking[1].total &&
               ranking[2].holdsOpportunist) {
        gainer = &ranking[2];
    }
    if (gainer != nullptr) {
        gainer->total += kOpportunistBonus;
        SortRanking(ranking);
    }
}

std::wstring PlayTimeText(uint32_t elapsedTicks) {
    // The ticks are read as milliseconds. 5100000 is 5100 s, which gives " 1 hour 25 minutes".
    const uint32_t seconds = elapsedTicks / 1000;
    const auto hours = static_cast<int32_t>(seconds / 3600);
    const auto minutes = static_cast<int32_t>(seconds % 3600 / 60);
    std::wstring text;
    if (hours > 0) {
        text += L" " + IntToText(hours) + L" " +
                LoadCountedText(TextId::kHour, TextId::kHours, static_cast<uint64_t>(hours));
    }
    return text + L" " + IntToText(minutes) + L" " +
           LoadCountedText(TextId::kMinutes, TextId::kMinutes, static_cast<uint64_t>(minutes));
}

GameResult FinishScoring(const std::array<BunnyFinish, kBunnyCount>& bunnies, uint32_t elapsedTicks,
                         const PlayerNames& names) {
    GameResult result;
    result.message = LoadText(TextId::kGameOver) + PlayTimeText(elapsedTicks) + L". " +
                     LoadText(TextId::kFinalScore) + L"\n\n";
    std::vector<FinalEntry> ranking;
    for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
        const BunnyFinish& finish = bunnies[slot];
        const int32_t total = finish.score + finish.parchmentTotal;
        result.finalScores[slot] = total;
        // Bunnies at 0 or below stay out of the message and the ranking, but their total is still
        // in finalScores.
        if (total > 0) {
            const BunnyColor bunny = BunnyOfSlot(slot);
            result.message += FillText(LoadText(TextId::kFinalScoreLine),
                                       {NamedBunny(bunny, names), IntToText(total)}) +
                              L"\n";
            ranking.push_back({bunny, total, finish.holdsOpportunist});
        }
    }
    if (ranking.empty()) {
        result.message += LoadText(TextId::kNobodyScored);
        return result;
    }
    SortRanking(ranking);
    // The leader is taken before the bonus, for WinnerPart.
    const BunnyColor leader = ranking[0].bunny;
    ApplyOpportunist(ranking);
    for (const FinalEntry& row : ranking) {
        // The totals are written back after the bonus.
        result.finalScores[SlotOfBunny(row.bunny)] = row.total;
        // Every row equal to the top total after the bonus is a winner.
        if (row.total == ranking[0].total) {
            result.winners.push_back(row.bunny);
        }
    }
    result.ranking = ranking;
    result.message +=
        L"\n" + FillText(LoadText(TextId::kWinner), {WinnerPart(ranking, leader, names)});
    return result;
}
