/*
 * Collects what the match tells its views, plus the texts, names, lights and flags the model does
 * not keep, and builds one TMatchState from them and the score keeper, round flow and settings.
 * Every view call and outside change goes through Changed, which arms a single-shot zero-delay
 * timer, so all the calls of one command or tick end in one Publish. Publish retries briefly while
 * a counting clock has not yet ticked in its new state. It then gives each subscriber the state
 * with the change bits against what that subscriber heard last, skipping any for which nothing
 * changed.
 */
#include "match/MatchStatePublisher.h"

#include <QCoreApplication>
#include <QDateTime>
#include <algorithm>
#include <cmath>

#include "clock/RoundFlow.h"
#include "clock/TimerThread.h"
#include "input/JudgeSlots.h"
#include "match/Match.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "model/ShownScore.h"
#include "model/StringFn.h"
#include "platform/TimeSource.h"
#include "rules/RuleSet.h"

namespace {

// A clock that has not ticked in its new state is asked again this often,
// up to its next tick at most 10 ms away.
constexpr int StaleRetryMs = 2;
// Twenty-five retries of 2 ms give up after about 50 ms, plus the timer's slack, and publish
// whatever the clock reads then.
constexpr int StaleTriesMax = 25;

// A value outside the listed cases gives Idle.
TClockPhase PhaseOf(TClockState State) {
  switch (State) {
    case csRunning:
      return TClockPhase::Running;
    case csBreak:
      return TClockPhase::Break;
    case csPaused:
      return TClockPhase::Paused;
    case csInjury:
      return TClockPhase::Injury;
    case csEnded:
      return TClockPhase::Ended;
    case csPointGap:
      return TClockPhase::PointGap;
    case csPointCeiling:
      return TClockPhase::PointCeiling;
  }
  return TClockPhase::Idle;
}

const QString& UpdateReadyText() {
  static const QString Text = QCoreApplication::translate("Board", "Update ready");
  return Text;
}

}  // namespace

// Runs while TMatch is still being built, so it reads only the settings, which TMatch declares
// before this member. The round flow and score keeper do not exist yet, so Current must not be
// called here.
TMatchStatePublisher::TMatchStatePublisher(TMatch& Match) : FMatch(Match) {
  const TSettings& Config = Match.Config();
  FRedName = Config.RedPlayer;
  FBlueName = Config.BluePlayer;
  FDivision = Config.Division;
  FStateColor = Config.RoundColor;
  for (auto& Judge : FLights) Judge = {clUnlitLight, clUnlitLight};
  FPending.setSingleShot(true);
  QObject::connect(&FPending, &QTimer::timeout, [this] { Publish(); });
}

TMatchStatePublisher::~TMatchStatePublisher() = default;

void TMatchStatePublisher::Subscribe(TMatchStateSubscriber& Subscriber) {
  const auto Same = [&Subscriber](const TEntry& Entry) { return Entry.Subscriber == &Subscriber; };
  // A subscriber already on the list is not added twice and hears nothing again.
  if (std::any_of(FSubscribers.begin(), FSubscribers.end(), Same)) return;
  // The state given now is stored as what it heard, so the next Publish sends it only what changed
  // since then; this first hearing has every change bit set.
  FSubscribers.push_back({&Subscriber, Current()});
  Subscriber.MatchStateChanged(FSubscribers.back().Heard, ~TStateChanges{0});
}

void TMatchStatePublisher::Unsubscribe(TMatchStateSubscriber& Subscriber) {
  std::erase_if(FSubscribers,
                [&Subscriber](const TEntry& Entry) { return Entry.Subscriber == &Subscriber; });
}

// Many changes of one command or tick become one state, taken when they are done.
void TMatchStatePublisher::Changed() {
  // With no subscriber there is nothing to send, since a later Subscribe builds the state fresh. A
  // pending zero-delay publish (FStaleTries zero) already covers this change. A pending stale
  // retry is replaced by an immediate publish, with the retry count reset.
  if (FSubscribers.empty() || (FPending.isActive() && FStaleTries == 0)) return;
  FStaleTries = 0;
  FPending.start(0);
}

void TMatchStatePublisher::Publish() {
  const TRoundFlow::TClockReading Reading = FMatch.RoundFlow().ClockReading();
  const int State = Reading.Exists ? static_cast<int>(Reading.State) : -1;
  if (State != FSeenState) {
    FSeenState = State;
    // -1 stands for no clock, so a clock appearing or going away is also a new state. FStateSince
    // marks when it was first seen, and ClockSettled wants a tick at or after it.
    FStateSince = Now();
  }
  if (!ClockSettled() && ++FStaleTries <= StaleTriesMax) {
    FPending.start(StaleRetryMs);
    return;
  }
  FStaleTries = 0;
  const TMatchState Now = Current();
  // A subscriber may unsubscribe itself or another while it hears.
  for (size_t Index = 0; Index < FSubscribers.size(); ++Index) {
    TEntry& Entry = FSubscribers[Index];
    const TStateChanges Changes = Now.ChangesFrom(Entry.Heard);
    // A counting clock's remaining time alone is no change in ChangesFrom, so subscribers hear a
    // running clock only when its shown whole-second text turns.
    if (Changes == 0) continue;
    // Heard is set before the call, because the call may remove this very entry from the vector.
    Entry.Heard = Now;
    Entry.Subscriber->MatchStateChanged(Now, Changes);
  }
}

bool TMatchStatePublisher::ClockSettled() const {
  const TRoundFlow::TClockReading Reading = FMatch.RoundFlow().ClockReading();
  const bool Counts = Reading.Exists && (Reading.State == csRunning || Reading.State == csBreak ||
                                         Reading.State == csInjury);
  // Only Running, Break and Injury need a tick; other states are settled at once. Example: a
  // resume seen at time t stays unsettled while the last tick still reports the paused state or
  // was taken before t.
  return !Counts || (Reading.TickState == Reading.State && Reading.TakenAt >= FStateSince);
}

TSideState TMatchStatePublisher::SideState(TSide Side) const {
  const TScoreKeeper& Mgr = FMatch.ScoreMgr();
  const TSettings& Config = FMatch.Config();
  const bool Red = Side == TSide::Red;
  TSideState Result;
  Result.Name = Red ? FRedName : FBlueName;
  Result.Score = Red ? Mgr.RedScore() : Mgr.BlueScore();
  Result.Penalties = Red ? Mgr.RedPenalty() : Mgr.BluePenalty();
  Result.ShownScore = QString::number(ShownScore(Mgr, Side));
  Result.ShownPenalties = ShownPenaltyCount(Mgr, Side);
  Result.HalfPenaltyShown = HalfPenaltyShown(Result.Penalties);
  const TColor PlayerColor = Red ? Config.RedPlayerColor : Config.BluePlayerColor;
  // The winner's score blinks between the player's colour and the names'.
  Result.Color = FWinnerShown == Side && FWinnerLit ? Config.NameColor : PlayerColor;
  Result.RoundsWon = FMatch.RoundFlow().BestOfThree().RoundsWon(Side);
  return Result;
}

QString TMatchStatePublisher::StateLine() const {
  QString Line = FRoundStateText;
  if (Line.isEmpty()) {
    const TSettings& Config = FMatch.Config();
    // Electronic judging counts only once the pads have been looked for, so a match started with
    // Later shows no missing pads before StartGamepads.
    const bool Electronic = Config.UseElectronicScoring && FMatch.GamepadsLookedFor();
    Line = MissingJudgesText(JudgePadStatuses(FMatch.Judges(), Config.NumButtons), Electronic,
                             Config.NumButtons);
  }
  if (Line.isEmpty() && FUpdateWaiting) Line = UpdateReadyText();
  // A file that cannot be written shows whatever the clock is doing.
  if (FWriteTrouble.isEmpty() || Line.isEmpty()) return Line.isEmpty() ? FWriteTrouble : Line;
  // Both present are joined by an en dash: "Paused" and "Journal: cannot write" give "Paused –
  // Journal: cannot write".
  return Line + QStringLiteral(" \u2013 ") + FWriteTrouble;
}

TMatchState TMatchStatePublisher::Current() const {
  const TScoreKeeper& Mgr = FMatch.ScoreMgr();
  const TRoundFlow& Flow = FMatch.RoundFlow();
  const TSettings& Config = FMatch.Config();
  TMatchState Result;
  Result.Division = FDivision;
  Result.Red = SideState(TSide::Red);
  Result.Blue = SideState(TSide::Blue);
  Result.Round = Mgr.Round();
  Result.Rounds = Flow.RoundCount();
  Result.SuddenDeath = Flow.SuddenDeathActive();
  Result.Winner = static_cast<uint8_t>(Mgr.Winner());

  const TRoundFlow::TClockReading Reading = Flow.ClockReading();
  TMatchClock& Clock = Result.Clock;
  Clock.State = Reading.Exists ? PhaseOf(Reading.State) : TClockPhase::Idle;
  Clock.Text = FormatSecondsMS(FClockSeconds);
  Clock.StateText = StateLine();
  // The state line has the clock's colour without the warning blink's dark phase.
  Clock.Color = FStateColor;
  Clock.WarningMs = Config.EndOfRoundWarning * 1000;
  // TakenAtUnixMs is wall time. TakenAtMs below is the time source's day value times MsPerDay, the
  // scale TMatchState::At measures against.
  Clock.TakenAtUnixMs = QDateTime::currentMSecsSinceEpoch();
  // A pause holds the round time it was entered with (the last tick may be
  // most of a second older); other held states hold what the board shows.
  if (Clock.Counts()) {
    // A counting clock reports its last tick's remaining time and that tick's time, so a reader
    // can project it forward with At; a negative remainder is clamped to 0.
    Clock.RemainingMs = std::max(0.0, Reading.Remaining * 1000);
    Clock.TakenAtMs = Reading.TakenAt * MsPerDay;
  } else if (Clock.State == TClockPhase::Paused) {
    Clock.RemainingMs = std::max(0.0, Flow.RoundLeft() * 1000);
    Clock.TakenAtMs = Now() * MsPerDay;
  } else {
    Clock.RemainingMs = FClockSeconds * 1000;
    Clock.TakenAtMs = Now() * MsPerDay;
  }

  const TJudgeList& Judges = FMatch.Judges();
  for (int32_t Index = 0; Index < static_cast<int32_t>(Result.Judges.size()); ++Index) {
    TJudgeSeatState& Judge = Result.Judges[static_cast<size_t>(Index)];
    // All four seats get an entry even past the judge list's count; a seat is connected only if
    // the list reaches it and its judge has a pad.
    Judge.Connected = Index < Judges.Count() && Judges[Index].JoyStick != nullptr;
    Judge.RedLight = FLights[static_cast<size_t>(Index)][0];
    Judge.BlueLight = FLights[static_cast<size_t>(Index)][1];
  }
  Result.Background = Config.BGColor;
  Result.NameColor = Config.NameColor;
  const TRuleSet& Rules = Flow.Rules();
  Result.Rules = Rules.Name();
  Result.HalfPenalties = Rules.HalfPenalties();
  Result.UpdateRunning = FUpdateRunning;
  Result.UpdateWaiting = FUpdateWaiting;
  Result.WriteTrouble = FWriteTrouble;
  return Result;
}

void TMatchStatePublisher::SetUpdateState(bool Running, bool Waiting) {
  FUpdateRunning = Running;
  FUpdateWaiting = Waiting;
  Changed();
}

// ---- What the match tells its views ----

void TMatchStatePublisher::SetClockTime(double Seconds) {
  // nearbyint uses the current rounding mode, halves to even by default (2.5 gives 2). Adding 0.0
  // turns the negative zero from, say, -0.4 into plain 0.
  FClockSeconds = std::nearbyint(Seconds) + 0.0;
  Changed();
}

// The colour itself is not kept: the published clock colour is the state colour.
void TMatchStatePublisher::SetClockColor(TColor) { Changed(); }

void TMatchStatePublisher::SetStateText(const QString& Text) {
  FRoundStateText = Text;
  Changed();
}

void TMatchStatePublisher::SetStateColor(TColor Color) {
  FStateColor = Color;
  Changed();
}

// Every start, change of the clock's state and end of a run passes here.
void TMatchStatePublisher::ShowClockExists(bool) { Changed(); }

// While Lit is true, SideState gives this winner's score the names' colour.
void TMatchStatePublisher::ShowWinner(TSide Winner, bool Lit) {
  FWinnerShown = Winner;
  FWinnerLit = Lit;
  Changed();
}

void TMatchStatePublisher::HideWinner() {
  FWinnerShown.reset();
  Changed();
}

// These keep nothing: Current reads rounds, round, scores and penalties from the model itself.
void TMatchStatePublisher::ShowRoundsWon(int32_t, int32_t) { Changed(); }
void TMatchStatePublisher::ShowRound(int32_t, bool) { Changed(); }
void TMatchStatePublisher::ShowScore(TSide, const TScoreKeeper&) { Changed(); }
void TMatchStatePublisher::ShowPenalty(TSide, const TScoreKeeper&) { Changed(); }
void TMatchStatePublisher::ShowAllScores(const TScoreKeeper&) { Changed(); }

void TMatchStatePublisher::ShowJudgeLight(TSide Side, int32_t Judge, TColor Color) {
  if (Judge < 0 || Judge >= static_cast<int32_t>(FLights.size())) return;
  FLights[static_cast<size_t>(Judge)][Side == TSide::Red ? 0 : 1] = Color;
  Changed();
}

void TMatchStatePublisher::ShowPlayers(const QString& RedName, const QString& BlueName,
                                       const QString& Division) {
  FRedName = RedName;
  FBlueName = BlueName;
  FDivision = Division;
  Changed();
}

void TMatchStatePublisher::ShowJudgePads() { Changed(); }

void TMatchStatePublisher::ShowWriteTrouble(const QString& Notice) {
  FWriteTrouble = Notice;
  Changed();
}
