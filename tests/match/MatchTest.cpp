// The live match without any window: score entry, the winner rules after
// each change, new game, and views attached side by side.
#include <gmock/gmock.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "clock/RoundFlow.h"
#include "input/ElectronicScoring.h"
#include "input/GamepadDevices.h"
#include "input/GamepadWatch.h"
#include "match/Match.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "model/StringFn.h"
#include "platform/ProgramDir.h"
#include "platform/SoundPlayer.h"
#include "platform/TimeSource.h"
#include "record/MatchRecords.h"
#include "support/core/FakeJoystickApi.h"
#include "support/core/FakeSoundPlayer.h"
#include "support/core/FakeTimeSource.h"
#include "support/core/RunUntil.h"
#include "support/core/VoteButtonOf.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Short names for the winner values the tests compare against.
constexpr TWinner NoWinner = TWinner::None;
constexpr TWinner BlueWins = TWinner::Blue;
constexpr TWinner RedWins = TWinner::Red;

// Lower-case side names, used in the recording view's log lines.
QString SideName(TSide Side) { return Side == TSide::Red ? "red" : "blue"; }

// A view that writes down everything it is told, and the winner the manager
// holds at the moment of each score redraw.
class TRecordingView : public TMatchView {
 public:
  // Every call in order, so two views' logs compare equal only if they got the same redraws in the
  // same order.
  QStringList Log;
  std::vector<TWinner> WinnerAtScoreRedraw;
  // The last score text per side: index 0 is red, index 1 is blue.
  QString Scores[2];

  void SetClockTime(double Seconds) override { Log << "clock " + FormatSecondsMS(Seconds); }
  void SetClockColor(TColor Color) override { Log << QString("clock colour %1").arg(Color); }
  void SetStateText(const QString& Text) override { Log << "state " + Text; }
  void SetStateColor(TColor Color) override { Log << QString("state colour %1").arg(Color); }
  void SetPauseButtonCaption(const QString& Caption) override { Log << "pause " + Caption; }
  void SetInjuryButtonCaption(const QString& Caption) override { Log << "injury " + Caption; }
  void ShowClockExists(bool ClockExists) override {
    Log << QString("clock exists %1").arg(ClockExists);
  }
  // The first number is 1 for red and 0 for blue, the second is 1 when lit: a lit red winner logs
  // "winner 1 1".
  void ShowWinner(TSide Winner, bool Lit) override {
    Log << QString("winner %1 %2").arg(Winner == TSide::Red).arg(Lit);
  }
  void HideWinner() override { Log << "winner hidden"; }
  void ShowError(const QString& Message) override { Log << "error " + Message; }

  void ShowRound(int32_t Round, bool SuddenDeathRound) override {
    Log << QString("round %1 %2").arg(Round).arg(SuddenDeathRound);
  }
  // Takes the manager's winner at the moment of the redraw, so a test can tell whether the rules
  // decided before or after the score was shown.
  void ShowScore(TSide Side, const TScoreKeeper& Mgr) override {
    const int32_t Score = Side == TSide::Red ? Mgr.RedScore() : Mgr.BlueScore();
    Scores[Side == TSide::Red ? 0 : 1] = QString::number(Score);
    WinnerAtScoreRedraw.push_back(Mgr.Winner());
    Log << QString("score %1 %2").arg(SideName(Side)).arg(Score);
  }
  void ShowPenalty(TSide Side, const TScoreKeeper& Mgr) override {
    const double Penalty = Side == TSide::Red ? Mgr.RedPenalty() : Mgr.BluePenalty();
    Log << QString("penalty %1 %2").arg(SideName(Side)).arg(Penalty);
  }
  void ShowAllScores(const TScoreKeeper& Mgr) override {
    Log << QString("all %1 %2").arg(Mgr.RedScore()).arg(Mgr.BlueScore());
  }
  // Logs the judge 1-based: judge index 1 logs as judge 2.
  void ShowJudgeLight(TSide Side, int32_t Judge, TColor Color) override {
    Log << QString("judge light %1 %2 %3").arg(SideName(Side)).arg(Judge + 1).arg(Color);
  }
  void ShowPlayers(const QString& RedName, const QString& BlueName,
                   const QString& Division) override {
    Log << "players " + RedName + " / " + BlueName + " / " + Division;
  }
};

// A match over default settings in a fresh program folder, with no gamepads,
// silent sound and a fake time source; no QApplication and no window.
class MatchTest : public testing::Test {
 protected:
  // The program folder and the fake sound player are set before LoadConfig, so each test starts
  // from a fresh folder with silent sound.
  MatchTest() {
    SetProgramDirForTest(FDir.path());
    SetSoundPlayer(&Sound);
    Config.LoadConfig();
  }
  ~MatchTest() override {
    SetSoundPlayer(nullptr);
    SetProgramDirForTest(QString());
  }

  // Built on first use, so a test can change Config before the match reads it. Gamepads are looked
  // for at once, on the fake pads.
  TMatch& Match() {
    if (!FMatch) FMatch = std::make_unique<TMatch>(Config, TMatch::TGamepadStart::Now, Pads);
    return *FMatch;
  }
  TScoreKeeper& Mgr() { return Match().ScoreMgr(); }

  QTemporaryDir FDir;
  TFakeSoundPlayer Sound;
  TFakeJoystickApi Pads;
  TFakeTimeSource Time;
  TFakeTimeScope TimeScope{Time};
  TSettings Config;

 private:
  std::unique_ptr<TMatch> FMatch;
};

// With a gap of 3, the third red point makes it 3-0 and decides the match.
TEST_F(MatchTest, PointGapDecidesAfterTheViewHasRedrawnTheDecidingPoint) {
  Config.UsePointGap = true;
  Config.PointGap = 3;
  TRecordingView View;
  Match().Attach(View);
  for (int Point = 0; Point < 3; ++Point) Match().AddPoint(TSide::Red);
  EXPECT_EQ(Mgr().RedScore(), 3);
  EXPECT_EQ(Mgr().Winner(), RedWins);
  // Each point was redrawn before the rules looked at it; the decision then
  // reached the view as the winner's display, lit first.
  EXPECT_THAT(View.WinnerAtScoreRedraw, ElementsAre(NoWinner, NoWinner, NoWinner));
  EXPECT_EQ(View.Log.count("winner 1 1"), 1);
}

// The limit is 2: a deduction (1.0) plus two warnings (0.5 each) reaches 2.0 and disqualifies
// blue. Taking back one warning gives 1.5 and no winner. Of the two take-backs of a deduction, the
// first gives 0.5 and the second finds less than a whole point.
TEST_F(MatchTest, ScoreEntryKeepsTotalsAndTheRulesRunAfterEachChange) {
  Config.DisqualifyPenalty = 2;
  TRecordingView View;
  Match().Attach(View);
  Match().AddDeduction(TSide::Blue);
  EXPECT_EQ(Mgr().Winner(), NoWinner);
  Match().AddWarning(TSide::Blue);
  Match().AddWarning(TSide::Blue);
  EXPECT_EQ(Mgr().BluePenalty(), 2.0);
  EXPECT_EQ(Mgr().Winner(), RedWins) << "disqualified at the limit";
  Match().TakeBackWarning(TSide::Blue);
  EXPECT_EQ(Mgr().BluePenalty(), 1.5);
  EXPECT_EQ(Mgr().Winner(), NoWinner) << "the take-back undoes the disqualification";
  Match().TakeBackPoint(TSide::Red);
  EXPECT_EQ(Mgr().RedScore(), 0) << "never below zero";
  Match().TakeBackDeduction(TSide::Blue);
  Match().TakeBackDeduction(TSide::Blue);
  EXPECT_EQ(Mgr().BluePenalty(), 0.5) << "a deduction comes back only from a whole point";
}

TEST_F(MatchTest, NewGameStartsOverWithTheSettings) {
  Config.SaveScores = true;
  Config.SaveFileName = QStringLiteral("day1");
  Config.RedPlayer = QStringLiteral("Kim");
  Config.BluePlayer = QStringLiteral("Lee");
  Config.Division = QStringLiteral("Juniors");
  TRecordingView View;
  Match().Attach(View);
  Match().AddPoint(TSide::Red);
  Match().AddDeduction(TSide::Blue);
  // Round 2 is set as text, as an operator would type it.
  Match().SetRound(QStringLiteral("2"));
  Match().Retire(TSide::Red);
  ASSERT_EQ(Mgr().Winner(), BlueWins);
  // The log is cleared so the checks below see only what the new game redraws.
  View.Log.clear();

  Match().NewGame();
  EXPECT_EQ(Mgr().Winner(), NoWinner);
  EXPECT_EQ(Mgr().Round(), 1);
  EXPECT_EQ(Mgr().RedScore(), 0);
  EXPECT_EQ(Mgr().BluePenalty(), 0.0);
  EXPECT_TRUE(View.Log.contains("players Kim / Lee / Juniors"));
  EXPECT_TRUE(View.Log.contains("clock " + FormatSecondsMS(Config.RoundTime)));
  EXPECT_TRUE(View.Log.contains("round 1 0"));
  QFile Record(Match().Records().FilePath());
  ASSERT_TRUE(Record.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Record.readAll().contains("NEW MATCH"));
}

// A round of an hour keeps the clock alive through the test, so the new game is refused and blue's
// point stays.
TEST_F(MatchTest, NoNewGameWhileAClockRuns) {
  Config.RoundTime = 3600;
  Match().AddPoint(TSide::Blue);
  Match().StartRound();
  ASSERT_TRUE(Match().RoundFlow().ClockExists());
  Match().NewGame();
  EXPECT_EQ(Mgr().BlueScore(), 1);
}

// The interval changes only once the clock's state reaches the match, so each change is waited for
// with RunUntil.
TEST_F(MatchTest, PadsAreLookedForMoreOftenWhileAClockRuns) {
  Config.RoundTime = 3600;
  EXPECT_EQ(Match().GamepadWatch().IntervalMs(), TGamepadWatch::IdleIntervalMs);
  Match().StartRound();
  EXPECT_TRUE(RunUntil(
      [&] { return Match().GamepadWatch().IntervalMs() == TGamepadWatch::ClockIntervalMs; }));
  Match().StopRound();
  EXPECT_TRUE(RunUntil(
      [&] { return Match().GamepadWatch().IntervalMs() == TGamepadWatch::IdleIntervalMs; }));
}

// A clock that reads the pads meets pads plugged in or out itself: the watch
// looks for them more often only while the clock does not read them.
TEST_F(MatchTest, AClockThatReadsThePadsLeavesTheWatchIdle) {
  // An hour of round time and of injury time keeps the clock in each phase while the interval is
  // checked.
  Config.RoundTime = 3600;
  Config.InjuryTime = 3600;
  Config.UseElectronicScoring = true;
  Match().StartRound();
  ASSERT_TRUE(RunUntil([&] { return Match().RoundFlow().ClockRunning(); }));
  EXPECT_EQ(Match().GamepadWatch().IntervalMs(), TGamepadWatch::IdleIntervalMs);
  Match().RoundFlow().ToggleInjury();
  EXPECT_TRUE(RunUntil(
      [&] { return Match().GamepadWatch().IntervalMs() == TGamepadWatch::ClockIntervalMs; }));
  // Stops the clock the test started.
  Match().StopRound();
}

// A gap of 2 makes blue win with its second point. Both views are attached before the new game, so
// their logs match from the first entry.
TEST_F(MatchTest, ASecondViewReceivesTheSameRedrawsUntilItDetaches) {
  Config.UsePointGap = true;
  Config.PointGap = 2;
  TRecordingView Board;
  TRecordingView Console;
  Match().Attach(Board);
  Match().Attach(Console);
  Match().NewGame();
  Match().AddPoint(TSide::Blue);
  Match().AddWarning(TSide::Red);
  Match().AddPoint(TSide::Blue);
  Match().SetRound(QStringLiteral("2"));
  ASSERT_EQ(Mgr().Winner(), BlueWins);
  EXPECT_FALSE(Board.Log.isEmpty());
  EXPECT_EQ(Console.Log, Board.Log);

  // Once detached, the console gets nothing more, while the board still shows red's point.
  Match().Detach(Console);
  const QStringList Before = Console.Log;
  Match().AddPoint(TSide::Red);
  EXPECT_EQ(Console.Log, Before);
  EXPECT_TRUE(Board.Log.contains("score red 1"));
}

// Two pads, so judge 2 sits on pad 1. Its blue 2-point button lights judge 2's blue light in
// TwoPointColor on both views.
TEST_F(MatchTest, JudgeLightsReachEveryAttachedView) {
  Pads.AddPad(12);
  Pads.AddPad(12);
  TRecordingView Board;
  TRecordingView Console;
  Match().Attach(Board);
  Match().Attach(Console);
  Pads.Press(1, ButtonNumber(Config, TSide::Blue, 2));
  // Reads the press into the pad's button state; the lights change only when the refresh timer
  // runs.
  Match().JoySticks().Poll();
  // The match's light refresh, run by its timer as on the board.
  QTimer& Refresh = Match().JudgeLightTimer();
  // wait runs the event loop for up to 5 s until the timer fires once.
  QSignalSpy Refreshed(&Refresh, &QTimer::timeout);
  Refresh.start();
  ASSERT_TRUE(Refreshed.wait(5000));
  EXPECT_THAT(Board.Log, ElementsAre(QString("judge light blue 2 %1").arg(Config.TwoPointColor)));
  EXPECT_EQ(Console.Log, Board.Log);

  // Half a second after the press the light goes out on both views.
  Time.AdvanceMs(JudgeLightMs + 1);
  ASSERT_TRUE(Refreshed.wait(5000));
  EXPECT_EQ(Board.Log.last(), QString("judge light blue 2 %1").arg(clUnlitLight));
  EXPECT_EQ(Console.Log, Board.Log);
  // The timer has stopped itself once no light is left lit.
  EXPECT_FALSE(Refresh.isActive());
}

// With no view attached, scoring, penalties and the retirement rule still work, and no pads give
// no gamepad error.
TEST_F(MatchTest, WithoutViewsTheMatchStillKeepsScore) {
  Match().AddPoint(TSide::Red);
  Match().AddDeduction(TSide::Red);
  Match().Retire(TSide::Blue);
  EXPECT_EQ(Mgr().RedScore(), 1);
  EXPECT_EQ(Mgr().RedPenalty(), 1.0);
  EXPECT_EQ(Mgr().Winner(), RedWins);
  EXPECT_THAT(Match().GamepadError().toStdString(), IsEmpty());
}

}  // namespace

namespace {

// Counts how often the joystick driver is asked for its devices.
class TCountingJoystickApi : public TFakeJoystickApi {
 public:
  // Counts each device lookup, then answers as the fake API does.
  uint32_t DeviceCount() override {
    ++DeviceLookups;
    return TFakeJoystickApi::DeviceCount();
  }
  int DeviceLookups = 0;
};

// A judge as its bindings: pad id and the numbers of its vote buttons.
std::vector<int> Binding(const TJudge& Judge) {
  std::vector<int> Result{static_cast<int>(Judge.JoyStick->JoyId)};
  for (const TJoyButton* Button : Judge.Votes) {
    Result.push_back(Button ? Button->Number : 0);
  }
  Result.push_back(Judge.RedIndicator != nullptr && Judge.BlueIndicator != nullptr);
  return Result;
}

}  // namespace

// Five pads on each API. The match told to start gamepads later must not ask the driver for
// devices until StartGamepads, and must then seat judges bound exactly like a match that started
// at once.
TEST_F(MatchTest, GamepadsStartedLaterSeatTheSameJudgesAsAtOnce) {
  TCountingJoystickApi Later;
  // The cast gives both pointers the base type, so the braced list is one of TFakeJoystickApi
  // pointers.
  for (TFakeJoystickApi* Api : {static_cast<TFakeJoystickApi*>(&Later), &Pads}) {
    for (int Pad = 0; Pad < 5; ++Pad) Api->AddPad(12);
  }
  TMatch Deferred(Config, TMatch::TGamepadStart::Later, Later);
  EXPECT_EQ(Later.DeviceLookups, 0) << "the driver waits for StartGamepads";
  EXPECT_FALSE(Deferred.GamepadsLookedFor());
  EXPECT_EQ(Deferred.Judges().Count(), 0);

  Deferred.StartGamepads();
  EXPECT_TRUE(Deferred.GamepadsLookedFor());
  TMatch AtOnce(Config, TMatch::TGamepadStart::Now, Pads);
  ASSERT_EQ(AtOnce.Judges().Count(), MaxJudges);
  ASSERT_EQ(Deferred.Judges().Count(), AtOnce.Judges().Count());
  for (int Judge = 0; Judge < AtOnce.Judges().Count(); ++Judge) {
    EXPECT_EQ(Binding(Deferred.Judges()[Judge]), Binding(AtOnce.Judges()[Judge])) << Judge;
  }
}
