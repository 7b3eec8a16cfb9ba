// Games put aside taken back into play through the session, and a new game after a finished one
// that could not be filed: no game is ever written over.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "record/Replay.h"
#include "session/SessionTable.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    if (fs::is_directory(folder)) {
        files.assign(fs::directory_iterator(folder), fs::directory_iterator());
    }
    return files;
}

class AsideGames : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/quendrel-aside-XXXXXX";
        folder = mkdtemp(pattern);
        store = std::make_unique<GameStore>(folder);
        session = std::make_unique<GameSession>(store.get(), clock.Reader());
        session->OfferSavedGame();
        // A first game, put aside for a second one with a move of its own.
        session->NamePlayer(Bunny::Red, L"Anna");
        PlayIntoRoundTwo(*session);
        first = session->Moves();
        clock.now = 60 * 1000;
        session->NewGame();
        session->ClickTerritory(Cell(L"J10"));
        second = session->Moves();
        clock.now = 75 * 1000;
    }
    void TearDown() override {
        session.reset();
        store.reset();
        fs::remove_all(folder);
    }
    fs::path AsideFile() const {
        const std::vector<fs::path> aside = FilesIn(folder / "aside");
        return aside.size() == 1 ? aside[0] : fs::path();
    }

    fs::path folder;
    TestClock clock;
    std::unique_ptr<GameStore> store;
    std::unique_ptr<GameSession> session;
    std::vector<Move> first;
    std::vector<Move> second;
};

TEST_F(AsideGames, AGameTakenBackIsPlayedOnAndTheGameInPlayGoesAsideInItsPlace) {
    const fs::path firstFile = AsideFile();
    ASSERT_FALSE(firstFile.empty());
    EXPECT_EQ(session->ResumeAsideGame(firstFile), Question());
    EXPECT_EQ(session->Moves(), first);
    EXPECT_EQ(session->NameOf(Bunny::Red), L"Anna");
    EXPECT_EQ(session->PlayTime(), 60u * 1000);
    EXPECT_EQ(session->State().round, 2);
    // The second game is the one aside now, whole.
    const fs::path secondFile = AsideFile();
    ASSERT_FALSE(secondFile.empty());
    const auto secondRead = ReadRecordText(Contents(secondFile));
    ASSERT_TRUE(std::holds_alternative<GameRecord>(secondRead));
    EXPECT_EQ(std::get<GameRecord>(secondRead).moves, second);
    // Played on and kept: the next start offers it with the new move.
    session->ClickTerritory(Cell(L"J9"));
    const std::vector<Move> playedOn = session->Moves();
    session.reset();
    store.reset();
    store = std::make_unique<GameStore>(folder);
    session = std::make_unique<GameSession>(store.get(), clock.Reader());
    ASSERT_TRUE(std::holds_alternative<questions::ResumeGame>(session->OfferSavedGame()));
    session->ResumeSavedGame(true);
    EXPECT_EQ(session->Moves(), playedOn);
    EXPECT_EQ(session->NameOf(Bunny::Red), L"Anna");
}

TEST_F(AsideGames, ADamagedGameIsToldAndNothingChanges) {
    const fs::path firstFile = AsideFile();
    std::string text = Contents(firstFile);
    text[text.size() / 2] ^= 1;
    std::ofstream(firstFile, std::ios::binary | std::ios::trunc) << text;
    const Question told = session->ResumeAsideGame(firstFile);
    ASSERT_TRUE(std::holds_alternative<questions::Notice>(told));
    EXPECT_NE(std::get<questions::Notice>(told).text.find(L"cannot be resumed"),
              std::wstring::npos);
    EXPECT_EQ(session->Moves(), second);
    EXPECT_EQ(Contents(firstFile), text);
}

// Only the store's own games put aside are taken back; a file elsewhere is left alone.
TEST_F(AsideGames, AFileOutsideTheAsideFolderIsNotTaken) {
    const fs::path elsewhere = folder / "elsewhere.txt";
    fs::copy_file(AsideFile(), elsewhere);
    EXPECT_EQ(session->ResumeAsideGame(elsewhere), Question());
    EXPECT_EQ(session->Moves(), second);
    EXPECT_TRUE(fs::exists(elsewhere));
}

// A finished game that could not be filed stays where the next start files it: the new game
// after it goes beside it, and never over it.
TEST_F(AsideGames, ANewGameAfterAnUnfiledFinishedGameGoesBesideIt) {
    std::ofstream(folder / "finished") << "in the way";
    session->ChooseBunny(Bunny::Black);
    session->ClickTerritory(Cell(L"A4"));
    for (int phase = 0; phase < 8; ++phase) {
        session->EndPhase();
    }
    session->HoldParchments({});
    ASSERT_TRUE(session->Finished());
    ASSERT_FALSE(session->NotFiled().empty());
    const std::string finishedText = Contents(store->CurrentFile());
    const fs::path finishedFile = store->CurrentFile();
    session->NewGame();
    session->ClickTerritory(Cell(L"C3"));
    session.reset();
    EXPECT_EQ(Contents(finishedFile), finishedText);
    EXPECT_TRUE(EndsTheGame(std::get<GameRecord>(ReadRecordText(finishedText)).moves));
}

}  // namespace
