/*
 * Save replaces the one waiting record and wakes the thread. The thread takes it under the lock
 * and writes it with the lock released, so Save never waits for the disk. Flush waits until
 * nothing waits or is being written.
 */
#include "record/BackgroundSaver.h"

#include <pthread.h>

BackgroundSaver::BackgroundSaver(GameStore& store) : store(store), thread([this] { Run(); }) {}

BackgroundSaver::~BackgroundSaver() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void BackgroundSaver::Save(GameRecord record) {
    {
        std::lock_guard lock(mutex);
        waiting = std::move(record);
    }
    changed.notify_all();
}

void BackgroundSaver::Flush() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return !waiting && !writing; });
}

void BackgroundSaver::Run() {
    pthread_setname_np(pthread_self(), "saver");  // tells it apart in top -H and gdb
    std::unique_lock lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return waiting || stopping; });
        // A record still waiting is written even when stopping; only with none waiting does the
        // thread end.
        if (!waiting) {
            return;
        }
        const GameRecord record = std::move(*waiting);
        waiting.reset();
        writing = true;
        lock.unlock();
        const bool saved = store.Save(record);
        lock.lock();
        writing = false;
        if (!saved) {
            failed = true;
        }
        changed.notify_all();
    }
}
