/*
 * Keeps the game being played in one file inside a per-user folder that is locked with flock, and
 * files earlier games into the aside and finished subfolders. The constructor makes and locks the
 * folder and records its device and inode. Every public operation takes the mutex, and HoldFolder
 * then checks that the folder at that path is still the locked one before any file is touched.
 * currentIdentity records the game file as last read or written, so Save and TakeBack refuse to
 * overwrite a file the store did not make. Writes go through WriteFileAtomically, and moves go
 * through MoveKeeping, which never replaces an existing file.
 */
#include "record/GameStore.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "record/Replay.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kProgramFolder = "quendrel-companion-app";
constexpr const char* kCurrentStem = "current-game";
constexpr const char* kFinishedKind = "game";

// Device and inode together name a file whatever its path, so a file renamed into place, or a
// folder made again under the same name, is told apart by comparing these two numbers.
FileIdentity IdentityOf(const struct stat& info) {
    return {info.st_dev, info.st_ino};
}

// Writes all of `text`, going on after a partial write or an interrupted call.
bool WriteAll(int file, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(file, text.data(), text.size());
        // EINTR means a signal arrived before anything was written, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            // A write that returns zero sets no errno, so EIO is put there for callers that read
            // errno after a false.
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        // After a short write, only the bytes the kernel took are dropped, and the rest go out on
        // the next round.
        text.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// Flushes a folder's list of names to the disk, so that a rename in it survives a power cut.
bool SyncFolder(const fs::path& folder) {
    // The folder is opened read-only only to get a handle for fsync; O_DIRECTORY makes the open
    // fail when the path is not a folder.
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        return false;
    }
    const bool synced = ::fsync(handle) == 0;
    // The handle is closed even when fsync failed, and a failure of either call makes the result
    // false.
    return ::close(handle) == 0 && synced;
}

// Maps an errno from stat, open or read to a reason in the header; ENXIO and ENODEV are the errors
// that opening a special file with nothing behind it gives.
FileProblem ProblemOfError(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
            return FileProblem::NotPermitted;
        case EIO:
            return FileProblem::InputOutput;
        case ELOOP:
            return FileProblem::LinkLoop;
        case EISDIR:
            return FileProblem::Directory;
        case ENXIO:
        case ENODEV:
            return FileProblem::NotAFile;
        case EFBIG:
        case EOVERFLOW:
            return FileProblem::TooLarge;
        default:
            return FileProblem::Other;
    }
}

// What a file that is not a regular one is, as a reason it cannot be read.
std::optional<FileProblem> KindProblem(const struct stat& info, size_t largest) {
    if (S_ISDIR(info.st_mode)) {
        return FileProblem::Directory;
    }
    if (!S_ISREG(info.st_mode)) {
        return FileProblem::NotAFile;
    }
    // A negative size is also too large, so the unsigned comparison never sees a wrapped value; a
    // file of exactly `largest` bytes passes.
    if (info.st_size < 0 || static_cast<uintmax_t>(info.st_size) > largest) {
        return FileProblem::TooLarge;
    }
    return std::nullopt;
}

// Unlike on reading, EACCES and EPERM count as read-only here, because a refused write leaves the
// store as unable to save as a read-only disk does.
StoreProblem ProblemOfWriteError(int error) {
    switch (error) {
        case EROFS:
        case EACCES:
        case EPERM:
            return StoreProblem::ReadOnly;
        case ENOSPC:
        case EDQUOT:
            return StoreProblem::Full;
        default:
            return StoreProblem::CannotWrite;
    }
}

// The time now as a file name can hold it, in UTC so that names sort in time order.
std::string TimeForName() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // gmtime_r is used rather than local time, so a change of zone or daylight saving cannot make
    // a later name sort before an earlier one; the format yields 20 characters, well inside the
    // 32-byte buffer.
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H-%M-%SZ", &parts);
    return text;
}

// "<stem>-<time>.txt", or with "-2", "-3", ... before ".txt" for the later attempts.
fs::path TimedName(const std::string& stem, int attempt) {
    // Attempt 1 gives "game-<time>.txt" and attempt 3 gives "game-<time>-3.txt"; the time is read
    // anew on each call, so a retry that crosses a second gets a new time as well as a number.
    return stem + "-" + TimeForName() + (attempt > 1 ? "-" + std::to_string(attempt) : "") + ".txt";
}

// Renames without ever replacing a file already at `to`: 0, or the reason it failed.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    // The check and the rename happen in one kernel step, so a file that appears at `to` meanwhile
    // cannot be overwritten; the call fails with EEXIST when `to` exists.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // EINVAL means the file system does not support the flag, and ENOSYS means the kernel lacks
    // the call; only these two fall back, and any other error is the answer.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system that cannot promise it: look first.
    struct stat info;
    // lstat is used so that even a dangling symbolic link at `to` counts as a taken name.
    if (::lstat(to.c_str(), &info) == 0) {
        return EEXIST;
    }
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// Moves the file into `to` under "<kind>-<time>.txt", never over a file already there; the new
// path, or the reason it could not be moved.
std::variant<fs::path, int> MoveKeeping(const fs::path& file, const fs::path& to,
                                        const std::string& kind) {
    std::error_code error;
    // A failure to make `to` is not reported here; the rename below then fails, and its errno is
    // what the caller gets.
    fs::create_directories(to, error);
    // Up to 999 names are tried. A taken name (EEXIST) moves on to the next number, and any other
    // failure stops at once.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const fs::path target = to / TimedName(kind, attempt);
        const int failure = RenameNoReplace(file, target);
        if (failure == 0) {
            // Both folders are flushed, since the move changed the name lists of the target and of
            // the source; a failed flush does not undo the move, which has already happened.
            SyncFolder(to);
            SyncFolder(file.parent_path());
            return target;
        }
        if (failure != EEXIST) {
            return failure;
        }
    }
    // Every one of the 999 names was taken.
    return EEXIST;
}

}  // namespace

std::variant<FileIdentity, int> WriteFileAtomically(const fs::path& file, std::string_view text) {
    // The temporary file sits beside the target, on the same file system, which rename needs in
    // order to replace the target in one step.
    const fs::path fresh = fs::path(file).concat(".new");
    // A file left there by a crash goes; whatever else stands there, nothing is written through
    // it: the new file is made anew, never opened through a link.
    ::unlink(fresh.c_str());
    // O_EXCL makes creation fail if anything reappeared at the name after the unlink, and
    // O_NOFOLLOW refuses a symbolic link there; the 0644 mode is still narrowed by the umask.
    const int handle =
        ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (handle < 0) {
        return errno;
    }
    struct stat info;
    // fstat comes first, so the identity returned is that of the file written, which rename
    // carries unchanged to the final name; fsync puts the text on the disk before the rename can
    // make it visible.
    bool written = ::fstat(handle, &info) == 0 && WriteAll(handle, text) && ::fsync(handle) == 0;
    // errno is kept at once, before close can overwrite it.
    int failure = written ? 0 : errno;
    // A close failure only counts when every step before it succeeded, so the first error is the
    // one reported.
    if (::close(handle) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (written && ::rename(fresh.c_str(), file.c_str()) != 0) {
        written = false;
        failure = errno;
    }
    if (!written) {
        ::unlink(fresh.c_str());
        return failure;
    }
    // The rename has already happened here, so an error from flushing the folder is returned while
    // the new text is in place.
    if (!SyncFolder(file.parent_path())) {
        return errno;
    }
    return IdentityOf(info);
}

std::optional<std::variant<FileRead, FileProblem>> ReadRegularFile(const fs::path& file,
                                                                   size_t largest) {
    // Looked at before it is opened: opening a device can already do something.
    struct stat info;
    // stat follows symbolic links, so a link to a regular file is read; an absent file gives
    // nothing rather than a problem, the same as when there is no saved game.
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return std::nullopt;
        }
        return ProblemOfError(errno);
    }
    if (const auto problem = KindProblem(info, largest)) {
        return *problem;
    }
    // Without waiting, should a pipe have taken the file's place since.
    const int handle = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) {
        // ENOENT here means the file vanished between stat and open.
        return errno == ENOENT
                   ? std::nullopt
                   : std::optional<std::variant<FileRead, FileProblem>>(ProblemOfError(errno));
    }
    std::optional<FileProblem> problem;
    FileRead read;
    // The opened handle is checked again, since what was opened may not be what stat saw; the
    // identity comes from the handle whose bytes are read.
    if (::fstat(handle, &info) != 0) {
        problem = ProblemOfError(errno);
    } else {
        problem = KindProblem(info, largest);
        read.identity = IdentityOf(info);
    }
    char buffer[1 << 16];
    while (!problem) {
        const ssize_t got = ::read(handle, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            problem = ProblemOfError(errno);
        } else if (got == 0) {
            break;
        } else if (read.text.size() + static_cast<size_t>(got) > largest) {
            problem = FileProblem::TooLarge;  // it grew while being read
        } else {
            read.text.append(buffer, static_cast<size_t>(got));
        }
    }
    ::close(handle);
    if (problem) {
        return *problem;
    }
    return read;
}

fs::path GameStore::DefaultFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    // Relative values are ignored, so a relative XDG_STATE_HOME falls through to HOME; an empty
    // result makes the constructor set NoFolder.
    if (state != nullptr && fs::path(state).is_absolute()) {
        return fs::path(state) / kProgramFolder;
    }
    const char* home = std::getenv("HOME");
    if (home != nullptr && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "state" / kProgramFolder;
    }
    return {};
}

GameStore::GameStore(fs::path where)
    : folder(std::move(where)), currentName(std::string(kCurrentStem) + ".txt") {
    if (folder.empty()) {
        problem = StoreProblem::NoFolder;
        return;
    }
    std::error_code error;
    // An error while making the folder is not kept; the open in LockFolder then fails and sets
    // NoFolder.
    fs::create_directories(folder, error);
    // The write test runs only when the lock was taken, so a folder locked by another program
    // reports OpenElsewhere; a locked but unwritable folder keeps its lock, and CanKeepGames stays
    // true.
    if (LockFolder() && ::access(folder.c_str(), W_OK) != 0) {
        problem = ProblemOfWriteError(errno);
    }
}

GameStore::~GameStore() {
    ReleaseFolder();
}

bool GameStore::LockFolder() {
    // The lock belongs to this open handle and lasts while lockedFolder stays open, so the close
    // in ReleaseFolder is what frees it.
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) {
        problem = StoreProblem::NoFolder;
        return false;
    }
    struct stat info;
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0 || ::fstat(handle, &info) != 0) {
        // LOCK_NB makes a second program fail at once with EWOULDBLOCK instead of waiting; errno
        // is read before close, which could change it.
        problem = errno == EWOULDBLOCK ? StoreProblem::OpenElsewhere : StoreProblem::NoFolder;
        ::close(handle);
        return false;
    }
    lockedFolder = handle;
    folderIdentity = IdentityOf(info);
    return true;
}

void GameStore::ReleaseFolder() {
    if (lockedFolder >= 0) {
        ::close(lockedFolder);
        lockedFolder = -1;
    }
}

bool GameStore::HoldFolder() {
    // Called with guard held at the start of each public operation that touches files; a false
    // answer leaves its reason in problem.
    if (lockedFolder < 0) {
        return false;
    }
    struct stat info;
    if (::stat(folder.c_str(), &info) == 0) {
        if (IdentityOf(info) == folderIdentity) {
            return true;
        }
        // Another folder took its name: what is in it may be another program's game.
        problem = StoreProblem::LockLost;
        ReleaseFolder();
        return false;
    }
    if (errno != ENOENT) {
        problem = ProblemOfWriteError(errno);
        return false;
    }
    // Deleted, and nobody has made it again: it is made anew, and nothing in it is anyone's.
    std::error_code error;
    fs::create_directories(folder.parent_path(), error);
    // mkdir is used rather than create_directories, because only a folder this call made itself
    // may be taken; EEXIST means another process made one first.
    if (::mkdir(folder.c_str(), 0755) != 0) {
        problem = errno == EEXIST ? StoreProblem::LockLost : ProblemOfWriteError(errno);
        if (problem == StoreProblem::LockLost) {
            ReleaseFolder();
        }
        return false;
    }
    // The old lock was on the deleted folder, so it is dropped and the new folder is locked;
    // currentIdentity is cleared because the new, empty folder holds no game file of this store.
    ReleaseFolder();
    currentIdentity.reset();
    // Another process could lock the new folder between mkdir and flock; the store then gives up
    // as LockLost.
    if (!LockFolder()) {
        problem = StoreProblem::LockLost;
        return false;
    }
    return true;
}

bool GameStore::CanKeepGames() const {
    std::lock_guard lock(guard);
    return lockedFolder >= 0;
}

StoreProblem GameStore::Problem() const {
    std::lock_guard lock(guard);
    return problem;
}

StoreProblem GameStore::FilingProblem() const {
    std::lock_guard lock(guard);
    return filingProblem;
}

fs::path GameStore::CurrentFile() const {
    std::lock_guard lock(guard);
    return folder / currentName;
}

fs::path GameStore::AsideFolder() const {
    // No lock is taken here: folder is set only by the constructor, whereas currentName, which
    // CurrentFile reads, changes later.
    return folder / "aside";
}

fs::path GameStore::FinishedFolder() const {
    return folder / "finished";
}

void GameStore::SaveBesideCurrent() {
    // The caller holds guard. lstat counts even a dangling link as taken. The name is only picked
    // here, and Save makes the file later.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const fs::path name = TimedName(kCurrentStem, attempt);
        struct stat info;
        if (::lstat((folder / name).c_str(), &info) != 0) {
            currentName = name;
            break;
        }
    }
    // With no identity, Save writes at the new name only while nothing stands there.
    currentIdentity.reset();
}

StartingGame GameStore::LoadUnfinished() {
    std::lock_guard lock(guard);
    if (!HoldFolder()) {
        return std::monostate();
    }
    const fs::path current = folder / currentName;
    // A missing file means there is no earlier game, and nothing is reported.
    const auto file = ReadRegularFile(current);
    if (!file) {
        return std::monostate();
    }
    if (const FileProblem* fileProblem = std::get_if<FileProblem>(&*file)) {
        // The unreadable file keeps its name, and this run moves on to a new one so that the file
        // is never written over.
        SaveBesideCurrent();
        return UnreadableFile{current, *fileProblem};
    }
    const FileRead& read = std::get<FileRead>(*file);
    // The identity is recorded before parsing, so a later Save treats this file as the store's own
    // and may overwrite it.
    currentIdentity = read.identity;
    std::variant<GameRecord, RecordProblem> text = ReadRecordText(read.text);
    if (const RecordProblem* textProblem = std::get_if<RecordProblem>(&text)) {
        // A text that cannot be parsed goes into aside as "unreadable-<time>.txt"; only when that
        // move fails does the run switch names, and movedTo is then empty.
        const auto moved = MoveCurrent(AsideFolder(), "unreadable");
        if (!moved) {
            SaveBesideCurrent();
        }
        return UnreadableRecord{*textProblem, moved.value_or(fs::path()), current};
    }
    GameRecord& record = std::get<GameRecord>(text);
    // A finished game that was moved away leaves nothing to resume, so the answer is the same as
    // for no file.
    if (EndsTheGame(record.moves)) {
        if (MoveCurrent(FinishedFolder(), kFinishedKind)) {
            return std::monostate();
        }
        SaveBesideCurrent();
        return UnfiledFinishedGame{current, std::move(record)};
    }
    return std::move(record);
}

bool GameStore::Save(const GameRecord& record) {
    std::lock_guard lock(guard);
    if (!HoldFolder()) {
        return false;
    }
    const fs::path current = folder / currentName;
    // A game file that this store did not read or write is another program's.
    struct stat info;
    // Either a file that appeared where none of ours was, or one replaced under our name, stops
    // saving for good: the lock is released, and CanKeepGames turns false.
    if (::lstat(current.c_str(), &info) == 0 && currentIdentity != IdentityOf(info)) {
        problem = StoreProblem::LockLost;
        ReleaseFolder();
        return false;
    }
    const auto written = WriteFileAtomically(current, RecordText(record));
    if (const int* failure = std::get_if<int>(&written)) {
        problem = ProblemOfWriteError(*failure);
        return false;
    }
    currentIdentity = std::get<FileIdentity>(written);
    // A successful write clears an earlier problem such as Full.
    problem = StoreProblem::None;
    return true;
}

std::optional<fs::path> GameStore::MoveCurrent(const fs::path& to, const std::string& kind) {
    // Failures go to filingProblem, not problem, so a failed move does not stop later saves; on
    // success currentIdentity is cleared, because the name now holds nothing of ours.
    const auto moved = MoveKeeping(folder / currentName, to, kind);
    if (const int* failure = std::get_if<int>(&moved)) {
        filingProblem = ProblemOfWriteError(*failure);
        return std::nullopt;
    }
    currentIdentity.reset();
    return std::get<fs::path>(moved);
}

std::optional<fs::path> GameStore::PutAside(const std::string& kind) {
    std::lock_guard lock(guard);
    if (!HoldFolder()) {
        return std::nullopt;
    }
    // Read before the move, which clears it: only when a file of ours stood there does a failed
    // move switch to a new name, so a failure with no file of ours leaves the name to Save.
    const bool there = currentIdentity.has_value();
    std::optional<fs::path> moved = MoveCurrent(AsideFolder(), kind);
    if (!moved && there) {
        SaveBesideCurrent();
    }
    return moved;
}

bool GameStore::TakeBack(const fs::path& file) {
    std::lock_guard lock(guard);
    if (!HoldFolder()) {
        // The folder's problem is copied so that FilingProblem explains the refusal.
        filingProblem = problem;
        return false;
    }
    const fs::path current = folder / currentName;
    struct stat info;
    // Only a file of this store's own is written over: a game with no move that the session
    // did not keep. Nothing else standing at the current place is.
    if (::lstat(current.c_str(), &info) == 0 ? currentIdentity != IdentityOf(info)
                                             : errno != ENOENT) {
        // The take-back is also refused when lstat fails for any reason other than the file being
        // absent, since the place cannot then be shown free.
        filingProblem = StoreProblem::CannotWrite;
        return false;
    }
    // rename replaces a file of ours at the current name; the identity is then taken from the
    // moved file, so later saves write over it.
    if (::rename(file.c_str(), current.c_str()) != 0 || ::lstat(current.c_str(), &info) != 0) {
        filingProblem = ProblemOfWriteError(errno);
        return false;
    }
    currentIdentity = IdentityOf(info);
    filingProblem = StoreProblem::None;
    return true;
}

bool GameStore::Finish() {
    std::lock_guard lock(guard);
    if (!HoldFolder()) {
        return false;
    }
    // The file goes to finished as "game-<time>.txt"; on failure FilingProblem gives the reason,
    // and the file stays where it was.
    return MoveCurrent(FinishedFolder(), kFinishedKind).has_value();
}

void GameStore::SaveBeside() {
    std::lock_guard lock(guard);
    SaveBesideCurrent();
}
