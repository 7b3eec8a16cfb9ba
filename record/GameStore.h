#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "record/RecordText.h"

// A saved game that cannot be read, and where it was moved.
struct UnreadableRecord {
    RecordProblem problem;
    std::filesystem::path movedTo;  // empty when it could not be moved
};

// The folder where the program keeps its games. The game being played is one file, rewritten
// after every move so that a crash at any instant leaves either the old or the new file whole;
// games put aside and finished games go to folders of their own. Only one program at a time
// keeps its game here: a second one finds the folder taken and saves nothing.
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
    // False when the folder could not be made or another program keeps its game there.
    bool CanKeepGames() const { return lockFile >= 0; }
    std::filesystem::path CurrentFile() const;
    std::filesystem::path AsideFolder() const;
    std::filesystem::path FinishedFolder() const;

    // The unfinished game left by an earlier run, if any. A finished one found there is moved
    // to the finished games; one that cannot be read is moved aside unchanged.
    std::variant<std::monostate, GameRecord, UnreadableRecord> LoadUnfinished();

    // Writes the game as the current one; false when it could not be written.
    bool Save(const GameRecord& record);

    // Moves the current game aside, keeping it with the time in its name; the new name, or
    // nothing when there was nothing to move or it could not be moved.
    std::optional<std::filesystem::path> PutAside(const std::string& kind);

    // Moves the current game to the finished games, of which the last 100 are kept.
    bool Finish();

  private:
    std::filesystem::path folder;
    int lockFile = -1;
};

// Writes the file so that, whatever happens meanwhile, it holds either its old or its new text
// whole: the text goes to a new file, which is flushed to the disk and renamed over the old one,
// and the folder is flushed too. False when any step failed; the old file is then untouched.
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view text);

// The newest finished games that are kept; older ones are deleted.
inline constexpr size_t kFinishedGamesKept = 100;
