/*
 * Drives the real board through TBoardFixture and checks what it shows: score and penalty labels
 * under three display modes, the half-penalty markers, the sudden-death picture, the popup menu's
 * entries and their state, captions from the settings file's Labels section, long and non-Latin
 * names, and application messages sent directly or over a local socket. Most tests set values on
 * the board's TScoreKeeper or press its function keys, then read widgets back by object name
 * through Text and Visible. The last few plain tests call the message-line parser and the
 * error-text helper with no board.
 */
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "board/AppMessageServer.h"
#include "board/FormResizer.h"
#include "clock/RoundFlow.h"
#include "clock/TimerThread.h"
#include "model/ScoreKeeper.h"
#include "support/ui/BoardFixture.h"

namespace {

// One display mode and the four label texts it must give for the fixed scores the test sets; Name
// becomes the instance's name suffix.
struct TModeCase {
  const char* Name;
  bool PenaltyIncrement;
  bool ShowPenaltyTotal;
  const char* RedScore;
  const char* BlueScore;
  const char* RedCount;
  const char* BlueCount;
};

// Red 2 points and 1.5 penalties, blue 1 point and 2.5 penalties.
const TModeCase ModeCases[] = {
    {"OwnPoints", false, false, "2", "1", "1", "2"},
    {"PenaltyIncrement", true, false, "4", "2", "0", "0"},
    {"PenaltyIncrementWithTotals", true, true, "4", "2", "1", "2"},
};

class DisplayModeTest : public TBoardFixture, public testing::WithParamInterface<TModeCase> {};

// In the expected values, penalty increment adds the opponent's whole penalties to each side's
// shown score: red 2 + 2 (from blue's 2.5) = 4, blue 1 + 1 (from red's 1.5) = 2. The count labels
// then read 0 unless totals are on, when they show the whole part of the side's own penalty, 1 and
// 2.
TEST_P(DisplayModeTest, ScoresCountsAndMarkers) {
  const TModeCase& Case = GetParam();
  TScoreKeeper& Mgr = Board().ScoreMgr();
  Mgr.SetPenaltyIncrement(Case.PenaltyIncrement);
  Mgr.SetShowPenaltyTotal(Case.ShowPenaltyTotal);
  Mgr.SetRedScore(2);
  Mgr.SetBlueScore(1);
  Mgr.SetRedPenalty(1.5);
  Mgr.SetBluePenalty(2.5);
  EXPECT_EQ(Text("lblRedScore"), QLatin1String(Case.RedScore));
  EXPECT_EQ(Text("lblBlueScore"), QLatin1String(Case.BlueScore));
  EXPECT_EQ(Text("lblRedPenalty"), QLatin1String(Case.RedCount));
  EXPECT_EQ(Text("lblBluePenalty"), QLatin1String(Case.BlueCount));
  // Both penalties end in .5, so both half markers show in every mode.
  EXPECT_TRUE(Visible("shpRedPenalty"));
  EXPECT_TRUE(Visible("shpBluePenalty"));
  // A reset of the scores redraws everything the same way.
  Mgr.ResetScores();
  // After the reset every value is 0, so the labels read 0 and the markers go.
  EXPECT_EQ(Text("lblRedScore"), QStringLiteral("0"));
  EXPECT_EQ(Text("lblBluePenalty"), QStringLiteral("0"));
  EXPECT_FALSE(Visible("shpRedPenalty"));
}

// Each instance is named after its case, for example
// Modes/DisplayModeTest.ScoresCountsAndMarkers/OwnPoints.
INSTANTIATE_TEST_SUITE_P(Modes, DisplayModeTest, testing::ValuesIn(ModeCases),
                         [](const testing::TestParamInfo<TModeCase>& Info) {
                           return std::string(Info.param.Name);
                         });

// F7 is blue's warning and F6 blue's deduction, as ScoreEntryTest's cases also show. A lone
// warning gives blue 0.5: red's label stays 0 and only the marker shows. The deduction makes 1.5,
// whose whole part 1 shows in red's label while the manager's red score stays 0. Blue's count
// stays 0 because totals are off.
TEST_F(TBoardFixture, PenaltyIncrementShowsTheOpponentsWholePenaltyOnly) {
  TScoreKeeper& Mgr = Board().ScoreMgr();
  Mgr.SetPenaltyIncrement(true);
  PressKey(Qt::Key_F7);  // a blue warning alone
  EXPECT_EQ(Text("lblRedScore"), QStringLiteral("0"));
  EXPECT_TRUE(Visible("shpBluePenalty"));
  PressKey(Qt::Key_F6);  // and a deduction: 1.5
  EXPECT_EQ(Text("lblRedScore"), QStringLiteral("1"));
  EXPECT_EQ(Mgr.RedScore(), 0);
  EXPECT_EQ(Text("lblBluePenalty"), QStringLiteral("0"));
}

// F3 adds a whole red penalty and F4 a half; Shift takes each back. Trace: 1.5 shows 1 with the
// marker, minus 1 leaves 0.5 (count 0, marker on), minus 0.5 leaves 0 and no marker. Two blue
// halves make exactly 1.0: count 1, no marker.
TEST_F(TBoardFixture, HalfPenaltyMarkerFollowsTheTotal) {
  Board();
  PressKey(Qt::Key_F3);
  PressKey(Qt::Key_F4);
  EXPECT_EQ(Text("lblRedPenalty"), QStringLiteral("1"));
  EXPECT_TRUE(Visible("shpRedPenalty"));
  PressKey(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Text("lblRedPenalty"), QStringLiteral("0"));
  EXPECT_TRUE(Visible("shpRedPenalty"));
  PressKey(Qt::Key_F4, Qt::ShiftModifier);
  EXPECT_FALSE(Visible("shpRedPenalty"));
  PressKey(Qt::Key_F7);
  PressKey(Qt::Key_F7);
  EXPECT_EQ(Text("lblBluePenalty"), QStringLiteral("1"));
  EXPECT_FALSE(Visible("shpBluePenalty"));
}

// Round 4 is taken as above the last round, so the picture shows; setting round 3 hides it again.
TEST_F(TBoardFixture, SuddenDeathPictureShowsAboveTheLastRound) {
  TScoreKeeper& Mgr = Board().ScoreMgr();
  Mgr.SetRound(4);
  EXPECT_EQ(Text("lblRound"), QStringLiteral("4"));
  EXPECT_TRUE(Visible("imgSuddenDeath"));
  Mgr.SetRound(3);
  EXPECT_FALSE(Visible("imgSuddenDeath"));
}

// Gives "-" for a separator and, for any other entry, its text up to the first tab, which drops
// the shortcut text. An entry with no text, such as the round field, gives an empty string.
QStringList EntryCaptions(const QMenu* Menu) {
  QStringList Captions;
  for (const QAction* Entry : Menu->actions()) {
    Captions << (Entry->isSeparator() ? QStringLiteral("-")
                                      : Entry->text().section(QLatin1Char('\t'), 0, 0));
  }
  return Captions;
}

// A left click on a score label leaves the menu shut; only the right click opens it.
TEST_F(TBoardFixture, RightClickOnAScoreOpensThePopupMenu) {
  QMenu* Menu = Board().PopupMenu();
  QTest::mouseClick(Board().Label("lblBlueScore"), Qt::LeftButton);
  EXPECT_FALSE(Menu->isVisible());
  QTest::mouseClick(Board().Label("lblRedScore"), Qt::RightButton);
  EXPECT_TRUE(Menu->isVisible());
  const QStringList Expected = {"New game",
                                "Request player names",
                                "-",
                                "Start",
                                "Stop",
                                "-",
                                "",  // the "Set round" field
                                "-",
                                "Injury",
                                "Pause",
                                "Clock +1 s",
                                "Clock -1 s",
                                "Red",
                                "Blue",
                                "Blue retires",
                                "Red retires",
                                "-",
                                "Board screen",
                                "Configuration",
                                "Gamepad manager ...",
                                "Judges' report",
                                "-",
                                "Check for updates ...",
                                "Product news ...",
                                "-",
                                "Exit"};
  // Order matters: later tests reach entries by index, 4 for Stop, 8 for Injury, 9 for Pause and
  // 12 for the Red submenu.
  EXPECT_EQ(EntryCaptions(Menu), Expected);
  const QStringList Red = {"Hong",
                           "Hong",
                           "-",
                           "GAMJEOM",
                           "Red 1 point penalty -",
                           "KYONGGO",
                           "Red half point penalty -"};
  // Entry 12 is "Red"; its submenu holds two "Hong" entries, adding and taking back a point, with
  // their shortcut texts dropped.
  EXPECT_EQ(EntryCaptions(Menu->actions()[12]->menu()), Red);
  Menu->hide();
}

// The caret button and the light element shpB3 each open the same menu; the ASSERT stops the test
// before a null button is clicked.
TEST_F(TBoardFixture, CaretButtonAndLightOpenThePopupMenu) {
  auto* Caret = Board().findChild<QPushButton*>(QStringLiteral("btnPopupMenu"));
  ASSERT_NE(Caret, nullptr);
  QTest::mouseClick(Caret, Qt::LeftButton);
  EXPECT_TRUE(Board().PopupMenu()->isVisible());
  Board().PopupMenu()->hide();
  QTest::mouseClick(Board().Element(QStringLiteral("shpB3")), Qt::RightButton);
  EXPECT_TRUE(Board().PopupMenu()->isVisible());
  Board().PopupMenu()->hide();
}

// Types Text into the popup's "Set round" field and confirms it.
void EnterRound(TfrmDorvane& Board, const QString& Text) {
  // The menu is opened at a fixed point before the round field is looked up and typed into.
  Board.PopupMenu()->popup(QPoint(10, 10));
  auto* Field = Board.PopupMenu()->findChild<QLineEdit*>(QStringLiteral("mniSetRound"));
  // A fatal assertion here returns only from EnterRound; the calling test then goes on to its own
  // checks, which fail.
  ASSERT_NE(Field, nullptr);
  // Selecting all first makes the typed text replace the current round instead of being added to
  // it.
  Field->selectAll();
  QTest::keyClicks(Field, Text);
  QTest::keyClick(Field, Qt::Key_Return);
  Board.PopupMenu()->hide();
}

// The error box text quotes the input and ends with a full stop; the round stays at its starting
// value 1.
TEST_F(TBoardFixture, SetRoundWithANonNumberShowsTheErrorAndChangesNothing) {
  EnterRound(Board(), QStringLiteral("abc"));
  EXPECT_EQ(FBoxes.LastMessage().Kind, TMessageKind::Error);
  EXPECT_EQ(FBoxes.LastMessage().Text, QStringLiteral("'abc' is not a valid integer value."));
  EXPECT_EQ(Board().ScoreMgr().Round(), 1);
  EXPECT_EQ(Text("lblRound"), QStringLiteral("1"));
}

// A valid round above the last one raises no message box and shows the sudden-death picture at
// once.
TEST_F(TBoardFixture, SetRoundAboveTheLastRoundOpensSuddenDeath) {
  EnterRound(Board(), QStringLiteral("4"));
  EXPECT_EQ(FBoxes.Count(), 0);
  EXPECT_EQ(Text("lblRound"), QStringLiteral("4"));
  EXPECT_TRUE(Visible("imgSuddenDeath"));
}

// The program makes the menu after the board's first paint: a menu made
// once the match has moved on shows it as it stands.
TEST_F(TBoardFixture, AMenuMadeLateShowsTheMatchAsItStands) {
  // Turns name requests off and renames the Injury entry, so the menu has both a checked state and
  // a caption to show.
  WriteSettingsFile(QStringLiteral("[Config]\nRequestNames=0\n[Labels]\nInjury=KYESHI\n"));
  Match().SetRound(QStringLiteral("2"));
  PressKey(Qt::Key_G, Qt::ControlModifier);
  PressKey(Qt::Key_I, Qt::ControlModifier);
  ASSERT_EQ(Board().RoundFlow().ClockReading().State, csInjury);
  // The menu is made only here, after the match has moved on; the indices below follow the
  // expected list in the menu test.
  QMenu* Menu = Board().PopupMenu();
  const QList<QAction*> Entries = Menu->actions();
  EXPECT_FALSE(Entries[0]->isEnabled()) << "New game, with a clock";
  EXPECT_FALSE(Entries[1]->isChecked()) << "Request player names";
  EXPECT_FALSE(Entries[3]->isEnabled()) << "Start";
  EXPECT_TRUE(Entries[4]->isEnabled()) << "Stop";
  EXPECT_TRUE(Entries[8]->isChecked()) << "Injury, running";
  EXPECT_EQ(EntryCaptions(Menu)[8], QStringLiteral("KYESHI"));
  EXPECT_EQ(Menu->findChild<QLineEdit*>(QStringLiteral("mniSetRound"))->text(),
            QStringLiteral("2"));
  // And follows it from there.
  PressKey(Qt::Key_S, Qt::ControlModifier);
  // Ctrl+S stops the clock; waiting up to 10 s for the clock to be gone lets the menu update.
  // Entries was taken before, so these checks show the same actions changed in place.
  ASSERT_TRUE(QTest::qWaitFor([this] { return !Board().RoundFlow().ClockExists(); }, 10000));
  EXPECT_TRUE(Entries[0]->isEnabled());
  EXPECT_FALSE(Entries[8]->isChecked());
}

// A Labels section written to the settings file and the four captions it must give.
struct TLabelsCase {
  const char* Name;
  const char* File;
  const char* Deduction;
  const char* Warning;
  const char* Injury;
  const char* Pause;
};

// No section keeps the default captions; Korean values replace Injury and Pause only; empty values
// clear Deduction and Warning.
const TLabelsCase LabelsCases[] = {
    {"NoSection", "", "GAMJEOM", "KYONGGO", "Injury", "Pause"},
    {"Korean", "[Labels]\nInjury=KYESHI\nPause=SHIGAN\n", "GAMJEOM", "KYONGGO", "KYESHI", "SHIGAN"},
    {"EmptyValues", "[Labels]\nDeduction=\nWarning=\n", "", "", "Injury", "Pause"},
};

class LabelsTest : public TBoardFixture, public testing::WithParamInterface<TLabelsCase> {};

TEST_P(LabelsTest, ButtonsAndMenuEntriesTakeTheirCaptions) {
  const TLabelsCase& Case = GetParam();
  WriteSettingsFile(QLatin1String(Case.File));
  QStringList ButtonTexts;
  for (const QPushButton* Button : Board().findChildren<QPushButton*>()) {
    ButtonTexts << Button->text();
  }
  // Each caption sits on two buttons. An empty caption is counted among all empty button texts,
  // which the expected value puts at four: the two cleared buttons and two others.
  EXPECT_EQ(ButtonTexts.count(QLatin1String(Case.Deduction)), 2 + (*Case.Deduction ? 0 : 2));
  EXPECT_EQ(ButtonTexts.count(QLatin1String(Case.Warning)), 2 + (*Case.Warning ? 0 : 2));
  EXPECT_TRUE(ButtonTexts.contains(QLatin1String(Case.Injury)));
  EXPECT_TRUE(ButtonTexts.contains(QLatin1String(Case.Pause)));
  const QStringList Entries = EntryCaptions(Board().PopupMenu());
  // Menu entries 8 and 9 take the Injury and Pause captions; entry 4, Stop, takes none.
  EXPECT_EQ(Entries[8], QLatin1String(Case.Injury));
  EXPECT_EQ(Entries[9], QLatin1String(Case.Pause));
  EXPECT_EQ(Entries[4], QStringLiteral("Stop"));
}

INSTANTIATE_TEST_SUITE_P(Captions, LabelsTest, testing::ValuesIn(LabelsCases),
                         [](const testing::TestParamInfo<TLabelsCase>& Info) {
                           return std::string(Info.param.Name);
                         });

// A 10000-character name and Korean, Greek and Cyrillic text must come back whole from the labels.
TEST_F(TBoardFixture, VeryLongAndNonLatinNamesShow) {
  FConfig.RedPlayer = QString(10000, QLatin1Char('R'));
  FConfig.BluePlayer = QStringLiteral("김태권 Ωμέγα");
  FConfig.Division = QStringLiteral("Юниоры -63 kg");
  EXPECT_EQ(Text("lblRedPlayerName"), FConfig.RedPlayer);
  EXPECT_EQ(Text("lblBluePlayerName"), FConfig.BluePlayer);
  EXPECT_EQ(Text("lblDivision"), FConfig.Division);
  // Shrunk to stay on the board, the text whole.
  const QLabel* Red = Board().Label(QStringLiteral("lblRedPlayerName"));
  // The red name shrinks below 16 points, in pixels, to stay inside the board.
  EXPECT_TRUE(Board().rect().contains(Red->geometry()));
  EXPECT_LT(Red->font().pixelSize(), PointsToPixels(16));
}

// By the expected list, message values 7 and 2 play the red and blue point cues, 3 plays nothing,
// and a resize message plays nothing; no score changes.
TEST_F(TBoardFixture, ApplicationMessagesPlayPointCuesOnly) {
  ConfigureCueFiles({"RedPoint", "BluePoint"});
  TfrmDorvane& Window = Board();
  Window.AppMessage(PointCueMessage, 7);
  Window.AppMessage(PointCueMessage, 2);
  Window.AppMessage(PointCueMessage, 3);
  Window.AppMessage(ResizeMessage, 0);
  EXPECT_EQ(PlayedCues(), (QStringList{"RedPoint", "BluePoint"}));
  EXPECT_EQ(Window.ScoreMgr().RedScore(), 0);
}

TEST_F(TBoardFixture, ApplicationMessagesArriveOnTheLocalSocket) {
  ConfigureCueFiles({"RedPoint"});
  // The process id in the name keeps concurrently running test processes from sharing a server.
  const QString Name = QStringLiteral("DorvaneTest-%1").arg(QCoreApplication::applicationPid());
  ASSERT_TRUE(Board().ListenForAppMessages(Name));
  QLocalSocket Sender;
  Sender.connectToServer(Name);
  ASSERT_TRUE(Sender.waitForConnected(2000));
  // Lines are a message number and an optional parameter; "101 7" is PointCueMessage with 7, as
  // the parser's cases show.
  Sender.write("101 7\n");
  Sender.flush();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !PlayedCues().isEmpty(); }, 2000));
  EXPECT_EQ(PlayedCues(), QStringList{"RedPoint"});
}

struct TLineCase {
  const char* Line;
  bool Valid;
  uint32_t Message;
  int64_t WParam;
};

// Only 100 alone or 101 with an integer parse; a trailing newline is allowed, while an unknown
// number, a missing or non-numeric parameter, extra fields and an empty line fail.
TEST(AppMessageLine, ParsesTheTwoMessages) {
  const TLineCase Cases[] = {
      {"100\n", true, ResizeMessage, 0},
      {"101 7\n", true, PointCueMessage, 7},
      {"101 2", true, PointCueMessage, 2},
      {"101", false, 0, 0},
      {"101 x", false, 0, 0},
      {"102 7", false, 0, 0},
      {"", false, 0, 0},
      {"100 1 2", false, 0, 0},
  };
  for (const TLineCase& Case : Cases) {
    uint32_t Message = 0;
    int64_t WParam = 0;
    EXPECT_EQ(ParseAppMessageLine(QLatin1String(Case.Line), Message, WParam), Case.Valid)
        << Case.Line;
    // On failure only the result is checked, not what the outputs were left holding.
    if (Case.Valid) {
      EXPECT_EQ(Message, Case.Message);
      EXPECT_EQ(WParam, Case.WParam);
    }
  }
}

// A stop is added only when the text lacks one, so "Done." stays as it is.
TEST(ErrorBoxText, AddsAFullStopOnlyWhenMissing) {
  EXPECT_EQ(WithFullStop(QStringLiteral("Unable to write to x")),
            QStringLiteral("Unable to write to x."));
  EXPECT_EQ(WithFullStop(QStringLiteral("Done.")), QStringLiteral("Done."));
}

// Ctrl+X hides the board and no message box is recorded.
TEST_F(TBoardFixture, CtrlXClosesWithoutAQuestion) {
  Board();
  PressKey(Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(Board().isVisible());
  EXPECT_EQ(FBoxes.Count(), 0);
}

}  // namespace
