/*
 * Plays rounds through TRoundFlow on the fixture's fake board and fake time. Operator commands are
 * scheduled at set milliseconds, and the tests then check the board's texts, colours and captions,
 * the score manager's round and winner, and the record file's lines. PlayRound turns the event
 * loop until the clock is gone, so every command scheduled within the run has acted before the
 * expectations are checked. Parametrised suites cover how the last round ends, a pause made in the
 * same moment as the start or the end of injury time, the end-of-round warning blink and
 * out-of-range settings.
 */
#include <gmock/gmock.h>

#include <QRegularExpression>

#include "RoundFlowFixture.h"
#include "model/DorvaneError.h"
#include "model/StringFn.h"

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// The state line's text during a break; a running round shows an empty state line.
const QString Between = QStringLiteral("Between rounds");
constexpr TColor White = 16777215;  // RoundColor's default
constexpr TColor Lime = 65280;      // BreakColor's default

// A result line without its record time.
QString ResultFields(const QString& Line) {
  // Anchored at the line's start: a date, a time with three decimals and the comma that follows
  // them.
  static const QRegularExpression RecordTime(
      QStringLiteral(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\.\d{3},)"));
  const QRegularExpressionMatch Match = RecordTime.match(Line);
  // A line without a record time comes back marked, so that a comparison fails visibly instead of
  // matching a line that was cut short.
  return Match.hasMatch() ? Line.mid(Match.capturedLength()) : QStringLiteral("no time: ") + Line;
}

// The state line's texts without repeats: the clock announces the state it
// settles in after injury time even when a command has set it already.
QStringList Collapsed(const QStringList& Texts) {
  QStringList Result;
  for (const QString& Text : Texts) {
    // Only neighbouring repeats are dropped: "Pause", "", "Pause" keeps all three entries.
    if (Result.isEmpty() || Result.last() != Text) Result << Text;
  }
  return Result;
}

}  // namespace

// Red leads 1-0 from the start and nobody scores, so with the automatic winner red wins when round
// 3 ends.
TEST_F(RoundFlowTest, ThreeRoundsWithBreaksThenTheLeaderWins) {
  Config.SaveScores = true;
  Config.AutoCalcWinner = true;
  Mgr.SetRedScore(1);

  // Rounds 1 and 2 each end in a break, and the break's end moves the round on and sets the clock
  // back to the full 2 s.
  for (int32_t Round = 1; Round <= 2; ++Round) {
    View.StateTexts.clear();
    PlayRound();
    // Empty while the round runs, Between during the break, and empty again once the next round
    // stands ready.
    EXPECT_THAT(View.StateTexts, ElementsAre("", Between, "")) << "round " << Round;
    EXPECT_EQ(Mgr.Round(), Round + 1);
    EXPECT_EQ(View.Board.ClockText, "0:02");
  }
  View.StateTexts.clear();
  PlayRound();
  EXPECT_THAT(View.StateTexts, ElementsAre("", "")) << "no break after the last round";
  EXPECT_EQ(Mgr.Round(), 3);
  EXPECT_EQ(View.Board.ClockText, "0:00");
  EXPECT_EQ(Mgr.Winner(), TWinner::Red);
  EXPECT_FALSE(View.Board.ClockCommandsShowClock);

  const QStringList Lines = RecordLines();
  // Three lines for each round (its start, its end and its result) plus the winner line: 3 x 3 + 1
  // = 10.
  ASSERT_EQ(Lines.size(), 10);
  for (int Round = 1; Round <= 3; ++Round) {
    // Round 1's lines start at index 0, round 2's at 3 and round 3's at 6.
    const int At = (Round - 1) * 3;
    EXPECT_EQ(Lines[At], QStringLiteral("ROUND %1 OF 3").arg(Round));
    EXPECT_EQ(Lines[At + 1], QStringLiteral("END OF ROUND %1").arg(Round));
    EXPECT_EQ(ResultFields(Lines[At + 2]),
              QStringLiteral("%1,Red player,1,0.0,Blue player,0,0.0").arg(Round));
  }
  EXPECT_EQ(Lines[9], "WINNER,Red player");
}

// One way for the last round to end with both sides at 5; BluePenalty is what varies, and the
// other fields are what the case expects afterwards.
struct TLastRoundCase {
  const char* Name;
  bool AutoCalcWinner;
  double BluePenalty;
  bool BreakFollows;
  int32_t RoundAfter;
  bool SuddenDeath;
  TWinner Winner;
  const char* ClockText;
};

class LastRoundTest : public RoundFlowTest, public testing::WithParamInterface<TLastRoundCase> {};

TEST_P(LastRoundTest, LevelSidesGoIntoTheSuddenDeathRound) {
  const TLastRoundCase& Case = GetParam();
  Config.AutoCalcWinner = Case.AutoCalcWinner;
  Config.UseSuddenDeath = true;
  Config.ResetScoreForSuddenDeath = true;
  // Round 3 is the last of the three configured rounds, so its end decides whether a sudden death
  // round follows.
  Mgr.SetRound(3);
  Mgr.SetRedScore(5);
  Mgr.SetBlueScore(5);
  Mgr.SetBluePenalty(Case.BluePenalty);

  PlayRound();

  EXPECT_EQ(View.StateTexts.contains(Between), Case.BreakFollows);
  EXPECT_EQ(Mgr.Round(), Case.RoundAfter);
  EXPECT_EQ(Flow->SuddenDeathActive(), Case.SuddenDeath);
  EXPECT_EQ(Mgr.Winner(), Case.Winner);
  EXPECT_EQ(View.Board.ClockText, Case.ClockText);
  if (Case.SuddenDeath) {
    EXPECT_EQ(Mgr.RedScore() + Mgr.BlueScore() + Mgr.BluePenalty() + Mgr.RedPenalty(), 0);
    EXPECT_EQ(View.Board.RedScoreText, "0");
  } else {
    EXPECT_EQ(Mgr.RedScore(), 5);
    EXPECT_EQ(Mgr.BluePenalty(), Case.BluePenalty);
  }
}

// The expected outcomes: a 0.5 penalty with the automatic winner opens round 4 as sudden death
// with its full 2 s; without the automatic winner the round stays 3 and nobody wins; a whole
// penalty gives red the match, with no break.
INSTANTIATE_TEST_SUITE_P(Cases, LastRoundTest,
                         testing::Values(TLastRoundCase{"HalfPenaltyIsLevel", true, 0.5, true, 4,
                                                        true, TWinner::None, "0:02"},
                                         TLastRoundCase{"NoAutoCalcStaysInRound3", false, 0.5, true,
                                                        3, false, TWinner::None, "0:00"},
                                         TLastRoundCase{"WholePenaltyDecides", true, 1.0, false, 3,
                                                        false, TWinner::Red, "0:00"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Stopped at 1 s of a 2 s round: the round stays 2 and the clock keeps showing 0:01.
TEST_F(RoundFlowTest, StopInRound2KeepsTheRoundAndTheTimeShown) {
  Config.SaveScores = true;
  Mgr.SetRound(2);
  Time.After(1000, [this] { Flow->StopRound(); });
  PlayRound();
  EXPECT_EQ(Mgr.Round(), 2);
  EXPECT_EQ(View.Board.ClockText, "0:01");
  EXPECT_FALSE(Flow->SuddenDeathActive());

  View.ClockTexts.clear();
  PlayRound();
  ASSERT_FALSE(View.ClockTexts.isEmpty());
  EXPECT_EQ(View.ClockTexts.first(), "0:02") << "the same round counts again in full";
  EXPECT_EQ(Mgr.Round(), 3);
  const QStringList Lines = RecordLines();
  // Index 2 lies between the stopped round's end and the restarted round's start, and is not
  // checked.
  ASSERT_GE(Lines.size(), 4);
  EXPECT_EQ(Lines[0], "ROUND 2 OF 3");
  EXPECT_EQ(Lines[1], "END OF ROUND 2");
  EXPECT_EQ(Lines[3], "ROUND 2 OF 3");
}

// Ticks reach the board only when its text changes; a pause between two of
// them still reports (to the match journal) the time left at the pause.
TEST_F(RoundFlowTest, PauseReportsTheTimeLeftAtThePauseItself) {
  std::vector<double> LeftAtPause;
  // The flow reports every change of the clock's state together with the round time left; only the
  // reports made at a pause are kept.
  Flow->OnClockChange = [&LeftAtPause](TClockState State, double RoundLeft) {
    if (State == csPaused) LeftAtPause.push_back(RoundLeft);
  };
  Time.After(1130, [this] { Flow->TogglePause(); });
  Time.After(1300, [this] { Flow->TogglePause(); });
  PlayRound();
  ASSERT_EQ(LeftAtPause.size(), 1u);
  // Paused at 1130 ms of a 2 s round, so 2.0 - 1.130 = 0.870 s remain.
  EXPECT_NEAR(LeftAtPause[0], 2.0 - 1.130, 0.005);
}

TEST_F(RoundFlowTest, StopDuringTheBreakKeepsTheRound) {
  // At 2500 ms the 2 s round is over and the 1 s break is running.
  Time.After(2500, [this] {
    EXPECT_EQ(View.Board.StateText, Between);
    Flow->StopRound();
  });
  PlayRound();
  // A stop in the break leaves round 1, because only the break's end moves the round on.
  EXPECT_EQ(Mgr.Round(), 1);
  EXPECT_EQ(View.Board.StateText, "");
  EXPECT_NE(View.Board.ClockText, "0:00");
}

// Ctrl+P in the break or injury time and Ctrl+I while paused or in the break
// change no state, so the state line never shows them.
TEST_F(RoundFlowTest, PauseAndInjuryCommandsOnlyActWhereTheyApply) {
  // Schedules a member command of the flow at AtMs.
  const auto Press = [this](int64_t AtMs, void (TRoundFlow::*Command)()) {
    Time.After(AtMs, [this, Command] { (Flow.get()->*Command)(); });
  };
  Press(500, &TRoundFlow::ToggleInjury);   // injury
  Press(700, &TRoundFlow::TogglePause);    // ignored in injury time
  Press(900, &TRoundFlow::ToggleInjury);   // cancel: running again
  Press(1000, &TRoundFlow::TogglePause);   // pause
  Press(1100, &TRoundFlow::ToggleInjury);  // ignored while paused
  Press(1200, &TRoundFlow::TogglePause);   // resume
  // The round ends at 2.6 s (injury time and the pause hold it); the break follows.
  Press(3000, &TRoundFlow::TogglePause);
  Press(3100, &TRoundFlow::ToggleInjury);
  PlayRound();

  // Collapsed, because the clock announces its state again after injury time even when a command
  // has already set it.
  EXPECT_THAT(Collapsed(View.StateTexts), ElementsAre("", "Injury", "", "Pause", "", Between, ""));
  EXPECT_EQ(Mgr.Round(), 2);
}

struct TQuickPauseCase {
  const char* Name;
  // When the operator cancels injury time (called at 500 ms) and pauses in
  // the same moment; -1: the pause comes with the start.
  int64_t CancelAtMs;
  double HeldLeft;
};

class QuickPauseTest : public RoundFlowTest, public testing::WithParamInterface<TQuickPauseCase> {};

// What the operator sets on the main thread stands: the clock thread, still
// starting or still leaving injury time, never sets itself running over it.
TEST_P(QuickPauseTest, APauseInTheSameMomentHolds) {
  const TQuickPauseCase& Case = GetParam();
  // With the automatic restart, leaving injury time would set the clock running, which must not
  // override the pause made in the same moment.
  Config.AutoRestartAfterInjury = true;
  QString HeldText;
  double HeldLeft = -1;
  // The check comes 2 s after the later of the start and the cancel: at 2000 ms for WithTheStart
  // and at 905 + 2000 = 2905 ms for the other case.
  Time.After(std::max<int64_t>(Case.CancelAtMs, 0) + 2000, [&] {
    HeldText = View.Board.StateText;
    HeldLeft = Flow->RoundLeft();
    Flow->StopRound();
  });
  if (Case.CancelAtMs >= 0) {
    Time.After(500, [this] { Flow->ToggleInjury(); });
    Time.After(Case.CancelAtMs, [this] {
      Flow->ToggleInjury();
      Flow->TogglePause();
    });
  }
  Flow->StartRound();
  // The pause is given right after the start, on the main thread, while the clock thread may still
  // be starting.
  if (Case.CancelAtMs < 0) Flow->TogglePause();
  ASSERT_TRUE(RunUntil([this] { return !Flow->ClockExists(); }));
  EXPECT_EQ(HeldText, "Pause");
  EXPECT_NEAR(HeldLeft, Case.HeldLeft, 0.002);
  EXPECT_EQ(Mgr.Round(), 1);
}

INSTANTIATE_TEST_SUITE_P(Moments, QuickPauseTest,
                         testing::Values(TQuickPauseCase{"WithTheStart", -1, 2.0},
                                         TQuickPauseCase{"WithTheEndOfInjuryTime", 905, 1.5}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Without the automatic restart, cancelling injury time leaves the clock paused, so Pause is
// offered as Resume until the operator resumes.
TEST_F(RoundFlowTest, CancellingInjuryWithoutAutoRestartLeavesTheClockPaused) {
  Config.AutoRestartAfterInjury = false;
  TBoardState InInjury;
  TBoardState Cancelled;
  // What Pause and Injury are offered by follows from the clock's state.
  TClockState InInjuryClock{};
  TClockState CancelledClock{};
  Time.After(500, [this, &InInjury, &InInjuryClock] {
    Flow->ToggleInjury();
    InInjury = View.Board;
    InInjuryClock = Flow->ClockReading().State;
  });
  Time.After(700, [this, &Cancelled, &CancelledClock] {
    Flow->ToggleInjury();
    Cancelled = View.Board;
    CancelledClock = Flow->ClockReading().State;
    EXPECT_FALSE(Flow->ClockRunning());
  });
  Time.After(900, [this] {
    Flow->TogglePause();
    EXPECT_EQ(View.Board.PauseCaption, "Pause");
    EXPECT_TRUE(Flow->ClockRunning());
  });
  PlayRound();

  EXPECT_EQ(InInjury.InjuryCaption, "Cancel");
  EXPECT_EQ(InInjury.StateText, "Injury");
  EXPECT_EQ(InInjury.StateColor, 65535);
  EXPECT_EQ(InInjuryClock, csInjury);

  EXPECT_EQ(Cancelled.PauseCaption, "Resume");
  EXPECT_EQ(Cancelled.InjuryCaption, "Injury");
  EXPECT_EQ(Cancelled.StateText, "Pause");
  EXPECT_EQ(CancelledClock, csPaused);

  EXPECT_EQ(View.Board.PauseCaption, "Pause");
  EXPECT_EQ(View.Board.InjuryCaption, "Injury");
}

struct TWarningCase {
  const char* Name;
  double Warning;
  // Fake milliseconds of the round in which the digits may be dark.
  std::vector<std::pair<int64_t, int64_t>> DarkSpans;
};

class WarningBlinkTest : public RoundFlowTest, public testing::WithParamInterface<TWarningCase> {};

// n = round(Remaining x 5) is a multiple of 4 for Remaining in [0.7, 0.9] and
// up to 0.1 (halves to even), so a 1 s warning darkens 1.1-1.3 s and 1.9 s on.
TEST_P(WarningBlinkTest, DigitsGoDarkOnlyInTheLastSecondsOfARunningRound) {
  Config.EndOfRoundWarning = GetParam().Warning;
  const int64_t Start = Time.NowMs();
  PlayRound();

  // One flag for each expected dark span, set when any dark change falls inside that span, so a
  // span the digits never darkened in also fails.
  std::vector<bool> SpanSeen(GetParam().DarkSpans.size(), false);
  bool BreakColourSeen = false;
  for (const TColorChange& Change : View.ClockColors) {
    const int64_t At = Change.AtMs - Start;
    if (Change.Color == Lime) BreakColourSeen = true;
    // The test takes colour 0 as the dark digits; every other colour is skipped, apart from the
    // break colour noted above.
    if (Change.Color != 0) continue;
    // Once the break colour has appeared, the digits must not go dark again.
    EXPECT_FALSE(BreakColourSeen) << "dark during the break at " << At;
    bool InSpan = false;
    for (size_t I = 0; I < SpanSeen.size(); ++I) {
      const auto [From, To] = GetParam().DarkSpans[I];
      if (At >= From && At <= To) InSpan = SpanSeen[I] = true;
    }
    EXPECT_TRUE(InSpan) << "dark at " << At;
  }
  EXPECT_TRUE(BreakColourSeen);
  EXPECT_THAT(SpanSeen, Not(Contains(false)));
}

// A 5 s warning also darkens n = 8, which is Remaining 1.5 to 1.7 s, or 300 to 500 ms into the
// round; n = 12 would need 2.3 s, more than the round lasts. At 0.05 s no dark span is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, WarningBlinkTest,
    testing::Values(TWarningCase{"OneSecond", 1.0, {{1100, 1300}, {1900, 2001}}},
                    TWarningCase{"Off", 0.05, {}},
                    TWarningCase{
                        "LongerThanTheRound", 5.0, {{300, 500}, {1100, 1300}, {1900, 2001}}}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// A pause at 1200 ms falls inside the dark span of 1100 to 1300 ms, so the digits are 0 before the
// pause and White after it.
TEST_F(RoundFlowTest, PauseInADarkBlinkPhaseShowsTheDigitsLit) {
  Config.EndOfRoundWarning = 1.0;
  TColor DigitsBefore = -1;
  Time.After(1200, [this, &DigitsBefore] {
    DigitsBefore = View.Board.ClockColor;
    Flow->TogglePause();
    EXPECT_EQ(View.Board.ClockColor, White);
    EXPECT_EQ(View.Board.PauseCaption, "Resume");
  });
  Time.After(1300, [this] { Flow->TogglePause(); });
  PlayRound();
  EXPECT_EQ(DigitsBefore, 0);
}

// A stop at 1200 ms, also in the dark phase, leaves the digits White and the stopped time on show.
TEST_F(RoundFlowTest, StopInADarkBlinkPhaseLeavesTheDigitsLit) {
  Config.EndOfRoundWarning = 1.0;
  TColor DigitsAtStop = -1;
  Time.After(1200, [this, &DigitsAtStop] {
    DigitsAtStop = View.Board.ClockColor;
    Flow->StopRound();
  });
  PlayRound();
  EXPECT_EQ(DigitsAtStop, 0);
  EXPECT_EQ(View.Board.ClockColor, White);
  EXPECT_EQ(View.Board.ClockText, "0:01") << "the stopped time stays";
}

// A round above the 3 configured rounds, with sudden death on, opens the sudden death round and
// clears both the scores and the penalties.
TEST_F(RoundFlowTest, SetRoundAboveTheRoundsOpensTheSuddenDeathRound) {
  Config.UseSuddenDeath = true;
  Config.ResetScoreForSuddenDeath = true;
  Mgr.SetRedScore(4);
  Mgr.SetBluePenalty(1);

  Flow->SetRound(QStringLiteral("4"));
  EXPECT_EQ(Mgr.Round(), 4);
  EXPECT_TRUE(Flow->SuddenDeathActive());
  EXPECT_EQ(Mgr.RedScore(), 0);
  EXPECT_EQ(Mgr.BluePenalty(), 0);

  // Going back to round 3 ends the sudden death round.
  Flow->SetRound(QStringLiteral("3"));
  EXPECT_EQ(Mgr.Round(), 3);
  EXPECT_FALSE(Flow->SuddenDeathActive());
}

TEST_F(RoundFlowTest, SetRoundWithoutSuddenDeathKeepsTheScores) {
  Config.UseSuddenDeath = false;
  Mgr.SetRedScore(4);
  Flow->SetRound(QStringLiteral("4"));
  EXPECT_EQ(Mgr.Round(), 4);
  EXPECT_FALSE(Flow->SuddenDeathActive());
  EXPECT_EQ(Mgr.RedScore(), 4);
}

// A text that is not a number throws TDorvaneError, and neither the round nor sudden death
// changes.
TEST_F(RoundFlowTest, SetRoundWithATextThatIsNoNumberChangesNothing) {
  Mgr.SetRound(2);
  try {
    Flow->SetRound(QStringLiteral("abc"));
    FAIL() << "no error";
  } catch (const TDorvaneError& Error) {
    EXPECT_EQ(Error.Message(), "'abc' is not a valid integer value");
  }
  EXPECT_EQ(Mgr.Round(), 2);
  EXPECT_FALSE(Flow->SuddenDeathActive());
}

TEST_F(RoundFlowTest, StartAfterADecidedMatchClearsTheWinnerAndCountsTheSameRound) {
  Config.SaveScores = true;
  Mgr.SetRound(3);
  Mgr.SetRedScore(7);
  Flow->Retire(TSide::Blue);
  ASSERT_EQ(Mgr.Winner(), TWinner::Red);
  // Waits until the winner's blink has reached an unlit phase.
  ASSERT_TRUE(RunUntil([this] { return View.Board.Winner == "red" && !View.Board.WinnerLit; }));

  // Starting clears the winner and keeps the scores and the round.
  Flow->StartRound();
  EXPECT_EQ(Mgr.Winner(), TWinner::None);
  EXPECT_EQ(View.Board.RedScoreText, "7");
  Flow->StopRound();
  ASSERT_TRUE(RunUntil([this] { return !Flow->ClockExists(); }));
  EXPECT_EQ(Mgr.Round(), 3);
  // value gives an empty string when the file has fewer lines, so a missing line fails the
  // comparison instead of reading past the list.
  EXPECT_EQ(RecordLines().value(1), "ROUND 3 OF 3");
  EXPECT_EQ(View.Board.RedScoreText, "7");
  EXPECT_TRUE(View.Board.Winner.isEmpty()) << "the blink has stopped";
}

TEST_F(RoundFlowTest, AnErrorInARunIsShownAndTheRoundCountsAsPlayed) {
  // The first clock text write throws, and the flow shows the error once and still counts the
  // round as played.
  View.ClockTextError = QStringLiteral("Display failed");
  PlayRound();
  EXPECT_THAT(View.Errors, ElementsAre("Display failed"));
  EXPECT_EQ(Mgr.Round(), 2);
}

// The flow is destroyed while its clock is running mid-round; the reset must return, and no
// callback may reach the board afterwards.
TEST_F(RoundFlowTest, ClosingDuringARunReturnsAndNothingCallsBackAfterwards) {
  Flow->StartRound();
  ASSERT_TRUE(RunUntil([this] { return View.Board.ClockText == "0:01"; }));
  ASSERT_TRUE(Flow->ClockExists());
  Flow.reset();
  const int ChangesAtClose = View.Changes;
  // The clock has let go of the gamepads: the list is free to poll.
  EXPECT_EQ(JoySticks->Poll(), 0);
  QCoreApplication::processEvents();
  // Events still queued at the close must not change the board.
  EXPECT_EQ(View.Changes, ChangesAtClose);
}

struct TOddSettingsCase {
  const char* Name;
  double RoundTime;
  double CoachTime;
  int32_t Rounds;
  int64_t StopAtMs;  // -1: the run ends by itself
  int32_t RoundAfter;
};

class OddSettingsTest : public RoundFlowTest,
                        public testing::WithParamInterface<TOddSettingsCase> {};

TEST_P(OddSettingsTest, TheRunEndsAndTheMatchMovesAsTheNumbersSay) {
  const TOddSettingsCase& Case = GetParam();
  Config.RoundTime = Case.RoundTime;
  Config.CoachTime = Case.CoachTime;
  Config.Rounds = Case.Rounds;
  Config.AutoCalcWinner = true;
  if (Case.StopAtMs >= 0) Time.After(Case.StopAtMs, [this] { Flow->StopRound(); });
  PlayRound();
  EXPECT_EQ(Mgr.Round(), Case.RoundAfter);
  EXPECT_EQ(View.Board.StateText, "");
  // The next round stands ready with its full time.
  if (Case.RoundAfter == 2) {
    EXPECT_EQ(View.Board.ClockText, FormatSecondsMS(Case.RoundTime));
  }
  EXPECT_TRUE(View.Errors.isEmpty());
}

// Zero or negative lengths end by themselves and move on to round 2; huge lengths are stopped
// early and keep round 1; 0 or -2 rounds keep round 1 after the round has been played.
INSTANTIATE_TEST_SUITE_P(Cases, OddSettingsTest,
                         testing::Values(TOddSettingsCase{"ZeroLengths", 0, 0, 3, -1, 2},
                                         TOddSettingsCase{"NoBreak", 2, 0, 3, -1, 2},
                                         TOddSettingsCase{"NegativeLengths", -5, -5, 3, -1, 2},
                                         TOddSettingsCase{"HugeRoundStopped", 1e9, 1, 3, 100, 1},
                                         TOddSettingsCase{"HugeBreakStopped", 2, 1e9, 3, 2500, 1},
                                         TOddSettingsCase{"NoRounds", 2, 1, 0, -1, 1},
                                         TOddSettingsCase{"NegativeRounds", 2, 1, -2, -1, 1}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// With zero injury time, injury ends as soon as it starts: the state line shows Injury and then
// the running round's empty line.
TEST_F(RoundFlowTest, ZeroInjuryTimeEndsAtOnce) {
  Config.InjuryTime = 0;
  Time.After(500, [this] { Flow->ToggleInjury(); });
  PlayRound();
  EXPECT_THAT(Collapsed(View.StateTexts), ElementsAre("", "Injury", "", Between, ""));
  EXPECT_EQ(Mgr.Round(), 2);
}

// A hundred commands a second, each with a point as F2 would give it: every
// command acts on the state it finds and the board always agrees with it.
TEST_F(RoundFlowTest, HammeredCommandsLoseNothingAndKeepTheBoardConsistent) {
  // Five commands in a row: pause, injury, pause, then injury twice, so the toggles land in every
  // state.
  void (TRoundFlow::*const Cycle[])() = {&TRoundFlow::TogglePause, &TRoundFlow::ToggleInjury,
                                         &TRoundFlow::TogglePause, &TRoundFlow::ToggleInjury,
                                         &TRoundFlow::ToggleInjury};
  int Pressed = 0;
  for (int I = 0; I < 800; ++I) {
    // Every 10 ms, with I % 5 walking through the cycle, for up to 800 commands.
    Time.After(10 * (I + 1), [this, &Pressed, Command = Cycle[I % 5]] {
      (Flow.get()->*Command)();
      // A point for red with each command, as F2 would give it.
      Mgr.SetRedScore(Mgr.RedScore() + 1);
      ++Pressed;
      const TBoardState& Board = View.Board;
      // Each caption must agree with the state line after every command.
      EXPECT_EQ(Board.PauseCaption == "Resume", Board.StateText == "Pause");
      EXPECT_EQ(Board.InjuryCaption == "Cancel", Board.StateText == "Injury");
      // The clock's state, which decides what is offered, agrees with the board.
      const TClockState Clock = Flow->ClockReading().State;
      EXPECT_EQ(Clock == csRunning, Board.StateText == "");
      EXPECT_EQ(Clock == csPaused, Board.StateText == "Pause");
      EXPECT_EQ(Clock == csInjury, Board.StateText == "Injury");
    });
  }
  PlayRound();
  EXPECT_GT(Pressed, 100);
  // Every press's point is counted, so red's score equals the number of presses.
  EXPECT_EQ(Mgr.RedScore(), Pressed);
  EXPECT_EQ(Mgr.Round(), 2);
  EXPECT_EQ(View.Board.PauseCaption, "Pause");
  EXPECT_EQ(View.Board.InjuryCaption, "Injury");
}
