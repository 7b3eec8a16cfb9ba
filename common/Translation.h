#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Marks an English text, where it is written, for the translators' template
// (tools/update-translations.sh gathers every N_); the code that shows it translates it.
#define N_(english) english

// The language the program speaks to its players: its texts and the words in its pictures. The
// texts are written in English, and English is spoken until another language is chosen; the
// translations of the others are catalogues embedded in the executable. Choose the language
// before the game starts: the texts and pictures loaded afterwards follow it.

// The languages whose catalogues are embedded, such as "de" and "fr".
std::vector<std::string> AvailableLanguages();

// Speaks `language` from now on: true when its catalogue is embedded; "" or "en" is English. A
// locale such as "de_AT" speaks the language of the catalogue it falls back to ("de"). Any other
// language leaves English in place and answers false.
bool UseLanguage(std::string_view language);

// Speaks the first language that the desktop asks for (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) and
// the program knows, or English.
void UseLanguageOfEnvironment();

// The language spoken, as its catalogue is named ("de"): "" for English.
const std::string& CurrentLanguage();

// The text in the language spoken; the English text itself when it has no translation.
// `context` tells apart equal English texts that are translated differently.
std::wstring Translate(std::wstring_view english, std::string_view context = {});

// The text for `count` things in the language spoken, in the form its grammar wants for that
// number; English has `singular` for 1 and `plural` for every other number.
std::wstring TranslatePlural(std::wstring_view singular, std::wstring_view plural, uint64_t count);
