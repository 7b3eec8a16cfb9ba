/*
 * Tests AskPlayerNames against a scripted user interface. The script registered with OnDialog
 * fills the dialog's controls when AskPlayerNames opens it. Confirming stores the edited names and
 * raises the session revision without recording a move; cancelling leaves the names and the
 * revision as they were.
 */
#include <gtest/gtest.h>

#include "game/PlayerNames.h"
#include "support/ScriptedUserInterface.h"

namespace {

constexpr int kBlackEdit = 1001;
constexpr int kRedEdit = 1002;

TEST(AskPlayerNames, GivesTheSessionTheNamesTypedAsTheGameKeepsThem) {
    GameSession session;
    session.OfferSavedGame();
    session.NamePlayer(Bunny::Red, L"Anna");
    ScriptedUserInterface ui;
    ui.OnDialog([](ScriptedDialog& controls) {
        EXPECT_EQ(controls.GetText(kRedEdit), L"Anna");
        // The edit accepts no more characters than kPlayerNameLength.
        EXPECT_EQ(controls.TextLimit(kRedEdit), static_cast<int>(kPlayerNameLength));
        // The surrounding spaces are dropped: the name is stored as "Ben".
        controls.Type(kBlackEdit, L"  Ben ");
        // Selecting all four characters of "Anna" and typing nothing clears Red's name to empty.
        controls.SelectRange(kRedEdit, 0, 4);
        controls.Type(kRedEdit, L"");
        controls.PressEnter();
    });
    const uint64_t before = session.Revision();
    AskPlayerNames(ui, session);
    EXPECT_EQ(session.Names(), (PlayerNames{L"Ben", L"", L"", L""}));
    EXPECT_GT(session.Revision(), before);
    // Names are no moves.
    EXPECT_TRUE(session.Moves().empty());
    EXPECT_FALSE(session.CanUndo());
}

TEST(AskPlayerNames, CancelledChangesNothing) {
    GameSession session;
    session.OfferSavedGame();
    session.NamePlayer(Bunny::Pink, L"Pia");
    ScriptedUserInterface ui;
    ui.OnDialog([](ScriptedDialog& controls) {
        controls.Type(kBlackEdit, L"Ben");
        controls.PressEscape();
    });
    const uint64_t before = session.Revision();
    AskPlayerNames(ui, session);
    // Pink's name stays in the fourth slot, and the "Ben" typed before Escape is discarded.
    EXPECT_EQ(session.Names(), (PlayerNames{L"", L"", L"", L"Pia"}));
    EXPECT_EQ(session.Revision(), before);
}

}  // namespace
