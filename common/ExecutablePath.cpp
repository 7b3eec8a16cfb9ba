/*
 * Finds the running program's directory by reading the /proc/self/exe symbolic link, which
 * readlink leaves unterminated, and cutting it at its last slash.
 */
#include "common/ExecutablePath.h"

#include <unistd.h>

#include <array>

std::string ExecutableDirectory() {
    std::array<char, 4096> buffer{};
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) {
        return {};
    }
    std::string path(buffer.data(), static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
