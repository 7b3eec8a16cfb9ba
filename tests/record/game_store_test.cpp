#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "record/BackgroundSaver.h"
#include "record/GameStore.h"

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        files.push_back(entry->path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

GameRecord SmallGame(int moves) {
    GameRecord record{.playedMilliseconds = 60000, .moves = {}};
    for (int i = 0; i < moves; ++i) {
        record.moves.push_back(moves::Take{Bunny::Red, {{i, false}}});
    }
    return record;
}

// A folder of its own for each test.
class GameStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/quendrel-store-XXXXXX";
        root = mkdtemp(pattern);
    }
    void TearDown() override {
        std::error_code error;
        fs::permissions(root, fs::perms::owner_all, error);
        fs::remove_all(root, error);
    }
    fs::path root;
};

TEST_F(GameStoreTest, TheFolderIsTheStateFolderOfTheEnvironment) {
    const char* home = std::getenv("HOME");
    const char* state = std::getenv("XDG_STATE_HOME");
    const std::string savedHome = home != nullptr ? home : "";
    const std::string savedState = state != nullptr ? state : "";

    setenv("HOME", "/home/player", 1);
    setenv("XDG_STATE_HOME", "/var/state", 1);
    EXPECT_EQ(GameStore::DefaultFolder(), fs::path("/var/state/quendrel-companion-app"));
    setenv("XDG_STATE_HOME", "relative/state", 1);  // a relative one is ignored
    EXPECT_EQ(GameStore::DefaultFolder(),
              fs::path("/home/player/.local/state/quendrel-companion-app"));
    unsetenv("XDG_STATE_HOME");
    EXPECT_EQ(GameStore::DefaultFolder(),
              fs::path("/home/player/.local/state/quendrel-companion-app"));
    unsetenv("HOME");
    EXPECT_EQ(GameStore::DefaultFolder(), fs::path());

    setenv("HOME", savedHome.c_str(), 1);
    setenv("XDG_STATE_HOME", savedState.c_str(), 1);
}

TEST_F(GameStoreTest, ASavedGameIsOfferedAgainByTheNextStore) {
    const GameRecord game = SmallGame(3);
    {
        GameStore store(root / "games");
        EXPECT_TRUE(std::holds_alternative<std::monostate>(store.LoadUnfinished()));
        ASSERT_TRUE(store.Save(SmallGame(2)));
        ASSERT_TRUE(store.Save(game));
    }
    GameStore store(root / "games");
    const auto loaded = store.LoadUnfinished();
    ASSERT_TRUE(std::holds_alternative<GameRecord>(loaded));
    EXPECT_EQ(std::get<GameRecord>(loaded), game);
    // Nothing is left beside the game but the lock.
    EXPECT_EQ(FilesIn(root / "games"),
              (std::vector<fs::path>{root / "games/current-game.txt", root / "games/lock"}));
}

TEST_F(GameStoreTest, ANewGamePutsTheOldOneAsideUnchanged) {
    GameStore store(root);
    ASSERT_TRUE(store.Save(SmallGame(4)));
    const std::string before = Contents(store.CurrentFile());
    const auto first = store.PutAside("unfinished");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent_path(), store.AsideFolder());
    EXPECT_TRUE(first->filename().string().starts_with("unfinished-20"));
    EXPECT_EQ(Contents(*first), before);
    EXPECT_FALSE(fs::exists(store.CurrentFile()));
    EXPECT_FALSE(store.PutAside("unfinished"));  // nothing left to put aside

    // A second one in the same second is kept beside the first, not over it.
    ASSERT_TRUE(store.Save(SmallGame(5)));
    const auto second = store.PutAside("unfinished");
    ASSERT_TRUE(second);
    EXPECT_NE(*second, *first);
    EXPECT_EQ(Contents(*first), before);
    EXPECT_EQ(FilesIn(store.AsideFolder()).size(), 2u);
}

TEST_F(GameStoreTest, AnUnreadableGameIsMovedAsideUnchangedAndNotOffered) {
    GameStore store(root);
    const std::string text = RecordText(SmallGame(3));
    const std::string cut = text.substr(0, text.size() / 2);
    WriteText(store.CurrentFile(), cut);
    const auto loaded = store.LoadUnfinished();
    ASSERT_TRUE(std::holds_alternative<UnreadableRecord>(loaded));
    const UnreadableRecord& unreadable = std::get<UnreadableRecord>(loaded);
    EXPECT_EQ(unreadable.problem.fault, RecordFault::Truncated);
    EXPECT_EQ(unreadable.movedTo.parent_path(), store.AsideFolder());
    EXPECT_EQ(Contents(unreadable.movedTo), cut);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(store.LoadUnfinished()));
}

TEST_F(GameStoreTest, AFinishedGameFoundAtStartGoesToTheFinishedGames) {
    GameStore store(root);
    GameRecord finished = SmallGame(1);
    finished.moves.push_back(moves::HoldParchments{});
    ASSERT_TRUE(store.Save(finished));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(store.LoadUnfinished()));
    const std::vector<fs::path> games = FilesIn(store.FinishedFolder());
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(Contents(games[0]), RecordText(finished));
}

TEST_F(GameStoreTest, OnlyTheLastHundredFinishedGamesAreKept) {
    GameStore store(root);
    fs::create_directories(store.FinishedFolder());
    // 105 games finished earlier, a minute apart, and a file of the player's own.
    for (int i = 0; i < 105; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "game-2020-01-01T%02d-%02d-00Z.txt", i / 60, i % 60);
        WriteText(store.FinishedFolder() / name, "old");
    }
    WriteText(store.FinishedFolder() / "notes.txt", "mine");
    ASSERT_TRUE(store.Save(SmallGame(2)));
    ASSERT_TRUE(store.Finish());
    const std::vector<fs::path> kept = FilesIn(store.FinishedFolder());
    ASSERT_EQ(kept.size(), kFinishedGamesKept + 1);
    EXPECT_EQ(kept.front().filename(), "game-2020-01-01T00-06-00Z.txt");  // the six oldest went
    EXPECT_TRUE(fs::exists(store.FinishedFolder() / "notes.txt"));
    EXPECT_EQ(Contents(kept[kept.size() - 2]), RecordText(SmallGame(2)));
}

TEST_F(GameStoreTest, AFolderThatCannotBeWrittenSavesNothingAndKeepsTheOldFile) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into any folder";
    }
    GameStore store(root);
    ASSERT_TRUE(store.Save(SmallGame(1)));
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(store.Save(SmallGame(2)));
    EXPECT_EQ(Contents(store.CurrentFile()), RecordText(SmallGame(1)));
}

TEST_F(GameStoreTest, AFolderThatCannotBeMadeSavesNothing) {
    WriteText(root / "file", "in the way");
    GameStore store(root / "file" / "games");
    EXPECT_FALSE(store.Save(SmallGame(1)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(store.LoadUnfinished()));
    EXPECT_FALSE(GameStore(fs::path()).Save(SmallGame(1)));
}

TEST_F(GameStoreTest, OnlyOneStoreAtATimeKeepsAGameInTheFolder) {
    GameStore first(root);
    ASSERT_TRUE(first.Save(SmallGame(3)));
    GameStore second(root);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(second.LoadUnfinished()));
    EXPECT_FALSE(second.Save(SmallGame(1)));
    EXPECT_EQ(Contents(first.CurrentFile()), RecordText(SmallGame(3)));
}

TEST_F(GameStoreTest, WritingReplacesTheFileWholeAndLeavesNothingElse) {
    const fs::path file = root / "record.txt";
    ASSERT_TRUE(WriteFileAtomically(file, "first\n"));
    ASSERT_TRUE(WriteFileAtomically(file, "second, longer\n"));
    EXPECT_EQ(Contents(file), "second, longer\n");
    EXPECT_EQ(FilesIn(root), std::vector<fs::path>{file});
    EXPECT_FALSE(WriteFileAtomically(root / "no-such-folder" / "record.txt", "x"));
}

}  // namespace

namespace {

TEST_F(GameStoreTest, TheSavingThreadWritesTheNewestRecordAndTellsOfFailures) {
    {
        GameStore store(root);
        BackgroundSaver saver(store);
        for (int moves = 1; moves <= 30; ++moves) {
            saver.Save(SmallGame(moves));
        }
        saver.Flush();
        EXPECT_EQ(Contents(store.CurrentFile()), RecordText(SmallGame(30)));
        saver.Save(SmallGame(31));
        // Leaving writes what is still waiting.
    }
    EXPECT_EQ(Contents(root / "current-game.txt"), RecordText(SmallGame(31)));

    GameStore nowhere{fs::path()};
    BackgroundSaver saver(nowhere);
    EXPECT_FALSE(saver.Failed());
    saver.Save(SmallGame(1));
    saver.Flush();
    EXPECT_TRUE(saver.Failed());
}

}  // namespace
