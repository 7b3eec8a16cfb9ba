#pragma once

#include <filesystem>
#include <string>

#include "record/GameStore.h"
#include "record/RecordText.h"

// What the store found or could not do, as the players read it: the reason in words first, then
// the files it concerns.

// What is wrong with a saved game's text.
std::wstring RecordProblemText(const RecordProblem& problem);
// Why a store's game cannot be saved; a problem of None reads as a failed write.
std::wstring StoreProblemText(StoreProblem problem);
// The saved game's file is there but cannot be read; this game goes to `savedAs`.
std::wstring UnreadableFileText(const UnreadableFile& unreadable,
                                const std::filesystem::path& savedAs);
// The game that ended last time stays where it was; this game goes to `savedAs`.
std::wstring UnfiledFinishedGameText(const std::filesystem::path& file, StoreProblem problem,
                                     const std::filesystem::path& savedAs);
// A saved game's file could not be moved aside; this game goes to `savedAs`.
std::wstring NotMovedAsideText(const std::filesystem::path& file, StoreProblem problem,
                               const std::filesystem::path& savedAs);
// This game cannot be saved in the folder.
std::wstring CannotSaveText(StoreProblem problem, const std::filesystem::path& folder);
// A game put aside could not be taken back; a new game starts.
std::wstring NotTakenBackText(const std::filesystem::path& file, StoreProblem problem);
// The game that just ended could not be filed with the finished games.
std::wstring FinishedGameNotFiledText(const std::filesystem::path& file, StoreProblem problem);
