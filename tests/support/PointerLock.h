#pragma once

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>

// Every test that moves the one pointer of the display holds this lock while it does, so that
// tests of other processes drawing under a pointer they placed see it where they put it. One lock
// a display: runs on other displays have pointers of their own and need not wait.
class PointerLock {
  public:
    PointerLock() : file(open(LockPath().c_str(), O_CREAT | O_RDWR, 0666)) { flock(file, LOCK_EX); }
    ~PointerLock() { close(file); }
    PointerLock(const PointerLock&) = delete;
    PointerLock& operator=(const PointerLock&) = delete;

  private:
    static std::string LockPath() {
        const char* display = std::getenv("DISPLAY");
        std::string name = display ? display : "";
        std::replace(name.begin(), name.end(), '/', '_');
        return "/tmp/quendrel-pointer-tests" + name + ".lock";
    }

    int file;
};
