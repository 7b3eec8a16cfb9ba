#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

#include "record/GameStore.h"

// Writes the game to its store on a thread of its own, so that a move never waits for the disk:
// flushing a file to the disk takes several milliseconds here, and more while other programs
// write. Only the newest record handed over is written; one handed over while another is being
// written waits for it, and one that is replaced before its turn is never written.
class BackgroundSaver {
  public:
    explicit BackgroundSaver(GameStore& store);
    // Writes what is still waiting, then ends the thread.
    ~BackgroundSaver();
    BackgroundSaver(const BackgroundSaver&) = delete;
    BackgroundSaver& operator=(const BackgroundSaver&) = delete;

    void Save(GameRecord record);
    // Waits until everything handed over has been written.
    void Flush();
    // True once any save has failed.
    bool Failed() const { return failed; }

  private:
    void Run();

    GameStore& store;
    std::mutex mutex;
    std::condition_variable changed;
    std::optional<GameRecord> waiting;
    bool writing = false;
    bool stopping = false;
    std::atomic<bool> failed = false;
    std::thread thread;
};
