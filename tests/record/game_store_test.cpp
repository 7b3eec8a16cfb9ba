/*
 * Tests GameStore, which keeps the current game in current-game.txt with aside and finished
 * folders beside it. It also tests WriteFileAtomically, ReadRegularFile and BackgroundSaver. Each
 * test gets a fresh temporary folder. The store locks its folder, so only one store at a time
 * keeps games there, and it stops saving for good once another writer replaces its folder or file.
 * Things it cannot read, move or file are reported and left untouched, and the next game is saved
 * under another name beside them.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>

#include "record/BackgroundSaver.h"
#include "record/GameStore.h"
#include "support/FileContents.h"

namespace fs = std::filesystem;

namespace {

void WriteText(const fs::path& file, const std::string& text) {
    // Binary, so the text reaches the file byte for byte.
    std::ofstream(file, std::ios::binary) << text;
}

std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // The error_code overloads make a missing or unreadable folder give an empty list instead of
    // throwing.
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        files.push_back(entry->path());
    }
    // Sorted, so comparisons do not depend on directory order.
    std::sort(files.begin(), files.end());
    return files;
}

GameRecord SmallGame(int moves) {
    // A fixed playing time, so two calls with the same count make equal records and equal text.
    GameRecord record{.playedMilliseconds = 60000, .moves = {}};
    for (int i = 0; i < moves; ++i) {
        // Move i takes cell i, so records of different lengths differ in text.
        record.moves.push_back(moves::Take{Bunny::Red, {{i, false}}});
    }
    return record;
}

// A folder of its own for each test.
class GameStoreTest : public testing::Test {
  protected:
    void SetUp() override {
        char pattern[] = "/tmp/quendrel-store-XXXXXX";
        // mkdtemp fills in the XXXXXX of the writable array in place.
        root = mkdtemp(pattern);
    }
    void TearDown() override {
        std::error_code error;
        // Some tests make the folder read-only, and remove_all could not delete its contents
        // without write permission restored first.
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

    // Order of preference: an absolute XDG_STATE_HOME, then HOME/.local/state, then an empty path
    // when neither is usable.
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
    // An empty path gives a store that saves nothing (see the last check of
    // AFolderThatCannotBeMadeSavesNothing).
    EXPECT_EQ(GameStore::DefaultFolder(), fs::path());

    // Puts back the values read at the start, since the environment outlives this test.
    setenv("HOME", savedHome.c_str(), 1);
    setenv("XDG_STATE_HOME", savedState.c_str(), 1);
}

TEST_F(GameStoreTest, ASavedGameIsOfferedAgainByTheNextStore) {
    const GameRecord game = SmallGame(3);
    {
        GameStore store(root / "games");
        EXPECT_TRUE(std::holds_alternative<std::monostate>(store.LoadUnfinished()));
        ASSERT_TRUE(store.Save(SmallGame(2)));
        // Each save replaces the last, so only the three-move game is offered.
        ASSERT_TRUE(store.Save(game));
    }
    GameStore store(root / "games");
    const auto loaded = store.LoadUnfinished();
    ASSERT_TRUE(std::holds_alternative<GameRecord>(loaded));
    EXPECT_EQ(std::get<GameRecord>(loaded), game);
    // Nothing is left beside the game.
    EXPECT_EQ(FilesIn(root / "games"), std::vector<fs::path>{root / "games/current-game.txt"});
}

TEST_F(GameStoreTest, ANewGamePutsTheOldOneAsideUnchanged) {
    GameStore store(root);
    ASSERT_TRUE(store.Save(SmallGame(4)));
    // The bytes before, to show that putting aside copies nothing and changes nothing.
    const std::string before = Contents(store.CurrentFile());
    const auto first = store.PutAside("unfinished");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->parent_path(), store.AsideFolder());
    // The name starts with the tag passed in, then a dash and the date.
    EXPECT_TRUE(first->filename().string().starts_with("unfinished-20"));
    EXPECT_EQ(Contents(*first), before);
    EXPECT_FALSE(fs::exists(store.CurrentFile()));
    // An empty optional when there is no current file.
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
    // Half a record, which the reader reports as Truncated.
    const std::string cut = text.substr(0, text.size() / 2);
    WriteText(store.CurrentFile(), cut);
    const auto loaded = store.LoadUnfinished();
    ASSERT_TRUE(std::holds_alternative<UnreadableRecord>(loaded));
    const UnreadableRecord& unreadable = std::get<UnreadableRecord>(loaded);
    EXPECT_EQ(unreadable.problem.fault, RecordFault::Truncated);
    EXPECT_EQ(unreadable.movedTo.parent_path(), store.AsideFolder());
    EXPECT_EQ(Contents(unreadable.movedTo), cut);
    // The damaged file has been moved out, so a second load finds nothing to offer.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(store.LoadUnfinished()));
}

TEST_F(GameStoreTest, AFinishedGameFoundAtStartGoesToTheFinishedGames) {
    GameStore store(root);
    GameRecord finished = SmallGame(1);
    // A record ending with HoldParchments counts as finished: LoadUnfinished files it under the
    // finished folder and offers nothing.
    finished.moves.push_back(moves::HoldParchments{});
    ASSERT_TRUE(store.Save(finished));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(store.LoadUnfinished()));
    const std::vector<fs::path> games = FilesIn(store.FinishedFolder());
    ASSERT_EQ(games.size(), 1u);
    EXPECT_EQ(Contents(games[0]), RecordText(finished));
}

TEST_F(GameStoreTest, FinishedGamesAreNeverDeleted) {
    GameStore store(root);
    fs::create_directories(store.FinishedFolder());
    // 105 games finished while the clock ran years ahead, and a file of the player's own.
    for (int i = 0; i < 105; ++i) {
        char name[64];
        // Names dated 2099 sort after the new game's name; i / 60 and i % 60 spread the 105 files
        // over distinct hours and minutes.
        std::snprintf(name, sizeof name, "game-2099-01-01T%02d-%02d-00Z.txt", i / 60, i % 60);
        WriteText(store.FinishedFolder() / name, "old");
    }
    WriteText(store.FinishedFolder() / "notes.txt", "mine");
    ASSERT_TRUE(store.Save(SmallGame(2)));
    ASSERT_TRUE(store.Finish());
    const std::vector<fs::path> kept = FilesIn(store.FinishedFolder());
    // 105 old files, the notes file and the new game, with none removed.
    ASSERT_EQ(kept.size(), 107u);
    EXPECT_EQ(Contents(kept.front()), RecordText(SmallGame(2)));  // today's game sorts first
    EXPECT_FALSE(fs::exists(store.CurrentFile()));
}

TEST_F(GameStoreTest, AFinishedGameThatCannotBeFiledStaysAndIsNeverWrittenOver) {
    GameRecord finished = SmallGame(1);
    finished.moves.push_back(moves::HoldParchments{});
    const fs::path current = root / "current-game.txt";
    // A file where the folder of the finished games should be.
    WriteText(root / "finished", "in the way");
    {
        GameStore store(root);
        ASSERT_TRUE(store.Save(finished));
        EXPECT_FALSE(store.Finish());
        EXPECT_EQ(store.FilingProblem(), StoreProblem::CannotWrite);
        // Filing and saving report problems apart: the failed Finish leaves Problem at None.
        EXPECT_EQ(store.Problem(), StoreProblem::None);  // saving goes on
        EXPECT_EQ(store.CurrentFile(), current);
    }
    GameStore store(root);
    const auto loaded = store.LoadUnfinished();
    // A later store offers the unfiled finished game, with the file it lies in.
    ASSERT_TRUE(std::holds_alternative<UnfiledFinishedGame>(loaded));
    EXPECT_EQ(std::get<UnfiledFinishedGame>(loaded).record, finished);
    EXPECT_EQ(std::get<UnfiledFinishedGame>(loaded).file, current);
    // The next game goes beside it.
    ASSERT_TRUE(store.Save(SmallGame(1)));
    // The next game gets a new name in the same folder, so the finished record is not overwritten.
    EXPECT_NE(store.CurrentFile(), current);
    EXPECT_EQ(store.CurrentFile().parent_path(), root);
    EXPECT_EQ(Contents(current), RecordText(finished));
    EXPECT_EQ(Contents(store.CurrentFile()), RecordText(SmallGame(1)));
}

TEST_F(GameStoreTest, AFolderThatCannotBeWrittenSavesNothingAndKeepsTheOldFile) {
    if (geteuid() == 0) {
        // Permission bits do not stop the superuser, so the check below would not fail.
        GTEST_SKIP() << "the superuser writes into any folder";
    }
    GameStore store(root);
    ASSERT_TRUE(store.Save(SmallGame(1)));
    // Read and search only: the old file can still be read, but no new file can be made in the
    // folder, so the save fails and the old contents stay.
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(store.Save(SmallGame(2)));
    EXPECT_EQ(store.Problem(), StoreProblem::ReadOnly);
    EXPECT_EQ(Contents(store.CurrentFile()), RecordText(SmallGame(1)));
}

TEST_F(GameStoreTest, AFolderFoundReadOnlyAtStartStillOffersItsGame) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "the superuser writes into any folder";
    }
    {
        GameStore store(root);
        ASSERT_TRUE(store.Save(SmallGame(3)));
    }
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    GameStore store(root);
    // The problem is known as soon as the store opens, yet loading still works.
    EXPECT_EQ(store.Problem(), StoreProblem::ReadOnly);
    const auto loaded = store.LoadUnfinished();
    ASSERT_TRUE(std::holds_alternative<GameRecord>(loaded));
    EXPECT_EQ(std::get<GameRecord>(loaded), SmallGame(3));
    EXPECT_FALSE(store.Save(SmallGame(4)));
    EXPECT_EQ(Contents(root / "current-game.txt"), RecordText(SmallGame(3)));
}

TEST_F(GameStoreTest, AFolderThatCannotBeMadeSavesNothing) {
    // A plain file in the path keeps the folder from being made.
    WriteText(root / "file", "in the way");
    GameStore store(root / "file" / "games");
    EXPECT_EQ(store.Problem(), StoreProblem::NoFolder);
    EXPECT_FALSE(store.Save(SmallGame(1)));
    EXPECT_TRUE(std::holds_alternative<std::monostate>(store.LoadUnfinished()));
    // A store with an empty path refuses to save as well.
    EXPECT_FALSE(GameStore(fs::path()).Save(SmallGame(1)));
}

TEST_F(GameStoreTest, OnlyOneStoreAtATimeKeepsAGameInTheFolder) {
    GameStore first(root);
    ASSERT_TRUE(first.Save(SmallGame(3)));
    GameStore second(root);
    // A second store on a folder already held reports OpenElsewhere, and all its operations fail
    // or offer nothing.
    EXPECT_FALSE(second.CanKeepGames());
    EXPECT_EQ(second.Problem(), StoreProblem::OpenElsewhere);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(second.LoadUnfinished()));
    EXPECT_FALSE(second.Save(SmallGame(1)));
    EXPECT_FALSE(second.PutAside("unfinished"));
    EXPECT_EQ(Contents(first.CurrentFile()), RecordText(SmallGame(3)));
    // Nothing in the folder can be deleted to free it: the folder itself is locked.
    for (const fs::path& file : FilesIn(root)) {
        // Removing every file, including the current game, leaves the lock on the folder in force.
        fs::remove(file);
    }
    EXPECT_FALSE(GameStore(root).CanKeepGames());
    // The first store keeps its lock and goes on saving.
    EXPECT_TRUE(first.Save(SmallGame(4)));
}

// The folder deleted and made again by a second copy: each copy's saves would wipe the other's.
TEST_F(GameStoreTest, AStoreWhoseFolderWasReplacedStopsSaving) {
    const fs::path folder = root / "games";
    GameStore first(folder);
    ASSERT_TRUE(first.Save(SmallGame(26)));
    // The folder is removed under the first store and made again by the second, which then holds
    // the lock on the new folder.
    fs::remove_all(folder);
    GameStore second(folder);
    ASSERT_TRUE(second.CanKeepGames());

    // Before the second copy has saved anything, and after.
    EXPECT_FALSE(first.Save(SmallGame(27)));
    EXPECT_EQ(first.Problem(), StoreProblem::LockLost);
    EXPECT_FALSE(first.CanKeepGames());
    ASSERT_TRUE(second.Save(SmallGame(2)));
    EXPECT_EQ(Contents(second.CurrentFile()), RecordText(SmallGame(2)));
    // For good: it does not start saving again once the other copy is gone.
    ASSERT_TRUE(second.Save(SmallGame(3)));
    // Once lost, the lock is not taken back: save, finish and put-aside all keep failing.
    EXPECT_FALSE(first.Save(SmallGame(28)));
    EXPECT_FALSE(first.Finish());
    EXPECT_FALSE(first.PutAside("unfinished"));
    EXPECT_EQ(Contents(second.CurrentFile()), RecordText(SmallGame(3)));
}

// A game file this store did not write, in its own folder: written by something else that
// keeps games there, which the store will not overwrite.
TEST_F(GameStoreTest, AGameFileWrittenByAnotherProgramIsNotWrittenOver) {
    GameStore store(root);
    ASSERT_TRUE(store.Save(SmallGame(5)));
    // The file is replaced by another writer; WriteFileAtomically returns the new file's device
    // and inode.
    ASSERT_TRUE(std::holds_alternative<FileIdentity>(
        WriteFileAtomically(store.CurrentFile(), RecordText(SmallGame(9)))));
    // The store finds the file is no longer the one it wrote, stops with LockLost and leaves the
    // other file alone.
    EXPECT_FALSE(store.Save(SmallGame(6)));
    EXPECT_EQ(store.Problem(), StoreProblem::LockLost);
    EXPECT_EQ(Contents(root / "current-game.txt"), RecordText(SmallGame(9)));
}

TEST_F(GameStoreTest, AFolderDeletedDuringPlayIsMadeAgainAtTheNextSave) {
    const fs::path folder = root / "state" / "games";
    GameStore store(folder);
    ASSERT_TRUE(store.Save(SmallGame(3)));
    // Removes the parent folder too, so the save must make both levels again.
    fs::remove_all(root / "state");
    ASSERT_TRUE(store.Save(SmallGame(4)));
    EXPECT_EQ(Contents(folder / "current-game.txt"), RecordText(SmallGame(4)));
    // And it is locked again.
    EXPECT_FALSE(GameStore(folder).CanKeepGames());
    EXPECT_TRUE(store.Finish());
}

TEST_F(GameStoreTest, WritingReplacesTheFileWholeAndLeavesNothingElse) {
    const fs::path file = root / "record.txt";
    ASSERT_TRUE(std::holds_alternative<FileIdentity>(WriteFileAtomically(file, "first\n")));
    const auto second = WriteFileAtomically(file, "second, longer\n");
    ASSERT_TRUE(std::holds_alternative<FileIdentity>(second));
    EXPECT_EQ(Contents(file), "second, longer\n");
    // No temporary file is left beside the result.
    EXPECT_EQ(FilesIn(root), std::vector<fs::path>{file});
    struct stat info;
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    // The identity returned is the device and inode of the file as it now stands.
    EXPECT_EQ(std::get<FileIdentity>(second), (FileIdentity{info.st_dev, info.st_ino}));
    // On failure the result holds the errno, here ENOENT for a missing folder.
    EXPECT_EQ(std::get<int>(WriteFileAtomically(root / "no-such-folder" / "record.txt", "x")),
              ENOENT);
    // A link left where the new file is made is replaced, not written through.
    fs::create_symlink(root / "elsewhere.txt", root / "record.txt.new");
    ASSERT_TRUE(std::holds_alternative<FileIdentity>(WriteFileAtomically(file, "third\n")));
    EXPECT_FALSE(fs::exists(root / "elsewhere.txt"));
    EXPECT_EQ(Contents(file), "third\n");
}

// What stands at the place of the saved game, and what the store makes of it.
struct FileKindCase {
    const char* name;
    std::function<void(const fs::path& file, const fs::path& root)> make;
    // The problem LoadUnfinished must report; when empty, the file must load as SmallGame(3).
    std::optional<FileProblem> problem;  // none: read as a game
    // Set for cases that the superuser's permissions would defeat.
    bool needsNonRoot = false;
};

class FileKindAtTheGame : public GameStoreTest, public testing::WithParamInterface<FileKindCase> {};

TEST_P(FileKindAtTheGame, IsReadOrReportedNeverWaitedOnAndNeverWrittenOver) {
    const FileKindCase& kind = GetParam();
    // Set for cases that the superuser's permissions would defeat, which are then skipped.
    if (kind.needsNonRoot && geteuid() == 0) {
        GTEST_SKIP() << "the superuser reads any file";
    }
    const fs::path folder = root / "games";
    fs::create_directories(folder);
    const fs::path file = folder / "current-game.txt";
    kind.make(file, root);
    struct stat before;
    // lstat, so a link is checked as the link itself and not its target.
    ASSERT_EQ(::lstat(file.c_str(), &before), 0);

    GameStore store(folder);
    const auto loaded = store.LoadUnfinished();
    // A regular file or a link to one is read as a game.
    if (!kind.problem) {
        ASSERT_TRUE(std::holds_alternative<GameRecord>(loaded));
        EXPECT_EQ(std::get<GameRecord>(loaded), SmallGame(3));
        return;
    }
    ASSERT_TRUE(std::holds_alternative<UnreadableFile>(loaded));
    EXPECT_EQ(std::get<UnreadableFile>(loaded).problem, *kind.problem);
    EXPECT_EQ(std::get<UnreadableFile>(loaded).file, file);
    // This start's game is saved beside it, and the thing at the place is left as it was.
    ASSERT_TRUE(store.Save(SmallGame(1)));
    EXPECT_NE(store.CurrentFile(), file);
    EXPECT_EQ(store.CurrentFile().parent_path(), folder);
    EXPECT_EQ(Contents(store.CurrentFile()), RecordText(SmallGame(1)));
    struct stat after;
    ASSERT_EQ(::lstat(file.c_str(), &after), 0);
    // The same inode, type, mode and size afterwards: not followed, replaced, truncated or written
    // to.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
}

INSTANTIATE_TEST_SUITE_P(
    GameStoreTest, FileKindAtTheGame,
    testing::Values(FileKindCase{"RegularFile",
                                 [](const fs::path& file, const fs::path&) {
                                     WriteText(file, RecordText(SmallGame(3)));
                                 },
                                 std::nullopt},
                    FileKindCase{"LinkToAGame",
                                 [](const fs::path& file, const fs::path& root) {
                                     WriteText(root / "kept.txt", RecordText(SmallGame(3)));
                                     fs::create_symlink(root / "kept.txt", file);
                                 },
                                 std::nullopt},
                    FileKindCase{"NoPermission",
                                 [](const fs::path& file, const fs::path&) {
                                     WriteText(file, RecordText(SmallGame(3)));
                                     fs::permissions(file, fs::perms::none);
                                 },
                                 FileProblem::NotPermitted, true},
                    FileKindCase{"Fifo",
                                 [](const fs::path& file, const fs::path&) {
                                     // Opening a FIFO for reading would wait for a writer, so it
                                     // must be reported without being read.
                                     ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
                                 },
                                 FileProblem::NotAFile},
                    FileKindCase{"LinkToAnEndlessDevice",
                                 [](const fs::path& file, const fs::path&) {
                                     // A device that never ends a read, reached through a link, is
                                     // reported by type and never read.
                                     fs::create_symlink("/dev/zero", file);
                                 },
                                 FileProblem::NotAFile},
                    FileKindCase{"Directory",
                                 [](const fs::path& file, const fs::path&) {
                                     fs::create_directory(file);
                                     WriteText(file / "inside.txt", "kept");
                                 },
                                 FileProblem::Directory},
                    FileKindCase{"LinkLoop",
                                 [](const fs::path& file, const fs::path&) {
                                     // A link to its own name, so resolving it would never end.
                                     fs::create_symlink(file.filename(), file);
                                 },
                                 FileProblem::LinkLoop},
                    FileKindCase{"HugeFile",
                                 [](const fs::path& file, const fs::path&) {
                                     WriteText(file, RecordText(SmallGame(3)));
                                     // One byte over the limit is enough for TooLarge.
                                     fs::resize_file(file, kLargestRecordBytes + 1);
                                 },
                                 FileProblem::TooLarge}),
    [](const testing::TestParamInfo<FileKindCase>& info) { return std::string(info.param.name); });

TEST_F(GameStoreTest, AReadIsBoundedAndWaitsOnNothing) {
    const fs::path file = root / "record.txt";
    WriteText(file, std::string(1000, 'x'));
    // The limit is inclusive: 1000 bytes read whole with a limit of 1000, and reported TooLarge
    // with 999.
    const auto whole = ReadRegularFile(file, 1000);
    ASSERT_TRUE(whole && std::holds_alternative<FileRead>(*whole));
    EXPECT_EQ(std::get<FileRead>(*whole).text.size(), 1000u);
    const auto over = ReadRegularFile(file, 999);
    ASSERT_TRUE(over && std::holds_alternative<FileProblem>(*over));
    EXPECT_EQ(std::get<FileProblem>(*over), FileProblem::TooLarge);
    // A missing file gives an empty optional rather than a problem.
    EXPECT_FALSE(ReadRegularFile(root / "none.txt"));
}

TEST_F(GameStoreTest, AnUnreadableGameThatCannotBeMovedStaysAndTheNewGameGoesBeside) {
    const fs::path current = root / "current-game.txt";
    WriteText(current, "damaged");
    // A plain file named aside keeps the aside folder from being made, so the damaged file cannot
    // be moved.
    WriteText(root / "aside", "in the way");
    GameStore store(root);
    const auto loaded = store.LoadUnfinished();
    ASSERT_TRUE(std::holds_alternative<UnreadableRecord>(loaded));
    // An empty movedTo means nothing was moved; the file stays where it was.
    EXPECT_TRUE(std::get<UnreadableRecord>(loaded).movedTo.empty());
    EXPECT_EQ(std::get<UnreadableRecord>(loaded).file, current);
    ASSERT_TRUE(store.Save(SmallGame(2)));
    EXPECT_NE(store.CurrentFile(), current);
    EXPECT_EQ(Contents(current), "damaged");
}

TEST_F(GameStoreTest, AGameThatCannotBePutAsideStaysAndTheNewGameGoesBeside) {
    const fs::path current = root / "current-game.txt";
    {
        GameStore store(root);
        ASSERT_TRUE(store.Save(SmallGame(4)));
    }
    // A plain file named aside keeps the aside folder from being made, so putting aside fails and
    // the old game stays.
    WriteText(root / "aside", "in the way");
    GameStore store(root);
    ASSERT_TRUE(std::holds_alternative<GameRecord>(store.LoadUnfinished()));
    EXPECT_FALSE(store.PutAside("unfinished"));
    ASSERT_TRUE(store.Save(SmallGame(1)));
    EXPECT_NE(store.CurrentFile(), current);
    EXPECT_EQ(Contents(current), RecordText(SmallGame(4)));
}

}  // namespace

namespace {

TEST_F(GameStoreTest, TheSavingThreadWritesTheNewestRecordAndTellsOfFailures) {
    {
        GameStore store(root);
        BackgroundSaver saver(store);
        for (int moves = 1; moves <= 30; ++moves) {
            // Thirty quick saves; only the newest has to reach the file, so earlier ones may be
            // skipped.
            saver.Save(SmallGame(moves));
        }
        // Flush waits until the waiting record is written, so the check below can read it.
        saver.Flush();
        EXPECT_EQ(Contents(store.CurrentFile()), RecordText(SmallGame(30)));
        // Left waiting on purpose: the saver's destructor must still write it.
        saver.Save(SmallGame(31));
        // Leaving writes what is still waiting.
    }
    EXPECT_EQ(Contents(root / "current-game.txt"), RecordText(SmallGame(31)));

    // Braces, because parentheses around fs::path() would declare a function instead of a store.
    GameStore nowhere{fs::path()};
    BackgroundSaver saver(nowhere);
    EXPECT_FALSE(saver.Failed());
    saver.Save(SmallGame(1));
    saver.Flush();
    // The failure shows only after Flush, once the saving thread has tried to write.
    EXPECT_TRUE(saver.Failed());
}

}  // namespace
