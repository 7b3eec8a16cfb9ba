#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Why a settings file that is there could not be read.
enum class SettingsFileProblem {
    None,              // read to its end, or not there at all
    PermissionDenied,  // the program may not open it
    NotAFile,          // a folder, a device or a pipe
    NotUtf8,           // not UTF-8 text: invalid bytes or a NUL character
    NotUtf16,          // starts like UTF-16 but is not: invalid units or a NUL character
    ReadError,         // the system failed to read it; see Detail
};

// The lines of a settings file as UTF-8 text, one after another, holding at most one buffer of
// the file in memory however large it is. The file may be UTF-8, with or without a byte-order
// mark, or UTF-16 of either byte order with its mark. Lines end at a line feed; the blanks at
// the start of a line are left out. A file with a NUL character or with bytes that are not text
// in its encoding is not read at all: its problem tells why, and no line of it counts.
class SettingsFileLines {
  public:
    explicit SettingsFileLines(const std::string& path);
    ~SettingsFileLines();
    SettingsFileLines(const SettingsFileLines&) = delete;
    SettingsFileLines& operator=(const SettingsFileLines&) = delete;

    // The next line, cut to its first `longest` bytes; `cut` tells whether more stood on it.
    // False after the last line, and when the file cannot be read.
    bool Next(std::string& line, size_t longest, bool& cut);

    // Whether a file is there at all, and what kept it from being read to its end. Final once
    // Next returned false.
    bool Found() const { return found; }
    SettingsFileProblem Problem() const { return problem; }
    // The system's words for a ReadError.
    const std::string& Detail() const { return detail; }

  private:
    enum class Encoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

    bool NextCodePoint(char32_t& code);
    bool NextByte(unsigned char& byte);
    bool NextUtf16Unit(char16_t& unit);
    void Fail(SettingsFileProblem why);

    int fd = -1;
    bool found = false;
    SettingsFileProblem problem = SettingsFileProblem::None;
    std::string detail;
    Encoding encoding = Encoding::Utf8;
    std::vector<unsigned char> buffer;
    size_t position = 0;
    size_t filled = 0;
};
