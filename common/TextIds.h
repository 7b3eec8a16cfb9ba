#pragma once

#include <cstdint>

// Ids of the texts in the string table. Runs of texts (the bunny names, the Parchments' names
// and rules) are named by their first id and reached with TextIdAfter.
enum class TextId : int32_t {
    kEndPhaseQuestion = 106,
    kEndsTheRound = 107,
    kEndsTheGame = 108,
    kProgramName = 110,  // the window's title and the caption of every question
    kEndGameQuestion = 111,
    kChangeTradingPostCaption = 112,
    kFirstBunnyName = 113,  // "Black bunny", then Red, Yellow and Pink in slot order
    kParchmentColumn = 117,
    kDescriptionColumn = 118,
    kFirstParchmentName = 119,   // the names of Parchments 0 to 16
    kScoreColumn = 136,          // between the two runs of Parchment names
    kLaterParchmentNames = 137,  // the names of Parchments 17 to 37
    kRemoveCampQuestion = 158,
    kFinalScore = 160,
    kGameOverCaption = 161,
    kGameOver = 162,
    kHours = 163,
    kHour = 164,
    kMinutes = 165,
    kWinner = 166,
    kWonByOpportunist = 167,
    kAnd = 168,
    kNobodyScored = 169,        // in place of the winner when no bunny has a positive total
    kFirstParchmentRule = 200,  // the one-line rules of Parchments 0 to 37
    // The saved game.
    kResumeQuestion = 300,
    kResumeDetails = 301,
    kUnreadableGame = 302,
    kUnreadableGameMoved = 303,
    kUnreadableGameNotMoved = 304,
    kFileEmpty = 305,  // then one text for each kind of fault, in RecordFault order
    kCannotSave = 312,
    kUndoHint = 313,
    kAboutUndo = 314,
    kUnreadableFile = 315,
    kFileNotPermitted = 316,  // then one text for each FileProblem, in its order
    kUnfiledFinishedGame = 323,
    kNoStoreFolder = 324,  // then one text for each StoreProblem from NoFolder on, in its order
    kFinishedGameNotFiled = 330,
    kFinalScoreLine = 331,
    kAsideGameNotTakenBack = 332,
};

// The text `offset` places after `first` in a run of texts.
constexpr TextId TextIdAfter(TextId first, int32_t offset) {
    return static_cast<TextId>(static_cast<int32_t>(first) + offset);
}
