#include "record/GameStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "record/Replay.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramFolder = "quendrel-companion-app";
constexpr const char* kCurrentName = "current-game.txt";
constexpr const char* kLockName = "lock";
constexpr const char* kFinishedKind = "game";

// Writes all of `text`, going on after a partial write or an interrupted call.
bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Flushes a folder's list of names to the disk, so that a rename in it survives a power cut.
bool SyncFolder(const fs::path& folder) {
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    const bool synced = ::fsync(handle) == 0;
    return ::close(handle) == 0 && synced;
}

std::optional<std::string> ReadWholeFile(const fs::path& file) {
    const int handle = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (handle < 0) {
        return std::nullopt;
    }
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(handle, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(handle);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        text.append(buffer, static_cast<size_t>(got));
    }
    ::close(handle);
    return text;
}

// The time now as a file name can hold it, in UTC so that names sort in time order.
std::string TimeForName() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%SZ", &parts);
    return text;
}

// Renames without ever replacing a file already at `to`: 0, or the reason it failed.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system that cannot promise it: look first.
    std::error_code error;
    if (fs::exists(to, error)) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Moves the file into `to` under "<kind>-<time>.txt", never over a file already there; the new
// path, or nothing when it could not be moved.
std::optional<fs::path> MoveKeeping(const fs::path& file, const fs::path& to,
                                    const std::string& kind) {
    std::error_code error;
    fs::create_directories(to, error);
    const std::string stem = kind + "-" + TimeForName();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const fs::path target =
            to / (stem + (attempt > 1 ? "-" + std::to_string(attempt) : std::string()) + ".txt");
        const int failure = RenameNoReplace(file, target);
        if (failure == 0) {
            SyncFolder(to);
            SyncFolder(file.parent_path());
            return target;
        }
        if (failure != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// Deletes the oldest finished games beyond the number kept. Names hold the time they were
// finished, so their order is the order of time.
void KeepNewestFinished(const fs::path& folder) {
    std::vector<fs::path> games;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::path& path = entry->path();
        if (path.extension() == ".txt" && path.filename().string().starts_with(kFinishedKind)) {
            games.push_back(path);
        }
    }
    if (games.size() <= kFinishedGamesKept) {
        return;
    }
    std::sort(games.begin(), games.end(),
              [](const fs::path& a, const fs::path& b) { return a.stem() < b.stem(); });
    for (size_t i = 0; i + kFinishedGamesKept < games.size(); ++i) {
        fs::remove(games[i], error);
    }
}

}  // namespace

bool WriteFileAtomically(const fs::path& file, std::string_view text) {
    const fs::path fresh = fs::path(file).concat(".new");
    const int handle = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (handle < 0) {
        return false;
    }
    bool written = WriteAll(handle, text) && ::fsync(handle) == 0;
    written = ::close(handle) == 0 && written;
    if (!written || ::rename(fresh.c_str(), file.c_str()) != 0) {
        ::unlink(fresh.c_str());
        return false;
    }
    return SyncFolder(file.parent_path());
}

fs::path GameStore::DefaultFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && fs::path(state).is_absolute()) {
        return fs::path(state) / kProgramFolder;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "state" / kProgramFolder;
    }
    return {};
}

GameStore::GameStore(fs::path where) : folder(std::move(where)) {
    if (folder.empty()) {
        return;
    }
    std::error_code error;
    fs::create_directories(folder, error);
    lockFile = ::open((folder / kLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (lockFile >= 0 && ::flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
        ::close(lockFile);
        lockFile = -1;
    }
}

GameStore::~GameStore() {
    if (lockFile >= 0) {
        ::close(lockFile);
    }
}

fs::path GameStore::CurrentFile() const {
    return folder / kCurrentName;
}

fs::path GameStore::AsideFolder() const {
    return folder / "aside";
}

fs::path GameStore::FinishedFolder() const {
    return folder / "finished";
}

std::variant<std::monostate, GameRecord, UnreadableRecord> GameStore::LoadUnfinished() {
    if (!CanKeepGames()) {
        return std::monostate();
    }
    const std::optional<std::string> text = ReadWholeFile(CurrentFile());
    if (!text) {
        return std::monostate();
    }
    std::variant<GameRecord, RecordProblem> read = ReadRecordText(*text);
    if (const RecordProblem* problem = std::get_if<RecordProblem>(&read)) {
        return UnreadableRecord{*problem, PutAside("unreadable").value_or(fs::path())};
    }
    GameRecord& record = std::get<GameRecord>(read);
    if (EndsTheGame(record.moves)) {
        Finish();
        return std::monostate();
    }
    return std::move(record);
}

bool GameStore::Save(const GameRecord& record) {
    return CanKeepGames() && WriteFileAtomically(CurrentFile(), RecordText(record));
}

std::optional<fs::path> GameStore::PutAside(const std::string& kind) {
    return CanKeepGames() ? MoveKeeping(CurrentFile(), AsideFolder(), kind) : std::nullopt;
}

bool GameStore::Finish() {
    if (!CanKeepGames() || !MoveKeeping(CurrentFile(), FinishedFolder(), kFinishedKind)) {
        return false;
    }
    KeepNewestFinished(FinishedFolder());
    return true;
}
