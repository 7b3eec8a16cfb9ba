#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

// Every test that moves the one pointer of the display holds this lock while it does, so that
// tests of other processes drawing under a pointer they placed see it where they put it.
class PointerLock {
  public:
    PointerLock() : file(open("/tmp/quendrel-pointer-tests.lock", O_CREAT | O_RDWR, 0666)) {
        flock(file, LOCK_EX);
    }
    ~PointerLock() { close(file); }
    PointerLock(const PointerLock&) = delete;
    PointerLock& operator=(const PointerLock&) = delete;

  private:
    int file;
};
