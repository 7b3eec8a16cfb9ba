/*
 * Turns the history into CSV text with CRLF line endings: one row for each bunny of each readable
 * game. Dates are written in local time and play time as h:mm:ss. Names are converted to UTF-8 and
 * quoted by CsvField where the format needs it.
 */
#include "history/HistoryCsv.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>

#include "common/TextEncoding.h"

namespace {

// Indexed by the BunnyColor value itself, not its slot; index 0 gives an empty word.
constexpr std::array<const char*, 5> kBunnyWords = {"", "Red", "Black", "Yellow", "Pink"};

std::string LocalDate(std::time_t when) {
    std::tm parts{};
    localtime_r(&when, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &parts);
    return text;
}

// Hours, minutes and seconds: "1:05:09".
std::string PlayTime(int64_t milliseconds) {
    // A negative time becomes 0. For example, 3909000 ms is 3909 s, written "1:05:09".
    const int64_t seconds = std::max<int64_t>(0, milliseconds) / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

}  // namespace

std::string CsvField(std::string_view text) {
    // A blank at either end also forces quoting, so a spreadsheet does not trim it.
    const bool quoted = text.find_first_of(",\"\r\n") != std::string_view::npos ||
                        (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quoted) {
        return std::string(text);
    }
    std::string field = "\"";
    // Each quote is written twice inside the quoted field: a"b becomes "a""b".
    for (const char c : text) {
        field += c;
        if (c == '"') {
            field += '"';
        }
    }
    return field + '"';
}

std::string HistoryCsv(const std::vector<HistoryGame>& games) {
    std::string csv = "date,play time,bunny,name,final total,rank,winner\r\n";
    for (const HistoryGame& game : games) {
        if (game.problem) {
            continue;
        }
        for (const HistoryBunny& bunny : game.bunnies) {
            // An unfinished game leaves rank and winner empty but keeps their commas, so every row
            // has seven fields.
            csv += LocalDate(game.when) + ',' + PlayTime(game.record.playedMilliseconds) + ',' +
                   kBunnyWords[bunny.bunny] + ',' + CsvField(WideToUtf8(bunny.name)) + ',' +
                   std::to_string(bunny.total) + ',' +
                   (game.finished ? std::to_string(bunny.rank) : "") + ',' +
                   (game.finished ? (bunny.winner ? "yes" : "no") : "") + "\r\n";
        }
    }
    return csv;
}
