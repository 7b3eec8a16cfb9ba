/*
 * Turns what the store reports into texts for the players. Each function loads a text by id and
 * fills its placeholders through FillText: first the reason, then the paths, given as wide text. A
 * reason's id is a base id plus the problem's enum value or offset, so those texts must lie in the
 * same order as the enum values. The functions that take a StoreProblem reuse StoreProblemText for
 * the reason.
 */
#include "session/StoreTexts.h"

#include "common/TextEncoding.h"
#include "common/TextIds.h"
#include "common/Texts.h"

namespace {

// Paths go into texts through Utf8ToWide of their narrow string.
std::wstring PathText(const std::filesystem::path& path) {
    return Utf8ToWide(path.string());
}

}  // namespace

std::wstring StoreProblemText(StoreProblem problem) {
    if (problem == StoreProblem::None) {
        // A problem of None reads as a failed write rather than as no problem.
        problem = StoreProblem::CannotWrite;
    }
    // Counted from NoFolder, so NoFolder gives kNoStoreFolder itself and each later problem the
    // text that many ids after it.
    const int32_t offset =
        static_cast<int32_t>(problem) - static_cast<int32_t>(StoreProblem::NoFolder);
    return LoadText(TextIdAfter(TextId::kNoStoreFolder, offset));
}

std::wstring UnreadableFileText(const UnreadableFile& unreadable,
                                const std::filesystem::path& savedAs) {
    // The problem's value counts from kFileNotPermitted: 0 gives that text, 1 the next.
    const std::wstring reason =
        LoadText(TextIdAfter(TextId::kFileNotPermitted, static_cast<int32_t>(unreadable.problem)));
    return FillText(LoadText(TextId::kUnreadableFile),
                    {reason, PathText(unreadable.file), PathText(savedAs)});
}

std::wstring UnfiledFinishedGameText(const std::filesystem::path& file, StoreProblem problem,
                                     const std::filesystem::path& savedAs) {
    return FillText(LoadText(TextId::kUnfiledFinishedGame),
                    {StoreProblemText(problem), PathText(file), PathText(savedAs)});
}

std::wstring NotMovedAsideText(const std::filesystem::path& file, StoreProblem problem,
                               const std::filesystem::path& savedAs) {
    return FillText(LoadText(TextId::kUnreadableGameNotMoved),
                    {StoreProblemText(problem), PathText(file), PathText(savedAs)});
}

std::wstring NotTakenBackText(const std::filesystem::path& file, StoreProblem problem) {
    return FillText(LoadText(TextId::kAsideGameNotTakenBack),
                    {StoreProblemText(problem), PathText(file)});
}

std::wstring CannotSaveText(StoreProblem problem, const std::filesystem::path& folder) {
    return FillText(LoadText(TextId::kCannotSave), {StoreProblemText(problem), PathText(folder)});
}

std::wstring FinishedGameNotFiledText(const std::filesystem::path& file, StoreProblem problem) {
    return FillText(LoadText(TextId::kFinishedGameNotFiled),
                    {StoreProblemText(problem), PathText(file)});
}

std::wstring RecordProblemText(const RecordProblem& problem) {
    // The fault's value counts from kFileEmpty, and the line it names is filled in as a number.
    const TextId id = TextIdAfter(TextId::kFileEmpty, static_cast<int32_t>(problem.fault));
    return FillText(LoadText(id), {IntToText(problem.line)});
}
