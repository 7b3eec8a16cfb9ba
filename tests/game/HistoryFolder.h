#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "board/CellNames.h"
#include "record/GameStore.h"
#include "session/GameSession.h"

// A store's folder with a few games played through the session, as the history lists them
// (newest first): a game put aside in round 2; a finished game that Red (Anna) won with a city;
// a finished game tied between Red and Black, named by colour alone; and a damaged record.
class HistoryFolder {
  public:
    HistoryFolder() {
        char pattern[] = "/tmp/quendrel-history-window-XXXXXX";
        folder = mkdtemp(pattern);
        store = std::make_unique<GameStore>(folder);
        Write(store->FinishedFolder() / "game-2026-03-01T20-00-00Z.txt",
              RecordText(Played(false, 4, {L"", L"", L"", L""}, 20 * kMinute)));
        Write(store->FinishedFolder() / "game-2026-03-02T20-00-00Z.txt",
              RecordText(Played(true, 4, {L"", L"Anna", L"", L""}, 65 * kMinute)));
        Write(store->AsideFolder() / "unfinished-2026-03-03T10-00-00Z.txt",
              RecordText(Played(true, 1, {L"Ben", L"", L"", L""}, 90 * 1000)));
        std::string damaged = RecordText(Played(false, 4, {}, kMinute));
        damaged[damaged.find("A5")] = 'B';
        Write(store->FinishedFolder() / "game-2026-03-04T08-00-00Z.txt", damaged);
    }
    ~HistoryFolder() { std::filesystem::remove_all(folder); }

    static constexpr int64_t kMinute = 60 * 1000;

    // Red takes A4 and A5, Black B3 and B4: a Fief each, worth the same unless Red builds a
    // city; the phases end up to the end of the given round, and a game at its end holds no
    // Parchments.
    static GameRecord Played(bool redBuildsACity, int32_t rounds, const PlayerNames& names,
                             int64_t playedMilliseconds) {
        GameSession session(nullptr, [] { return 0u; });
        for (BunnySlot slot = 0; slot < kBunnyCount; ++slot) {
            session.NamePlayer(BunnyOfSlot(slot), names[slot]);
        }
        session.ClickTerritory(CellFromName(L"A4"));
        session.ClickTerritory(CellFromName(L"A5"));
        session.ChooseBunny(Bunny::Black);
        session.ClickTerritory(CellFromName(L"B3"));
        session.ClickTerritory(CellFromName(L"B4"));
        session.EndPhase();
        if (redBuildsACity) {
            session.PressControl(Control::AddCity);
            session.TakeTool(BuildingType::CityLevel2);
            session.ClickTerritory(CellFromName(L"A5"));
        }
        for (int32_t phase = 1; phase < 2 * rounds; ++phase) {
            session.EndPhase();
        }
        if (session.AwaitsParchments()) {
            session.HoldParchments({});
        }
        GameRecord record = session.Record();
        record.playedMilliseconds = playedMilliseconds;
        return record;
    }

    static void Write(const std::filesystem::path& file, const std::string& text) {
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path folder;
    std::unique_ptr<GameStore> store;
};
