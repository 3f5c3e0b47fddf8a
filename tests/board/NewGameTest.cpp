/*
 * Tests of starting a new game on the board: Ctrl+N, the optional "ready" question, the names
 * dialog, and the request-names toggle in the popup menu, which is kept in the settings file.
 * Tests that need settings write them with WriteSettingsFile, then drive the board with keys. They
 * check the labels, the fake message boxes in FBoxes, FConfig and the record file. PlaySomeMatch
 * moves the board away from its fresh values, so ExpectFreshBoard can tell a reset from nothing
 * happening. Answers to the names dialog are queued on a zero-delay timer, because the dialog's
 * modal loop does not return to the test until it closes.
 */
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>

#include "board/NewPlayers.h"
#include "clock/RoundFlow.h"
#include "model/ScoreKeeper.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramDir.h"
#include "support/ui/BoardFixture.h"
#include "widgets/ColorConversion.h"

namespace {

class NewGameTest : public TBoardFixture {
 protected:
  // Points, penalties and round 3 on the board.
  void PlaySomeMatch() {
    // F2 adds a red point, F3 a red deduction and F7 a blue warning, so the score, penalty and
    // half-penalty shape all differ from a fresh board before any reset is checked.
    PressKey(Qt::Key_F2);
    PressKey(Qt::Key_F3);
    PressKey(Qt::Key_F7);
    Board().ScoreMgr().SetRound(4);
  }

  // These are the values after a reset without a RoundTime setting: round 1, zero scores and
  // penalties, no half-penalty shape or sudden-death image, an empty round state and a full 3:00
  // clock.
  void ExpectFreshBoard() {
    EXPECT_EQ(Text("lblRound"), QStringLiteral("1"));
    EXPECT_EQ(Text("lblRedScore"), QStringLiteral("0"));
    EXPECT_EQ(Text("lblBlueScore"), QStringLiteral("0"));
    EXPECT_EQ(Text("lblRedPenalty"), QStringLiteral("0"));
    EXPECT_EQ(Text("lblBluePenalty"), QStringLiteral("0"));
    EXPECT_FALSE(Visible("shpBluePenalty"));
    EXPECT_FALSE(Visible("imgSuddenDeath"));
    EXPECT_EQ(Text("lblRoundState"), QString());
    EXPECT_EQ(Text("lblCountDown"), QStringLiteral("3:00"));
  }

  // Answers the names dialog once its modal loop runs.
  static void WhenNamesDialogShows(std::function<void(TfrmNewPlayers&)> Answer) {
    // A zero-delay timer fires only when an event loop turns, which here happens inside the
    // dialog's own modal loop, so the dialog is already active. Answer is captured by value
    // because the timer outlives this call.
    QTimer::singleShot(0, [Answer] {
      auto* Dialog = qobject_cast<TfrmNewPlayers*>(QApplication::activeModalWidget());
      // If no modal widget is active, or it is a different dialog, the cast gives null and the
      // test fails without closing anything.
      if (!Dialog) {
        ADD_FAILURE() << "the names dialog is not showing";
        return;
      }
      Answer(*Dialog);
    });
  }
};

TEST_F(NewGameTest, FirstShowStartsAGameWithoutQuestions) {
  // QueryB4NewGame=1 is set, yet the first show must not ask, so FBoxes stays at zero messages.
  // The RoundTime of 90.5 seconds shows as 1:30: the half second rounds to the even 90.
  WriteSettingsFile(QStringLiteral("[Config]\nQueryB4NewGame=1\nRedPlayer=Kim\nRoundTime=90.5\n"));
  EXPECT_EQ(Text("lblRedPlayerName"), QStringLiteral("Kim"));
  EXPECT_EQ(Text("lblCountDown"), QStringLiteral("1:30"));  // halves to even
  EXPECT_EQ(FBoxes.Count(), 0);
  // There is no RequestNames key here, yet the request-names entry (index 1, as the settings-file
  // test below uses it) is checked, so names are requested by default.
  EXPECT_TRUE(Board().PopupMenu()->actions()[1]->isChecked());
}

TEST_F(NewGameTest, CtrlNResetsTheBoard) {
  WriteSettingsFile(QStringLiteral("[Config]\nRequestNames=0\n"));
  PlaySomeMatch();
  // 255 moves the round color away from the configured one, so the checks below prove that Ctrl+N
  // restores FConfig.RoundColor in the score keeper and in the countdown label's text color.
  Board().ScoreMgr().SetRoundColor(255);
  PressKey(Qt::Key_N, Qt::ControlModifier);
  ExpectFreshBoard();
  EXPECT_EQ(Board().ScoreMgr().RoundColor(), FConfig.RoundColor);
  EXPECT_EQ(Board().Label(QStringLiteral("lblCountDown"))->palette().color(QPalette::WindowText),
            ToQColor(FConfig.RoundColor));
}

TEST_F(NewGameTest, NoToTheQuestionChangesNothing) {
  WriteSettingsFile(QStringLiteral("[Config]\nQueryB4NewGame=1\n"));
  PlaySomeMatch();
  // The next question is answered No. The score of 1 and round 4 set by PlaySomeMatch must
  // survive.
  FBoxes.SetNextAnswer(false);
  PressKey(Qt::Key_N, Qt::ControlModifier);  // no names dialog follows: it would fail the test
  EXPECT_EQ(FBoxes.LastMessage().Kind, TMessageKind::Question);
  EXPECT_EQ(FBoxes.LastMessage().Text, QStringLiteral("Ready to start a new game?"));
  EXPECT_EQ(Text("lblRedScore"), QStringLiteral("1"));
  EXPECT_EQ(Text("lblRound"), QStringLiteral("4"));
}

TEST_F(NewGameTest, YesToTheQuestionStartsTheGame) {
  // RequestNames=0 keeps the names dialog away, so Yes leads straight to the reset.
  WriteSettingsFile(QStringLiteral("[Config]\nQueryB4NewGame=1\nRequestNames=0\n"));
  PlaySomeMatch();
  FBoxes.SetNextAnswer(true);
  PressKey(Qt::Key_N, Qt::ControlModifier);
  ExpectFreshBoard();
}

TEST_F(NewGameTest, CancelledNamesDialogKeepsTheNamesAndResets) {
  WriteSettingsFile(QStringLiteral("[Config]\nRedPlayer=Lee\nBluePlayer=Park\n"));
  PlaySomeMatch();
  QString ShownRed;
  // The dialog opens prefilled with the configured red name. The edit made before reject is
  // dropped, but the board still resets afterwards.
  WhenNamesDialogShows([&ShownRed](TfrmNewPlayers& Dialog) {
    ShownRed = Dialog.edtRedPlayer->text();
    Dialog.edtRedPlayer->setText(QStringLiteral("Someone else"));
    Dialog.reject();
  });
  PressKey(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(ShownRed, QStringLiteral("Lee"));
  EXPECT_EQ(FConfig.RedPlayer, QStringLiteral("Lee"));
  EXPECT_EQ(Text("lblRedPlayerName"), QStringLiteral("Lee"));
  ExpectFreshBoard();
}

TEST_F(NewGameTest, ConfirmedNamesReachTheBoard) {
  Board();
  WhenNamesDialogShows([](TfrmNewPlayers& Dialog) {
    Dialog.edtRedPlayer->setText(QStringLiteral("Choi "));
    Dialog.edtBluePlayer->setText(QStringLiteral("Jung"));
    Dialog.edtDivision->setText(QStringLiteral("Seniors -68 kg"));
    Dialog.accept();
  });
  PressKey(Qt::Key_N, Qt::ControlModifier);
  // Names are taken as typed: the trailing space in "Choi " reaches both FConfig and the label.
  EXPECT_EQ(FConfig.RedPlayer, QStringLiteral("Choi "));
  EXPECT_EQ(Text("lblRedPlayerName"), QStringLiteral("Choi "));
  EXPECT_EQ(Text("lblBluePlayerName"), QStringLiteral("Jung"));
  EXPECT_EQ(Text("lblDivision"), QStringLiteral("Seniors -68 kg"));
}

TEST_F(NewGameTest, NothingHappensWhileAClockRuns) {
  WriteSettingsFile(QStringLiteral("[Config]\nQueryB4NewGame=1\n"));
  // F2 gives a red point and Ctrl+G starts the clock. While that clock exists, Ctrl+N asks
  // nothing, keeps the score at 1, and the popup's first entry (new game) is disabled.
  PressKey(Qt::Key_F2);
  PressKey(Qt::Key_G, Qt::ControlModifier);
  ASSERT_TRUE(Board().RoundFlow().ClockExists());
  PressKey(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(FBoxes.Count(), 0);
  EXPECT_EQ(Text("lblRedScore"), QStringLiteral("1"));
  EXPECT_FALSE(Board().PopupMenu()->actions()[0]->isEnabled());
}

TEST_F(NewGameTest, RecordsTheNewMatchSeparator) {
  // SaveInput=1 records into the file named by SaveFileName. Two separators are expected: Ctrl+N
  // adds one beside the one already recorded for the game under way.
  WriteSettingsFile(
      QStringLiteral("[Config]\nSaveInput=1\nSaveScores=0\nSaveFileName=cup\nRequestNames=0\n"));
  Board();
  PressKey(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(RecordFileText().count(QStringLiteral("NEW MATCH")), 2);
}

TEST_F(NewGameTest, RequestNamesIsKeptInTheSettingsFile) {
  WriteSettingsFile(QStringLiteral("[Config]\nRequestNames=0\n"));
  // Each trigger flips the entry and writes 1 or 0 under [Config] at once. The "?" default makes a
  // missing key fail both checks.
  QAction* Entry = Board().PopupMenu()->actions()[1];
  EXPECT_FALSE(Entry->isChecked());
  Entry->trigger();
  EXPECT_TRUE(Entry->isChecked());
  EXPECT_EQ(ReadProfileString(SettingsFilePath(), "Config", "RequestNames", "?"), "1");
  Entry->trigger();
  EXPECT_EQ(ReadProfileString(SettingsFilePath(), "Config", "RequestNames", "?"), "0");
}

TEST_F(NewGameTest, AnUnwritableSettingsFileShowsTheError) {
  Board();
  // Root may write any file, so the settings file is made a folder.
  ASSERT_TRUE(QDir(FDir.path()).mkdir(QStringLiteral("Dorvane.INI")));
  QAction* Entry = Board().PopupMenu()->actions()[1];
  // Writing into a folder fails, and the error names the settings path in the platform's native
  // separators.
  Entry->trigger();
  EXPECT_EQ(FBoxes.LastMessage().Kind, TMessageKind::Error);
  EXPECT_EQ(
      FBoxes.LastMessage().Text,
      QStringLiteral("Unable to write to %1.").arg(QDir::toNativeSeparators(SettingsFilePath())));
  EXPECT_FALSE(Entry->isChecked());  // keeps its new state
}

}  // namespace
