// Counts the frames a program shows and what they cost: preloaded into it (LD_PRELOAD), it
// appends for every frame shown, by a buffer swap or by copying part of the back buffer to the
// screen (glXCopySubBufferMESA, which the program looks up), two 8-byte numbers to the file that
// FRAME_LOG names: the time (CLOCK_MONOTONIC) and the processor time of all the program's threads
// so far (CLOCK_PROCESS_CPUTIME_ID), both in nanoseconds. Used by tools/bench-cpu.sh; the program
// itself knows nothing of it.
#include <GL/glx.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

using SwapBuffers = void (*)(Display*, GLXDrawable);
using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
using GetProcAddress = void (*(*)(const GLubyte*))();

int LogFile() {
    static const int file = [] {
        const char* path = std::getenv("FRAME_LOG");
        return path == nullptr ? -1 : open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    return file;
}

int64_t Nanoseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

void LogFrame() {
    const int64_t entry[2] = {Nanoseconds(CLOCK_MONOTONIC), Nanoseconds(CLOCK_PROCESS_CPUTIME_ID)};
    if (LogFile() >= 0 && write(LogFile(), entry, sizeof entry) != sizeof entry) {
        // A frame left out of the count is all a failed write costs.
    }
}

CopySubBuffer realCopySubBuffer = nullptr;

void LoggedCopySubBuffer(Display* display, GLXDrawable drawable, int x, int y, int width,
                         int height) {
    realCopySubBuffer(display, drawable, x, y, width, height);
    LogFrame();
}

}  // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static const auto next = reinterpret_cast<SwapBuffers>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    next(display, drawable);
    LogFrame();
}

extern "C" void (*glXGetProcAddressARB(const GLubyte* name))() {
    static const auto next =
        reinterpret_cast<GetProcAddress>(dlsym(RTLD_NEXT, "glXGetProcAddressARB"));
    void (*found)() = next(name);
    if (found != nullptr &&
        std::strcmp(reinterpret_cast<const char*>(name), "glXCopySubBufferMESA") == 0) {
        realCopySubBuffer = reinterpret_cast<CopySubBuffer>(found);
        return reinterpret_cast<void (*)()>(LoggedCopySubBuffer);
    }
    return found;
}
