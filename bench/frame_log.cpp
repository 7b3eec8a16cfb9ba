// Counts the frames a program shows: preloaded into it (LD_PRELOAD), it appends the time of every
// buffer swap, as 8 bytes of CLOCK_MONOTONIC nanoseconds, to the file that FRAME_LOG names.
// Used by tools/bench-cpu.sh; the program itself knows nothing of it.
#include <GL/glx.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>

namespace {

using SwapBuffers = void (*)(Display*, GLXDrawable);

int LogFile() {
    static const int file = [] {
        const char* path = std::getenv("FRAME_LOG");
        return path == nullptr ? -1 : open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }();
    return file;
}

}  // namespace

extern "C" void glXSwapBuffers(Display* display, GLXDrawable drawable) {
    static const auto next = reinterpret_cast<SwapBuffers>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    next(display, drawable);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const int64_t stamp = int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
    if (LogFile() >= 0 && write(LogFile(), &stamp, sizeof stamp) != sizeof stamp) {
        // A frame left out of the count is all a failed write costs.
    }
}
