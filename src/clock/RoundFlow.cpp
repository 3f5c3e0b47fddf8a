/*
 * Keeps at most one clock thread and turns its hand-offs into board changes. StartRound and the
 * three Resume methods build the clock through CreateClock, which wires its tick, state, error and
 * end callbacks back here. ClockTick and ClockStateChanged keep FRoundLeft and the last tick's
 * state, time left and moment, then redraw the board. RoundEnded writes the round's record lines,
 * lets the rule set act, drops the clock and reports the end. UpdateCommands follows each of
 * these, so the board's commands and captions match the clock's state; rule-specific steps go
 * through Rules().
 */
#include "clock/RoundFlow.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "clock/BoardView.h"
#include "clock/TimerThread.h"
#include "input/ElectronicScoring.h"
#include "model/DorvaneError.h"
#include "model/Labels.h"
#include "model/NumberText.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "model/ShownScore.h"
#include "model/StringFn.h"
#include "platform/TimeSource.h"
#include "record/MatchRecords.h"
#include "rules/RuleSet.h"

namespace {

// The Pause button's caption while the clock is held, used by TogglePause, ToggleInjury and
// UpdateCommands.
QString ResumeCaption() { return QCoreApplication::translate("Clock", "Resume"); }

}  // namespace

TRoundFlow::TRoundFlow(TBoardView& View, TScoreKeeper& ScoreMgr, TSysJoySticks& JoySticks,
                       const TSettings& Config, const TMatchRecords& Records)
    : FView(View),
      FScoreMgr(ScoreMgr),
      FJoySticks(JoySticks),
      FConfig(Config),
      FRecords(Records),
      tmrWinner(new QTimer) {
  // Nothing here starts the timer; once started, its timeout runs tmrWinnerTimer every 400 ms.
  tmrWinner->setInterval(400);
  QObject::connect(tmrWinner.get(), &QTimer::timeout, [this] { tmrWinnerTimer(); });
}

TRoundFlow::~TRoundFlow() {
  tmrWinner->stop();
  if (!FTimerThread) return;
  // The board and the manager go away right after us: hand-offs still to come
  // must reach none of our handlers while the clock winds down. The clock's
  // destructor then waits for its thread, running those hand-offs meanwhile,
  // so the thread cannot stay blocked on us.
  TTimerThread& Clock = *FTimerThread;
  Clock.OnTick = nullptr;
  Clock.OnStateChange = nullptr;
  Clock.VoteCheck = nullptr;
  Clock.OnDeviceNews = nullptr;
  Clock.OnError = nullptr;
  Clock.OnTerminate = nullptr;
  Clock.Terminate();
  FTimerThread.reset();
}

// True from CreateClock until RoundEnded resets the pointer, so paused, injury and break time
// count as a clock too.
bool TRoundFlow::ClockExists() const { return FTimerThread != nullptr; }

bool TRoundFlow::ClockPollsPads(TClockState State) const {
  // Pads are polled only while the clock counts or is paused, never in injury, break or a decided
  // state.
  return FTimerThread && FTimerThread->PollsPads() && (State == csRunning || State == csPaused);
}

bool TRoundFlow::ClockRunning() const { return FTimerThread && FTimerThread->State() == csRunning; }

TRoundFlow::TClockReading TRoundFlow::ClockReading() const {
  // With no clock the state reads csEnded, while the tick fields keep the last run's values.
  TClockReading Result{FTimerThread != nullptr, csEnded, FTickState, FTickRemaining, FTickAt};
  if (FTimerThread) Result.State = FTimerThread->State();
  return Result;
}

void TRoundFlow::StopClock() {
  if (FTimerThread) FTimerThread->Terminate();
}

void TRoundFlow::StartRound() {
  // A second start while a clock exists is ignored.
  if (FTimerThread) return;
  // The rule set may refuse the start; then neither colours nor records change.
  if (!Rules().StartRound(*this)) return;
  FScoreMgr.SetRoundColor(FConfig.RoundColor);
  FScoreMgr.SetBreakColor(FConfig.BreakColor);
  FScoreMgr.SetInjuryColor(FConfig.InjuryColor);
  FScoreMgr.SetAutoRestart(FConfig.AutoRestartAfterInjury);
  FScoreMgr.SetWinner(TWinner::None);
  FRecords.WriteScoreRecord(
      QStringLiteral("ROUND %1 OF %2").arg(FScoreMgr.Round()).arg(RoundCount()));
  // FStartLeft, set by CorrectClock with no clock, is used once and cleared: with RoundTime 120
  // and FStartLeft 90 the run starts with 30 s used; with no correction, with 0 used.
  CreateClock(FConfig.RoundTime -
              std::exchange(FStartLeft, std::nullopt).value_or(FConfig.RoundTime));
  FTimerThread->Start();
  UpdateCommands();
}

void TRoundFlow::CreateClock(double UsedRoundTime, bool StartPaused) {
  TClockRun Run = TClockRun::Of(FConfig, FScoreMgr.Round(), FSuddenDeathActive);
  Run.UsedRoundTime = UsedRoundTime;
  Run.StartPaused = StartPaused;
  Run.AliveMark = AliveMark;
  if (FResumedSegmentLeft) {
    Run.ResumedIn = FResumedIn;
    Run.ResumedLeft = *FResumedSegmentLeft;
  }
  Run.Rounds = RoundCount();
  Run.UseSuddenDeath = Rules().SuddenDeath(FConfig);
  // With RoundTime 120 and 30 s used, FRoundLeft is 90.
  FRoundLeft = Run.RoundTime - UsedRoundTime;
  FTimerThread = std::make_unique<TTimerThread>(FScoreMgr, Run);
  // Until its first tick the new clock stands where this run starts.
  FTickState = Run.ResumedIn;
  // A run resumed into injury or a break starts its display from the segment's time, any other
  // from the round's.
  FTickRemaining = FResumedSegmentLeft.value_or(FRoundLeft);
  FTickAt = Now();
  TTimerThread& Clock = *FTimerThread;
  Clock.FJoySticks = &FJoySticks;
  Clock.ShownRemaining = FShownRemaining;
  Clock.OnTick = [this](TTimerThread& Sender, TClockState State, double Remaining, double Shown) {
    ClockTick(Sender, State, Remaining, Shown);
  };
  Clock.OnStateChange = [this](TTimerThread& Sender, TClockState State) {
    ClockStateChanged(Sender, State);
  };
  Clock.OnDeviceNews = [this] {
    if (OnPadNews) OnPadNews();
  };
  // The clock shares this flow's scoring check rather than getting its own.
  Clock.VoteCheck = FScoring;
  Clock.OnError = [this](TTimerThread&, const QString& Message) { FView.ShowError(Message); };
  Clock.OnTerminate = [this](TTimerThread& Sender) { RoundEnded(Sender); };
}

void TRoundFlow::StopRound() {
  StopClock();
  UpdateCommands();
}

void TRoundFlow::TogglePause() {
  if (FTimerThread) {
    switch (FTimerThread->State()) {
      case csRunning:
        // ChangeState fails if the clock has moved on meanwhile; then the captions stay as they
        // are.
        if (!FTimerThread->ChangeState(csRunning, csPaused)) break;
        // A warning blink must not stay dark while the time is held.
        FView.SetClockColor(FScoreMgr.RoundColor());
        FView.SetPauseButtonCaption(ResumeCaption());
        break;
      case csPaused:
        if (!FTimerThread->ChangeState(csPaused, csRunning)) break;
        FView.SetPauseButtonCaption(PauseText());
        break;
      default:
        break;
    }
  }
  UpdateCommands();
}

void TRoundFlow::ToggleInjury() {
  if (FTimerThread) {
    switch (FTimerThread->State()) {
      case csRunning:
        if (!FTimerThread->ChangeState(csRunning, csInjury)) break;
        FView.SetInjuryButtonCaption(InjuryCancelCaption());
        break;
      case csInjury: {
        // Ending an injury restarts the round or holds it paused, as the AutoRestart setting says,
        // and the Pause caption follows.
        const bool Restart = FScoreMgr.AutoRestart();
        if (!FTimerThread->ChangeState(csInjury, Restart ? csRunning : csPaused)) break;
        FView.SetInjuryButtonCaption(InjuryText());
        FView.SetPauseButtonCaption(Restart ? PauseText() : ResumeCaption());
        break;
      }
      default:
        break;
    }
  }
  UpdateCommands();
}

bool TRoundFlow::CorrectClock(double Seconds) {
  // Corrections are allowed only while paused or with no clock; running, injury and break return
  // false.
  const bool Paused = FTimerThread && FTimerThread->State() == csPaused;
  if (FTimerThread && !Paused) return false;
  const double Before = Paused ? FRoundLeft : FStartLeft.value_or(FConfig.RoundTime);
  // With no clock, RoundTime 120 and nothing stored, Seconds -15 gives 105, kept in FStartLeft;
  // Seconds +10 clamps to 120, equals Before and returns false.
  const double After = std::clamp(Before + Seconds, 0.0, FConfig.RoundTime);
  if (After == Before) return false;
  if (Paused) {
    // If the clock refuses, nothing here is changed.
    if (!FTimerThread->CorrectPausedRound(After - Before, After)) return false;
    FRoundLeft = After;
    FTickRemaining = After;
    FTickAt = Now();
  } else {
    FStartLeft = After;
  }
  FView.SetClockTime(After);
  FShownRemaining = After;
  // Only a paused clock is reported; with no clock the correction waits in FStartLeft for
  // StartRound.
  if (Paused) ReportClockChange(csPaused);
  return true;
}

void TRoundFlow::SetRound(const QString& Text) {
  const std::optional<int32_t> Round = ParseIntegerText(Text);
  // Text that is not an integer throws before the round changes.
  if (!Round)
    throw TDorvaneError(
        QCoreApplication::translate("Clock", "'%1' is not a valid integer value").arg(Text));
  FScoreMgr.SetRound(*Round);
  // A round past RoundCount starts sudden death only where the rules use it: with 3 rounds, round
  // 4 does.
  FSuddenDeathActive = FScoreMgr.Round() > RoundCount() && Rules().SuddenDeath(FConfig);
  if (FSuddenDeathActive && FConfig.ResetScoreForSuddenDeath) FScoreMgr.ResetScores();
}

QString TRoundFlow::PlayerName(TSide Side) const {
  const bool Red = Side == TSide::Red;
  // Names given by SetPlayerNames override the settings' names until ResetForNewGame.
  if (FPlayerNames) return Red ? FPlayerNames->first : FPlayerNames->second;
  return Red ? FConfig.RedPlayer : FConfig.BluePlayer;
}

void TRoundFlow::SetPlayerNames(const QString& RedName, const QString& BlueName) {
  FPlayerNames.emplace(RedName, BlueName);
}

void TRoundFlow::ResetForNewGame() {
  FPlayerNames.reset();
  FStartLeft.reset();
  FSuddenDeathActive = false;
  // Zero here means the next shown time other than zero is always written by ShowRemaining.
  FShownRemaining = 0;
  Rules().NewGame(*this);
}

void TRoundFlow::ResumePausedRound(double RoundLeft, bool SuddenDeathRound) {
  ResumeRun(RoundLeft, csPaused, 0, SuddenDeathRound);
}

void TRoundFlow::ResumeInjury(double RoundLeft, double InjuryLeft, bool SuddenDeathRound) {
  ResumeRun(RoundLeft, csInjury, InjuryLeft, SuddenDeathRound);
}

void TRoundFlow::ResumeBreak(double BreakLeft, bool SuddenDeathRound) {
  ResumeRun(0, csBreak, BreakLeft, SuddenDeathRound);
}

void TRoundFlow::ResumeRun(double RoundLeft, TClockState State, double SegmentLeft,
                           bool SuddenDeathRound) {
  // Ignored while a clock exists, so a resume cannot replace a running one.
  if (FTimerThread) return;
  FSuddenDeathActive = SuddenDeathRound;
  FScoreMgr.SetAutoRestart(FConfig.AutoRestartAfterInjury);
  // A paused resume counts in the round itself and keeps no segment time.
  if (State != csPaused) {
    FResumedIn = State;
    FResumedSegmentLeft = SegmentLeft;
  }
  // Used time is clamped into the round: RoundTime 120 and RoundLeft 45 give 75 used; RoundLeft
  // above 120 gives 0.
  CreateClock(std::clamp(FConfig.RoundTime - RoundLeft, 0.0, FConfig.RoundTime), State == csPaused);
  // The clock shows what counts: the round's time, or the segment's.
  FShownRemaining = State == csPaused ? FRoundLeft : SegmentLeft;
  FView.SetClockTime(FShownRemaining);
  FTimerThread->ShownRemaining = FShownRemaining;
  FTimerThread->Start();
  UpdateCommands();
}

// Only the time and state are restored; no clock is created until the next start.
void TRoundFlow::ResumeStopped(double RoundLeft, bool SuddenDeathRound) {
  FSuddenDeathActive = SuddenDeathRound;
  FRoundLeft = RoundLeft;
  FView.SetClockTime(RoundLeft);
  UpdateCommands();
}

void TRoundFlow::UpdateCommands() {
  const bool HasClock = FTimerThread != nullptr;
  // No clock reads as csEnded, so the injury caption returns to its default.
  const TClockState State = HasClock ? FTimerThread->State() : csEnded;
  FView.ShowClockExists(HasClock);
  FView.SetInjuryButtonCaption(HasClock && State == csInjury ? InjuryCancelCaption()
                                                             : InjuryText());
  // In injury, break or a decided state the Pause caption is left as it stands.
  if (HasClock && State == csRunning) FView.SetPauseButtonCaption(PauseText());
  if (HasClock && State == csPaused) FView.SetPauseButtonCaption(ResumeCaption());
}

void TRoundFlow::ClockTick(TTimerThread&, TClockState State, double Remaining, double Shown) {
  // Only counting ticks move the round's time; injury and break ticks carry their segment's time.
  if (State == csRunning) FRoundLeft = Remaining;
  FTickState = State;
  FTickRemaining = Remaining;
  FTickAt = Now();
  ShowClockColors(State, Remaining);
  ShowRemaining(Shown);
}

void TRoundFlow::ShowClockColors(TClockState State, double Remaining) {
  TColor Color;
  switch (State) {
    case csRunning:
    case csPaused:
    case csEnded:
      Color = FScoreMgr.RoundColor();
      break;
    case csBreak:
      Color = FScoreMgr.BreakColor();
      break;
    case csInjury:
      Color = FScoreMgr.InjuryColor();
      break;
    default:  // a decided run keeps the colours it had
      return;
  }
  FView.SetStateColor(Color);
  // During the end-of-round warning the clock blinks by switching between colour 0 and the state's
  // colour.
  FClockDark = State == csRunning && WarningBlinkDark(FTimerThread->EndOfRoundWarning(), Remaining);
  FView.SetClockColor(FClockDark ? 0 : Color);
}

// The clock keeps the rewrite rule (ClockTextDue) and sends no tick that
// would change nothing on screen.
void TRoundFlow::ShowRemaining(double Shown) {
  if (Shown == FShownRemaining) return;
  FView.SetClockTime(Shown);
  FShownRemaining = Shown;
}

void TRoundFlow::ClockStateChanged(TTimerThread&, TClockState State) {
  // The time held from here on: what the journal keeps and a correction
  // while paused starts from, not the last tick's.
  FRoundLeft = HeldRoundLeft(State);
  // An injury or break gets the resumed segment's time once, else the full injury or coach time.
  if (State == csInjury || State == csBreak) {
    FSegmentLeft = std::exchange(FResumedSegmentLeft, std::nullopt)
                       .value_or(State == csInjury ? FConfig.InjuryTime : FConfig.CoachTime);
  }
  switch (State) {
    case csRunning:
    case csEnded:
      FView.SetStateText(QString());
      break;
    case csBreak:
      FView.SetStateText(QCoreApplication::translate("Clock", "Between rounds"));
      FView.SetStateColor(FScoreMgr.BreakColor());
      Rules().BreakStarted(*this);
      break;
    case csPaused:
      FView.SetStateText(PauseText());
      FView.SetStateColor(FScoreMgr.RoundColor());
      break;
    case csInjury:
      FView.SetStateText(InjuryText());
      FView.SetStateColor(FScoreMgr.InjuryColor());
      break;
    case csPointGap:
      FView.SetStateText(QCoreApplication::translate("Clock", "Point gap"));
      FView.SetStateColor(FScoreMgr.RoundColor());
      break;
    case csPointCeiling:
      FView.SetStateText(QCoreApplication::translate("Clock", "Point ceiling"));
      FView.SetStateColor(FScoreMgr.RoundColor());
      break;
  }
  UpdateCommands();
  // The run's end is reported once its record lines are written
  // (RoundEnded): the journal's write waits for the disk.
  if (State != csEnded) ReportClockChange(State);
}

// Ticks reach the main thread only when the shown text changes: a round
// that counted until this pause stands where the last tick left it, less the
// time since.
double TRoundFlow::HeldRoundLeft(TClockState State) const {
  if (FTimerThread && FTickState == csRunning && (State == csPaused || State == csInjury)) {
    // Now() counts in days, so the gap is turned into seconds: 50 s at the last tick and 0.3 s
    // since give 49.7.
    return FTickRemaining - (Now() - FTickAt) * MsPerDay / 1000;
  }
  return FRoundLeft;
}

void TRoundFlow::ReportClockChange(TClockState State) {
  // A round that ran past zero is reported as zero.
  if (OnClockChange) OnClockChange(State, std::max(FRoundLeft, 0.0));
}

void TRoundFlow::RoundEnded(TTimerThread& Sender) {
  // Records are written before the rule set acts on the end, and a zero return value from the
  // clock passes true to RunEnded.
  WriteRoundEndRecords();
  Rules().RunEnded(*this, Sender.ReturnValue() == 0);
  FView.SetPauseButtonCaption(PauseText());
  FView.SetInjuryButtonCaption(InjuryText());
  FClockDark = false;
  FTimerThread.reset();  // Sender is gone from here on
  UpdateCommands();
  // The end is reported last, after records, captions and commands are settled.
  ReportClockChange(csEnded);
}

void TRoundFlow::WriteRoundEndRecords() {
  if (!FConfig.SaveScores) return;
  const QString Round = QString::number(FScoreMgr.Round());
  FRecords.WriteScoreRecord(QStringLiteral("END OF ROUND ") + Round);
  // A round scored on its own has the board's scores, the opponent's
  // gam-jeom points in them: those decided the round.
  const bool AsShown = Rules().ScoresEachRound();
  const auto Score = [this, AsShown](TSide Side) {
    if (AsShown) return QString::number(ShownScore(FScoreMgr, Side));
    return QString::number(Side == TSide::Red ? FScoreMgr.RedScore() : FScoreMgr.BlueScore());
  };
  // Record fields: wall time, round, then each side's name, score and penalty total to one
  // decimal, red first.
  const QStringList Fields{FormatRecordTime(TimeSource().WallNow()),
                           Round,
                           PlayerName(TSide::Red),
                           Score(TSide::Red),
                           FormatOneDecimal(FScoreMgr.RedPenalty()),
                           PlayerName(TSide::Blue),
                           Score(TSide::Blue),
                           FormatOneDecimal(FScoreMgr.BluePenalty())};
  FRecords.WriteScoreRecord(Fields.join(QLatin1Char(',')));
}

// The Injury button's caption while an injury runs.
QString InjuryCancelCaption() { return QCoreApplication::translate("Clock", "Cancel"); }
