#pragma once

#include <sys/types.h>

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <variant>

#include "record/RecordText.h"

// A saved game whose text cannot be read, and where it was moved.
struct UnreadableRecord {
    RecordProblem problem;
    std::filesystem::path movedTo;  // empty when it could not be moved
    std::filesystem::path file;     // where it was found
};

// Why a file that is there cannot be read at all.
enum class FileProblem {
    NotPermitted,  // the file's permissions forbid reading it
    InputOutput,   // the disk reported an error
    LinkLoop,      // a symbolic link leads round in a loop
    Directory,     // a folder stands where the file should be
    NotAFile,      // a pipe, a device or a socket stands there
    TooLarge,      // far larger than any game could make it
    Other,
};

// A file at the place of the saved game that cannot be read. It is left where it is, and the
// game of this start is saved beside it under another name.
struct UnreadableFile {
    std::filesystem::path file;
    FileProblem problem = FileProblem::Other;
};

// A finished game that could not be put with the finished games. It stays where it was found,
// and the game of this start is saved beside it under another name.
struct UnfiledFinishedGame {
    std::filesystem::path file;
    GameRecord record;
};

// What the store finds at start in the place of the game being played.
using StartingGame =
    std::variant<std::monostate, GameRecord, UnreadableRecord, UnreadableFile, UnfiledFinishedGame>;

// Why the store keeps no game, or failed to keep the last one.
enum class StoreProblem {
    None,
    NoFolder,       // the environment names no state folder, or it cannot be made
    OpenElsewhere,  // another copy of the program keeps its game in the folder
    LockLost,       // the folder was replaced under the program, and maybe taken by another copy
    ReadOnly,       // the folder or the disk cannot be written
    Full,           // the disk or the player's quota is full
    CannotWrite,    // any other failure of the last save
};

// A file or folder as the file system knows it, whatever its name.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The largest saved game read: far above any real game, whose record is a few kilobytes.
inline constexpr size_t kLargestRecordBytes = 16 * 1024 * 1024;

// The folder where the program keeps its games. The game being played is one file, rewritten
// after every move so that a crash at any instant leaves either the old or the new file whole;
// games put aside and finished games go to folders of their own, and the program deletes none.
//
// Only one program at a time keeps its game here: the folder itself is locked, and before every
// write the store makes sure that the folder at its name, and the game file in it, are still the
// ones it locked and wrote. A second program finds the folder taken and saves nothing; one whose
// folder was replaced stops saving. A folder deleted while nobody else took its place is made
// again. Saving runs on another thread than the rest, so every operation takes the store's lock.
class GameStore {
  public:
    // The program's folder in the user's state folder: $XDG_STATE_HOME/quendrel-companion-app,
    // or ~/.local/state/quendrel-companion-app; empty when the environment names neither.
    static std::filesystem::path DefaultFolder();

    explicit GameStore(std::filesystem::path folder);
    ~GameStore();
    GameStore(const GameStore&) = delete;
    GameStore& operator=(const GameStore&) = delete;

    const std::filesystem::path& Folder() const { return folder; }
    // False when the folder could not be made or locked, or its lock was lost.
    bool CanKeepGames() const;
    // What stands in the way of keeping the game, as of the last save or the start.
    StoreProblem Problem() const;
    // Why the game last failed to be moved aside or to the finished games.
    StoreProblem FilingProblem() const;
    // Where the game of this start is saved.
    std::filesystem::path CurrentFile() const;
    std::filesystem::path AsideFolder() const;
    std::filesystem::path FinishedFolder() const;

    // The game left by an earlier run, if any. A finished one found there is moved to the
    // finished games (or, when that fails, given back as not filed); one whose text cannot be
    // read is moved aside unchanged; a file that cannot be read at all is left as it is.
    StartingGame LoadUnfinished();

    // Writes the game as the current one; false when it could not be written.
    bool Save(const GameRecord& record);

    // Moves the current game aside, keeping it with the time in its name; the new name, or
    // nothing when there was nothing to move or it could not be moved. A game that stays where
    // it is is not written over: the game goes on under a new name.
    std::optional<std::filesystem::path> PutAside(const std::string& kind);

    // Moves the current game to the finished games; false when it stays where it is.
    bool Finish();

    // Leaves the current file as it is, for the next start, and saves under a new name from now
    // on: for a game after a finished one that could not be filed.
    void SaveBeside();

    // Takes a game put aside back as the current one: the file moves to the current game's
    // place, which must be free (the game there put aside or finished first) or hold a file this
    // store wrote (a game with no move, not worth keeping), and is saved over from now on. False
    // when it stays where it is; FilingProblem tells why.
    bool TakeBack(const std::filesystem::path& file);

  private:
    // Makes sure the folder at its name is the one locked, making it again when it is gone;
    // false when it is another, whose lock this program does not hold.
    bool HoldFolder();
    // Makes and locks the folder, taking its identity; false when another program holds it.
    bool LockFolder();
    void ReleaseFolder();
    // Saves under a new name from now on, leaving the file at the current one as it is.
    void SaveBesideCurrent();
    std::optional<std::filesystem::path> MoveCurrent(const std::filesystem::path& to,
                                                     const std::string& kind);

    mutable std::mutex guard;
    std::filesystem::path folder;
    std::string currentName;
    int lockedFolder = -1;
    FileIdentity folderIdentity;
    // The game file as this store last read or wrote it; none when there is none of ours.
    std::optional<FileIdentity> currentIdentity;
    StoreProblem problem = StoreProblem::None;
    StoreProblem filingProblem = StoreProblem::None;
};

// Writes the file so that, whatever happens meanwhile, it holds either its old or its new text
// whole: the text goes to a new file, which is flushed to the disk and renamed over the old one,
// and the folder is flushed too. The identity of the file written, or the reason (an errno
// value) when any step failed; the old file is then untouched.
std::variant<FileIdentity, int> WriteFileAtomically(const std::filesystem::path& file,
                                                    std::string_view text);

// Reads a whole regular file of at most `largest` bytes, without waiting on a pipe or a device:
// its text and identity, or why it cannot be read; nothing when there is no file at all.
struct FileRead {
    std::string text;
    FileIdentity identity;
};
std::optional<std::variant<FileRead, FileProblem>> ReadRegularFile(
    const std::filesystem::path& file, size_t largest = kLargestRecordBytes);
