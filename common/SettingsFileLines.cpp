/*
 * Turns a settings file into UTF-8 lines through one fixed buffer. The constructor opens the file
 * and rejects anything that is not a regular file. It then sizes the buffer and sniffs a
 * byte-order mark, which picks the encoding and is skipped. Next pulls code points from
 * NextCodePoint, which decodes UTF-8 or UTF-16 units taken from NextByte. Any decoding or read
 * failure goes through Fail, which records the problem and closes the descriptor so that later
 * reads stop once the buffer is drained.
 */
#include "common/SettingsFileLines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

// The upper bound of the buffer; a smaller file gets a buffer of its own size.
constexpr size_t kBufferSize = 64 * 1024;

// A line feed is not a blank because it ends the line. These are only dropped at the start of a
// line.
bool IsBlank(char32_t code) {
    return code == U' ' || code == U'\t' || code == U'\r' || code == U'\v' || code == U'\f';
}

// The decoders below yield only scalar values up to U+10FFFF, so four bytes always suffice. For
// example, U+00E9 becomes 0xC3 (0xC0 | 3) then 0xA9 (0x80 | 0x29).
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Must agree with AppendUtf8, so that Next can check the room before appending.
size_t Utf8Length(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

}  // namespace

SettingsFileLines::SettingsFileLines(const std::string& path) {
    // Not blocking: a pipe without a writer would otherwise hold the program up here.
    fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // A missing file, or a missing folder on its path, counts as not there and has no problem.
        // Any other open failure means the file exists but cannot be read.
        found = errno != ENOENT && errno != ENOTDIR;
        if (found) {
            Fail(errno == EACCES || errno == EPERM ? SettingsFileProblem::PermissionDenied
                                                   : SettingsFileProblem::ReadError);
        }
        return;
    }
    found = true;
    struct stat status {};
    if (fstat(fd, &status) != 0) {
        Fail(SettingsFileProblem::ReadError);
        return;
    }
    // Only a plain file has an end: a device such as /dev/zero would be read forever.
    if (!S_ISREG(status.st_mode)) {
        Fail(SettingsFileProblem::NotAFile);
        return;
    }
    // No more than the file needs: most settings files are a few kilobytes.
    buffer.resize(static_cast<size_t>(std::clamp<off_t>(status.st_size, 1, kBufferSize)));
    unsigned char first = 0;
    // An empty file ends here with no problem, and Next then returns false at once.
    if (!NextByte(first)) {
        return;
    }
    // A mark is looked for only in the first read. Bytes that read did not supply stay 0, which
    // matches no mark.
    const unsigned char second = filled > 1 ? buffer[1] : 0;
    const unsigned char third = filled > 2 ? buffer[2] : 0;
    if (first == 0xFF && second == 0xFE) {
        encoding = Encoding::Utf16LittleEndian;
        position = 2;
    } else if (first == 0xFE && second == 0xFF) {
        encoding = Encoding::Utf16BigEndian;
        position = 2;
    } else if (first == 0xEF && second == 0xBB && third == 0xBF) {
        position = 3;
    } else {
        // NextByte already advanced past the first byte; this rewinds so the byte is decoded as
        // text.
        position = 0;
    }
}

SettingsFileLines::~SettingsFileLines() {
    if (fd >= 0) {
        close(fd);
    }
}

// strerror runs before close, while errno still holds the failing call's value. With fd at -1,
// NextByte stops once the buffered bytes are used.
void SettingsFileLines::Fail(SettingsFileProblem why) {
    if (why == SettingsFileProblem::ReadError) {
        detail = std::strerror(errno);
    }
    problem = why;
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

bool SettingsFileLines::NextByte(unsigned char& byte) {
    if (position == filled) {
        if (fd < 0) {
            return false;
        }
        ssize_t count = 0;
        do {
            // A read interrupted by a signal is retried.
            count = read(fd, buffer.data(), buffer.size());
        } while (count < 0 && errno == EINTR);
        if (count < 0) {
            Fail(SettingsFileProblem::ReadError);
        }
        // A count of 0 is the end of the file and ends the stream without a problem.
        if (count <= 0) {
            return false;
        }
        position = 0;
        filled = static_cast<size_t>(count);
    }
    byte = buffer[position++];
    return true;
}

bool SettingsFileLines::NextUtf16Unit(char16_t& unit) {
    unsigned char first = 0;
    unsigned char second = 0;
    if (!NextByte(first)) {
        return false;
    }
    if (!NextByte(second)) {
        // Only a clean end after the first byte is a half unit; an earlier read error stays the
        // problem.
        if (problem == SettingsFileProblem::None) {
            Fail(SettingsFileProblem::NotUtf16);  // half a unit at the end
        }
        return false;
    }
    // For example, the bytes 0x41 0x00 give U+0041 in little-endian order and U+4100 in big-endian
    // order.
    unit = encoding == Encoding::Utf16LittleEndian ? static_cast<char16_t>(first | second << 8)
                                                   : static_cast<char16_t>(first << 8 | second);
    return true;
}

bool SettingsFileLines::NextCodePoint(char32_t& code) {
    if (encoding != Encoding::Utf8) {
        char16_t unit = 0;
        if (!NextUtf16Unit(unit)) {
            return false;
        }
        code = unit;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            char16_t low = 0;
            if (!NextUtf16Unit(low) || low < 0xDC00 || low > 0xDFFF) {
                Fail(SettingsFileProblem::NotUtf16);
                return false;
            }
            // For example, the pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        } else if (unit == 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) {
            Fail(SettingsFileProblem::NotUtf16);
            return false;
        }
        return true;
    }

    unsigned char lead = 0;
    if (!NextByte(lead)) {
        return false;
    }
    // The shortest form only, no surrogates, nothing above U+10FFFF: the second byte's range
    // depends on the first.
    int following = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // 0x00 is left out of this range, so a NUL reaches the failing branch below.
    if (lead >= 0x01 && lead <= 0x7F) {
        code = lead;
        return true;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        following = 1;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        following = 2;
        code = lead & 0x0F;
        // 0xE0 requires 0xA0 or more next, which forbids overlong forms. 0xED stops at 0x9F, which
        // keeps out surrogates.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        following = 3;
        code = lead & 0x07;
        // 0xF0 requires 0x90 or more, which forbids overlong forms. 0xF4 stops at 0x8F, which caps
        // the value at U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        Fail(SettingsFileProblem::NotUtf8);  // a NUL, a stray continuation or an invalid lead
        return false;
    }
    for (int i = 0; i < following; ++i) {
        unsigned char next = 0;
        if (!NextByte(next) || next < low || next > high) {
            // Keeps an earlier read error instead of calling the file non-UTF-8.
            if (problem == SettingsFileProblem::None) {
                Fail(SettingsFileProblem::NotUtf8);
            }
            return false;
        }
        code = code << 6 | (next & 0x3F);
        // Only the first continuation byte has a narrowed range.
        low = 0x80;
        high = 0xBF;
    }
    return true;
}

// The line feed ends a line and is dropped. Once one code point would pass `longest` bytes, it and
// every later one on the line are dropped, so a multibyte character is never split. For example,
// with longest 3, "abcé" gives "abc" with cut set.
bool SettingsFileLines::Next(std::string& line, size_t longest, bool& cut) {
    line.clear();
    cut = false;
    bool any = false;
    char32_t code = 0;
    while (NextCodePoint(code)) {
        any = true;
        if (code == U'\n') {
            return true;
        }
        if (line.empty() && !cut && IsBlank(code)) {
            continue;
        }
        if (cut || line.size() + Utf8Length(code) > longest) {
            cut = true;
        } else {
            AppendUtf8(line, code);
        }
    }
    // A last line with no line feed is still returned. Any problem makes the call false even after
    // bytes were read, so a partial line is never used.
    return any && problem == SettingsFileProblem::None;
}
