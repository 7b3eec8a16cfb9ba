#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

// Reads an environment variable: its value, or null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The languages the desktop asks for, most wanted first, as gettext reads them: the locale of
// messages is the first set of LC_ALL, LC_MESSAGES and LANG; when that is C or POSIX (or none is
// set) the answer is empty, which is English. Otherwise LANGUAGE, a list such as "fr_CA:de",
// comes first, then that locale. Each entry also stands without its territory: "de_AT.UTF-8"
// gives "de_AT" and then "de".
std::vector<std::string> RequestedLanguages(const EnvironmentReader& environment);

// The first of the requested languages that is one of the available ones, or empty for English
// (which "en" also names). Languages are compared without regard to case.
std::string ChooseLanguage(std::span<const std::string> requested,
                           std::span<const std::string> available);
