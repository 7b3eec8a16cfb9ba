#pragma once

// Ids of the texts in the string table that the program shows outside the Parchment list.
namespace TextId {
constexpr int kEndPhaseQuestion = 106;
constexpr int kEndsTheRound = 107;
constexpr int kEndsTheGame = 108;
constexpr int kProgramName = 110;  // the window's title and the caption of every question
constexpr int kEndGameQuestion = 111;
constexpr int kChangeTradingPostCaption = 112;
constexpr int kFirstBunnyName = 113;  // "Black bunny", then Red, Yellow and Pink in slot order
constexpr int kRemoveCampQuestion = 158;
constexpr int kFinalScore = 160;
constexpr int kGameOverCaption = 161;
constexpr int kGameOver = 162;
constexpr int kHours = 163;
constexpr int kHour = 164;
constexpr int kMinutes = 165;
constexpr int kWinner = 166;
constexpr int kWonByOpportunist = 167;
constexpr int kAnd = 168;
}  // namespace TextId
