/*
 * Tests the operator console, a second window built from the board and the match. While the
 * console is up, the board hides its buttons and popup menu and hands its menu and dialogs to the
 * console. Keys typed into either window change the match the same way, and each console button
 * fires the board's own command action. Further tests cover the preview and the clock, record and
 * judges status lines, then the questions asked on new game, on exit and on closing the console
 * alone. The fixture creates the console lazily through Console() and destroys it in its
 * destructor.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "board/BoardPreview.h"
#include "board/OperatorConsole.h"
#include "clock/RoundFlow.h"
#include "clock/TimerThread.h"
#include "input/Judges.h"
#include "model/ScoreKeeper.h"
#include "platform/TimeSource.h"
#include "support/core/VirtualGamepads.h"
#include "support/ui/BoardFixture.h"

namespace {

class OperatorConsoleTest : public TBoardFixture {
 protected:
  // The console was built from Board() and Match(), so it is destroyed here, ahead of the base
  // fixture.
  ~OperatorConsoleTest() override { FConsole.reset(); }
  // The first call builds, shows and waits for the console to be exposed. Later calls return the
  // same window, so calling it is also how a test puts the console up.
  TfrmConsole& Console() {
    if (!FConsole) {
      FConsole = std::make_unique<TfrmConsole>(Board(), Match());
      FConsole->show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(FConsole.get()));
    }
    return *FConsole;
  }
  // Keys as the operator types them into Window, the active one.
  void PressIn(QWidget& Window, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    // Qt runs window shortcuts only in the active window, so Window is made active before the key
    // is sent to it.
    QApplication::setActiveWindow(&Window);
    QTest::keyClick(&Window, Key, Modifiers);
  }
  // A round played and stopped: a match is running.
  void StartAndStopARound() {
    // Stopping ends the round flow's clock without waiting, so the loop polls until it is gone. A
    // match still in progress afterwards is what makes new game and exit ask.
    Match().StartRound();
    Match().StopRound();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Match().RoundFlow().ClockExists(); }));
    ASSERT_TRUE(Match().InProgress());
  }
  std::unique_ptr<TfrmConsole> FConsole;
};

TEST_F(OperatorConsoleTest, TheBoardShowsOnlyTheBoardWhileTheConsoleIsUp) {
  const QList<QPushButton*> Buttons = Board().findChildren<QPushButton*>();
  ASSERT_FALSE(Buttons.isEmpty());
  // Without the console the board shows its own buttons.
  for (QPushButton* Button : Buttons) EXPECT_TRUE(Button->isVisible()) << "one screen: as ever";
  Console();
  for (QPushButton* Button : Buttons) {
    EXPECT_FALSE(Button->isVisible()) << Button->objectName().toStdString();
  }
  // With the console up, a right click on the board opens no popup menu.
  QTest::mouseClick(Board().Label(QStringLiteral("lblRedScore")), Qt::RightButton);
  EXPECT_FALSE(Board().PopupMenu()->isVisible()) << "no menu for the audience";
  // The board's menu is the console's menu bar entry.
  ASSERT_FALSE(Console().menuBar()->actions().isEmpty());
  EXPECT_EQ(Console().menuBar()->actions()[0]->menu(), Board().PopupMenu());
  // Errors and questions open over the console.
  EXPECT_EQ(Board().OperatorWindow(), &Console());
  // Destroying the console gives the board its buttons back.
  FConsole.reset();
  for (QPushButton* Button : Buttons) EXPECT_TRUE(Button->isVisible());
}

// What the match holds after a command, as far as the commands change it.
struct TMatchState {
  int32_t RedScore;
  double RedPenalty;
  int32_t BlueScore;
  double BluePenalty;
  bool ClockExists;
  // This field is filled only when ClockExists is true. Otherwise the test stores csEnded, so
  // cases without a clock still compare equal.
  TClockState State;  // when the clock exists
  QString ClockText;
  // The defaulted == compares every field, the penalties exactly. The values used, such as 0.5 and
  // 1, are exact in binary.
  bool operator==(const TMatchState&) const = default;
};

// gtest calls this to print a mismatch as red score/penalty, blue score/penalty, then "clock" with
// existence, the state as a number, and the countdown text.
void PrintTo(const TMatchState& S, std::ostream* Out) {
  *Out << S.RedScore << "/" << S.RedPenalty << " " << S.BlueScore << "/" << S.BluePenalty
       << " clock " << S.ClockExists << ":" << int(S.State) << " " << S.ClockText.toStdString();
}

struct TKey {
  Qt::Key Key;
  // Defaults to no modifier, so {Qt::Key_F2} in the table below means plain F2.
  Qt::KeyboardModifiers Modifiers = Qt::NoModifier;
};

struct TCommandCase {
  const char* Name;
  std::vector<TKey> Keys;
  TMatchState Expected;
};

constexpr auto Shift = Qt::ShiftModifier;
constexpr auto Ctrl = Qt::ControlModifier;

// Each case types its keys in order on a fresh board. Shift with a score key takes the last entry
// back, and a warning counts 0.5 where a deduction counts 1. Clock corrections are clamped to the
// round: Ctrl+Up at 3:00 stays at 3:00. In PausedClockPlus, the clock goes 3:00 to 2:58 with two
// Downs, and one Up brings it to 2:59.
const TCommandCase CommandCases[] = {
    {"RedPoint", {{Qt::Key_F2}}, {1, 0, 0, 0, false, csEnded, "3:00"}},
    {"RedPointBack", {{Qt::Key_F2}, {Qt::Key_F2, Shift}}, {0, 0, 0, 0, false, csEnded, "3:00"}},
    {"RedDeduction", {{Qt::Key_F3}}, {0, 1, 0, 0, false, csEnded, "3:00"}},
    {"RedWarning", {{Qt::Key_F4}}, {0, 0.5, 0, 0, false, csEnded, "3:00"}},
    {"BluePoint", {{Qt::Key_F5}}, {0, 0, 1, 0, false, csEnded, "3:00"}},
    {"BlueDeductionBack",
     {{Qt::Key_F6}, {Qt::Key_F6, Shift}},
     {0, 0, 0, 0, false, csEnded, "3:00"}},
    {"BlueWarning", {{Qt::Key_F7}}, {0, 0, 0, 0.5, false, csEnded, "3:00"}},
    {"Start", {{Qt::Key_G, Ctrl}}, {0, 0, 0, 0, true, csRunning, "3:00"}},
    {"Pause", {{Qt::Key_G, Ctrl}, {Qt::Key_P, Ctrl}}, {0, 0, 0, 0, true, csPaused, "3:00"}},
    {"Injury", {{Qt::Key_G, Ctrl}, {Qt::Key_I, Ctrl}}, {0, 0, 0, 0, true, csInjury, "3:00"}},
    {"ClockMinus", {{Qt::Key_Down, Ctrl}}, {0, 0, 0, 0, false, csEnded, "2:59"}},
    {"ClockPlusAtFullTime", {{Qt::Key_Up, Ctrl}}, {0, 0, 0, 0, false, csEnded, "3:00"}},
    {"PausedClockPlus",
     {{Qt::Key_G, Ctrl},
      {Qt::Key_P, Ctrl},
      {Qt::Key_Down, Ctrl},
      {Qt::Key_Down, Ctrl},
      {Qt::Key_Up, Ctrl}},
     {0, 0, 0, 0, true, csPaused, "2:59"}},
    {"NewGame",
     {{Qt::Key_F2}, {Qt::Key_F7}, {Qt::Key_N, Ctrl}},
     {0, 0, 0, 0, false, csEnded, "3:00"}},
};

// The same keys typed into the board or into the console change the match the same way.
class CommandsInBothWindows
    : public OperatorConsoleTest,
      public testing::WithParamInterface<std::tuple<TCommandCase, bool /* in the console */>> {};

TEST_P(CommandsInBothWindows, ChangeTheMatchTheSameWay) {
  WriteSettingsFile(QStringLiteral("[Config]\nRequestNames=0\n"));
  const auto& [Case, InConsole] = GetParam();
  // The case's second value picks which window receives the keys.
  QWidget& Window = InConsole ? static_cast<QWidget&>(Console()) : Board();
  Console();  // the console is up either way: the board's keys stay active
  for (const TKey& Key : Case.Keys) PressIn(Window, Key.Key, Key.Modifiers);
  TScoreKeeper& Mgr = Match().ScoreMgr();
  const TRoundFlow::TClockReading Clock = Match().RoundFlow().ClockReading();
  // The snapshot reads scores and penalties from the score keeper but the time from the countdown
  // label, so the check also covers what the board shows.
  const TMatchState State{Mgr.RedScore(),      Mgr.RedPenalty(),
                          Mgr.BlueScore(),     Mgr.BluePenalty(),
                          Clock.Exists,        Clock.Exists ? Clock.State : csEnded,
                          Text("lblCountDown")};
  EXPECT_EQ(State, Case.Expected);
  // Stopping the clock keeps a clock started by Start, Pause or Injury from running into the next
  // test.
  Match().RoundFlow().StopClock();
}

// 14 cases times 2 windows give 28 tests, named like RedPointInConsole and RedPointOnBoard.
INSTANTIATE_TEST_SUITE_P(Commands, CommandsInBothWindows,
                         testing::Combine(testing::ValuesIn(CommandCases), testing::Bool()),
                         [](const auto& Info) {
                           return std::string(std::get<0>(Info.param).Name) +
                                  (std::get<1>(Info.param) ? "InConsole" : "OnBoard");
                         });

TEST_F(OperatorConsoleTest, EveryButtonRunsTheBoardsCommand) {
  int Buttons = 0;
  for (const TCommandEntry& Entry : CommandTable()) {
    const TCommandId Id = Entry.Id;
    QPushButton* Button = Console().Button(Id);
    // Commands without a console button are skipped and not counted.
    if (!Button) continue;
    ++Buttons;
    QSignalSpy Triggered(Board().CommandAction(Id), &QAction::triggered);
    // The button is enabled by force, so commands the current state would disable still get
    // clicked. The spy counts exactly one trigger of the board's matching action.
    Button->setEnabled(true);
    QTest::mouseClick(Button, Qt::LeftButton);
    EXPECT_EQ(Triggered.count(), 1) << Button->text().toStdString();
    // Any clock a command started is stopped, and the test waits until it is gone, so the next
    // command begins without one.
    Match().RoundFlow().StopClock();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !Match().RoundFlow().ClockExists(); }));
  }
  EXPECT_EQ(Buttons, 19) << "12 score keys, 4 clock keys, 2 corrections and new game";
}

TEST_F(OperatorConsoleTest, PreviewDrawsTheBoardItself) {
  Board().resize(800, 450);
  Console().resize(900, 800);
  // F2 puts a 1 on the red score, which gives the preview a red digit to find.
  PressIn(Console(), Qt::Key_F2, Qt::NoModifier);
  const QImage Preview = Console().Preview().grab().toImage();
  const QRect Area = Console().Preview().BoardArea();
  ASSERT_FALSE(Area.isEmpty());
  // The red score's digit is drawn in red inside the preview's board area.
  int RedPixels = 0;
  // Every second pixel in the left half of the board area is sampled. A pixel counts as red when
  // its red channel is above 200 and green and blue are below 60, and more than 50 such pixels
  // must be found.
  for (int Y = Area.top(); Y < Area.bottom(); Y += 2) {
    for (int X = Area.left(); X < Area.left() + Area.width() / 2; X += 2) {
      const QColor Pixel = Preview.pixelColor(X, Y);
      if (Pixel.red() > 200 && Pixel.green() < 60 && Pixel.blue() < 60) ++RedPixels;
    }
  }
  EXPECT_GT(RedPixels, 50);
}

TEST_F(OperatorConsoleTest, StatusShowsTheClockTheRecordAndThePads) {
  WriteSettingsFile(QStringLiteral("[Config]\nSaveInput=1\nSaveFileName=cup\n"));
  Console();
  // Ctrl+G starts the clock and Ctrl+P pauses it. The status text changes only at the console's
  // next refresh, hence the wait of up to 5 s.
  PressIn(Console(), Qt::Key_G, Qt::ControlModifier);
  PressIn(Console(), Qt::Key_P, Qt::ControlModifier);
  // The status lines follow at the console's next refresh.
  EXPECT_TRUE(QTest::qWaitFor(
      [this] { return Console().ClockStatus().startsWith(QStringLiteral("Clock: paused")); }, 5000))
      << Console().ClockStatus().toStdString();
  // SaveFileName=cup becomes the record file cup.txt. No pads are expected in this setting.
  EXPECT_EQ(Console().RecordStatus(), QStringLiteral("Record: cup.txt, writing"));
  EXPECT_EQ(Console().JudgesStatus(), QStringLiteral("Judges: no pads"));
}

// Two SDL virtual pads seen by a running round with electronic scoring.
TEST_F(OperatorConsoleTest, JudgesLinesShowThePadsAndTheirLastPress) {
  SetTimeSource(nullptr);
  FPadApi = &SdlJoystickApi();
  // Button 5 on each of the two virtual pads is the red R1 input pressed below.
  TVirtualGamepads Pads(2, 12);
  FConfig.UseElectronicScoring = true;
  constexpr int RedOne = 5;  // R1's default
  Board();
  // Each pad gets a status line, and before any press both read "connected, last press none".
  EXPECT_EQ(Console().JudgesStatus().count(QStringLiteral(", connected, last press none")), 2)
      << Console().JudgesStatus().toStdString();
  PressIn(Console(), Qt::Key_G, Qt::ControlModifier);
  // Both pads press while the round runs. The wait ends when both lines show a press and neither
  // still says none.
  for (int Pad : {0, 1}) Pads.Press(Pad, RedOne);
  EXPECT_TRUE(QTest::qWaitFor(
      [this] {
        const QString Lines = Console().JudgesStatus();
        return Lines.count(QStringLiteral(", connected, last press ")) == 2 &&
               !Lines.contains(QStringLiteral("last press none"));
      },
      5000))
      << Console().JudgesStatus().toStdString();
  // The pads are released and the round stopped, then the test waits up to 10 s for the clock to
  // go.
  for (int Pad : {0, 1}) Pads.Release(Pad, RedOne);
  Match().StopRound();
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Match().RoundFlow().ClockExists(); }, 10000));
}

TEST_F(OperatorConsoleTest, ClockStatusShowsTheTimeFromTheStart) {
  Board();
  // Before any round the status already shows the full round time.
  EXPECT_EQ(Console().ClockStatus(), QStringLiteral("Clock: stopped, 3:00"));
}

TEST_F(OperatorConsoleTest, ClockCorrectionIsRecordedOnlyWhenItMovesTheClock) {
  WriteSettingsFile(QStringLiteral("[Config]\nSaveInput=1\nSaveFileName=cup\n"));
  // A correction that does not move the clock is not recorded, so only the Down and the later Up
  // each leave one line. The Up is typed into the board, which records into the same file.
  PressIn(Console(), Qt::Key_Up, Qt::ControlModifier);    // a full round: no room
  PressIn(Console(), Qt::Key_Down, Qt::ControlModifier);  // 2:59
  PressIn(Board(), Qt::Key_Up, Qt::ControlModifier);      // back to 3:00
  const QString Record = RecordFileText();
  EXPECT_EQ(Record.count(QStringLiteral(",keyboard,clock -1 s")), 1) << Record.toStdString();
  EXPECT_EQ(Record.count(QStringLiteral(",keyboard,clock +1 s")), 1);
  EXPECT_EQ(Text("lblCountDown"), QStringLiteral("3:00"));
}

// ---- The questions ----

TEST_F(OperatorConsoleTest, NewGameFromTheConsoleAsksOnceWhileAMatchRuns) {
  // The red point and a played round put a match in progress. Clear resets the message count to
  // zero before Ctrl+N.
  WriteSettingsFile(QStringLiteral("[Config]\nRequestNames=0\nQueryB4NewGame=1\n"));
  Console();
  PressIn(Console(), Qt::Key_F2, Qt::NoModifier);
  StartAndStopARound();
  FBoxes.Clear();
  FBoxes.SetNextAnswer(false);
  PressIn(Console(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(FBoxes.Count(), 1);
  EXPECT_EQ(FBoxes.LastMessage().Text, QStringLiteral("A match is running. Start a new game?"));
  EXPECT_EQ(Match().ScoreMgr().RedScore(), 1) << "No keeps the match";
  FBoxes.SetNextAnswer(true);
  PressIn(Console(), Qt::Key_N, Qt::ControlModifier);
  // With QueryB4NewGame=1 as well, a Yes to the running-match question is the only question asked,
  // and the match is reset.
  EXPECT_EQ(FBoxes.Count(), 2) << "asked once, not also 'Ready to start a new game?'";
  EXPECT_EQ(Match().ScoreMgr().RedScore(), 0);
  EXPECT_FALSE(Match().InProgress());
}

// With no round played there is no match in progress and no question is set, so Ctrl+N resets the
// red point without asking anything.
TEST_F(OperatorConsoleTest, NewGameBeforeAnyRoundAsksNothingExtra) {
  WriteSettingsFile(QStringLiteral("[Config]\nRequestNames=0\n"));
  PressIn(Console(), Qt::Key_F2, Qt::NoModifier);
  PressIn(Console(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(FBoxes.Count(), 0);
  EXPECT_EQ(Match().ScoreMgr().RedScore(), 0);
}

TEST_F(OperatorConsoleTest, ExitFromTheConsoleAsksWhileAMatchRuns) {
  Console();
  StartAndStopARound();
  FBoxes.SetNextAnswer(false);
  // No keeps both windows. Yes hides the board at once, and the console closes shortly after
  // without a second question.
  PressIn(Console(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(FBoxes.LastMessage().Text, QStringLiteral("A match is running. Exit Dorvane?"));
  EXPECT_TRUE(Board().isVisible());
  EXPECT_TRUE(Console().isVisible());
  FBoxes.SetNextAnswer(true);
  PressIn(Console(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_FALSE(Board().isVisible());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Console().isVisible(); }))
      << "both windows close together";
  EXPECT_EQ(FBoxes.Count(), 2) << "the console follows the board without a question";
}

TEST_F(OperatorConsoleTest, TheBoardsOwnCtrlXClosesAtOnce) {
  Console();
  StartAndStopARound();
  FBoxes.Clear();
  // The board's own Ctrl+X asks nothing, even with a match in progress.
  PressIn(Board(), Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(FBoxes.Count(), 0);
  EXPECT_FALSE(Board().isVisible());
  EXPECT_TRUE(QTest::qWaitFor([this] { return !Console().isVisible(); }));
}

TEST_F(OperatorConsoleTest, ClosingTheConsoleAloneAsks) {
  Console();
  FBoxes.SetNextAnswer(false);
  // close() returns false when the question is answered No, and the board stays. After a Yes both
  // windows close.
  EXPECT_FALSE(Console().close());
  EXPECT_EQ(FBoxes.LastMessage().Text,
            QStringLiteral("The board cannot be driven without the console. Close both windows?"));
  EXPECT_TRUE(Board().isVisible());
  FBoxes.SetNextAnswer(true);
  EXPECT_TRUE(Console().close());
  EXPECT_FALSE(Board().isVisible());
  EXPECT_EQ(FBoxes.Count(), 2);
}

}  // namespace
