/*
 * Turns judges' button presses into awarded points and lights each judge's red and blue
 * indicators. Presses come from every added TJudgeInput source. TakeSourcePresses files each press
 * in the press log and, for a press going down, in the seat's vote for that button, marked pending
 * and tied to its source. While the clock runs, CheckJudgeVotes awards a category once enough
 * seats hold fresh pending votes in it, then uses those votes up and tells their source through
 * Use. tmrHandSetTimer redraws the lights from the latest press starts and keeps its timer running
 * only while something is lit.
 */
#include "input/ElectronicScoring.h"

#include <QString>
#include <QTimer>
#include <algorithm>
#include <array>
#include <optional>

#include "input/Judges.h"
#include "input/JudgesAudit.h"
#include "model/BoardLight.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "model/Side.h"
#include "model/VoteButtons.h"
#include "platform/TimeSource.h"
#include "rules/RuleSet.h"

namespace {

// The colour of the lowest value pressed on Side within the light's time;
// none when the side had no press. The 4 and 5 show the 3's colour, as they
// sound its cue.
std::optional<TColor> PressedValueColor(const TVotePressStarts& Presses, TSide Side,
                                        TSteadyTime Now, const TSettings& Config) {
  // Buttons worth more than the rule set allows are skipped, so they neither light here nor score
  // in CheckJudgeVotes.
  const int32_t MaxPoints = RuleSetOf(Config).MaxVotePoints();
  for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
    const TVoteButtonDef& Def = VoteButtons[Vote];
    if (Def.Side != Side || Def.Points > MaxPoints) continue;
    const std::optional<TSteadyTime>& Start = Presses[Vote];
    // The first button in VoteButtons order on this side that was pressed within JudgeLightMs
    // decides the colour; 3 points and above fall to ThreePointColor.
    if (!Start || !BegunWithin(*Start, JudgeLightMs, Now)) continue;
    if (Def.Points == 1) return Config.OnePointColor;
    if (Def.Points == 2) return Config.TwoPointColor;
    return Config.ThreePointColor;
  }
  return std::nullopt;
}

int32_t ShowSideLight(TBoardLight* Light, std::optional<TColor> Color) {
  if (Light) Light->SetLightColor(Color.value_or(clUnlitLight));
  // Gives 1 when a colour was shown, so the two sides sum to the number of lit lights.
  return Color ? 1 : 0;
}

// Capped at MaxJudges so every seat index used in FVotes stays in range.
int32_t JudgesOnBoard(const TJudgeList& Judges) { return std::min(Judges.Count(), MaxJudges); }

void Award(TScoreKeeper& ScoreMgr, const TVoteButtonDef& Vote,
           const TElectronicScoring::TTechniqueEvent& OnTechnique) {
  // The event fires before the score changes, so a listener still sees the score as it was.
  if (OnTechnique) OnTechnique(Vote.Side, Vote.Points);
  if (Vote.Side == TSide::Red) {
    ScoreMgr.SetRedScore(ScoreMgr.RedScore() + Vote.Points);
  } else {
    ScoreMgr.SetBlueScore(ScoreMgr.BlueScore() + Vote.Points);
  }
}

}  // namespace

int32_t ShowJudgeLights(const TVotePressStarts& Presses, TBoardLight* RedLight,
                        TBoardLight* BlueLight, TSteadyTime Now, const TSettings& Config) {
  return ShowSideLight(RedLight, PressedValueColor(Presses, TSide::Red, Now, Config)) +
         ShowSideLight(BlueLight, PressedValueColor(Presses, TSide::Blue, Now, Config));
}

void KeepRefreshing(QTimer& Timer, bool AnyLit) {
  if (AnyLit && !Timer.isActive()) Timer.start();
  if (!AnyLit && Timer.isActive()) Timer.stop();
}

TElectronicScoring::TElectronicScoring(TJudgeList& Judges, TScoreKeeper& ScoreMgr,
                                       QTimer& HandSetTimer, const TSettings& Config,
                                       TClockRunning ClockRunning, TCuePlayer CuePlayer)
    : FJudges(Judges),
      FScoreMgr(ScoreMgr),
      tmrHandSet(HandSetTimer),
      FConfig(Config),
      FClockRunning(std::move(ClockRunning)),
      FCuePlayer(std::move(CuePlayer)) {
  // Every press log line goes to the judges' audit file through the settings.
  FPressLog.OnLine = [this](const TJudgeAuditLine& Line) { WriteJudgesAuditLine(FConfig, Line); };
}

void TElectronicScoring::AddSource(TJudgeInput& Source) { FSources.push_back(&Source); }

void TElectronicScoring::StartMatch() {
  FPressLog.StartMatch();
  for (TJudgeInput* Source : FSources) Source->StartOver();
}

void TElectronicScoring::TakePresses(TSteadyTime Now) {
  TakeSourcePresses(Now);
  FPressLog.AgeOut(Now, FConfig.Transiency);
}

void TElectronicScoring::TakeSourcePresses(TSteadyTime Now) {
  for (TJudgeInput* Source : FSources) {
    // Cleared for each source so that Note pairs every press with the source that gave it.
    FPresses.clear();
    Source->TakePresses(FPresses, Now, FConfig.Transiency);
    for (const TJudgePress& Press : FPresses) Note(Press, *Source);
  }
}

void TElectronicScoring::Note(const TJudgePress& Press, TJudgeInput& Source) {
  // Presses with a seat or button out of range are dropped before the log; these bounds make the
  // FVotes index below valid.
  if (Press.Seat < 0 || Press.Seat >= MaxJudges || Press.Button >= VoteButtons.size()) return;
  FPressLog.Note(Press);
  // A release is logged but leaves the vote alone; only a press going down makes a new pending
  // vote, replacing any earlier one of that seat and button.
  if (!Press.Down) return;
  TVote& Vote = FVotes[static_cast<size_t>(Press.Seat)][Press.Button];
  Vote = {Press.At, true, &Source};
}

void TElectronicScoring::Use(int32_t Seat, size_t Button) {
  TVote& Vote = FVotes[static_cast<size_t>(Seat)][Button];
  Vote.Pending = false;
  // The source hears that this seat's press is done with.
  Vote.Source->PressUsed(Seat, Button);
}

bool TElectronicScoring::VotePending(int32_t Seat, size_t Button) const {
  if (Seat < 0 || Seat >= MaxJudges || Button >= VoteButtons.size()) return false;
  return FVotes[static_cast<size_t>(Seat)][Button].Pending;
}

TVotePressStarts TElectronicScoring::PressStarts(int32_t Seat) const {
  TVotePressStarts Starts;
  // No bounds check here: callers pass seats below JudgesOnBoard.
  const TSeatVotes& Votes = FVotes[static_cast<size_t>(Seat)];
  for (size_t Button = 0; Button < VoteButtons.size(); ++Button) {
    Starts[Button] = Votes[Button].PressStart;
  }
  return Starts;
}

void TElectronicScoring::CheckJudgeVotes() {
  const TSteadyTime CheckTime = TSteadyClock::now();
  TakePresses(CheckTime);
  // The lights are redrawn before the clock test, so they follow presses even with the clock
  // stopped; the votes then stay pending.
  tmrHandSetTimer();
  if (!FClockRunning()) return;

  // Below 1 every category would score at every check, votes or not.
  const int32_t Needed = std::max(FConfig.NumButtons, 1);
  const int32_t MaxPoints = RuleSetOf(FConfig).MaxVotePoints();
  // Each vote button is a category of votes, checked in the order of VoteButtons.
  for (size_t Category = 0; Category < VoteButtons.size(); ++Category) {
    const TVoteButtonDef& Def = VoteButtons[Category];
    // Categories above the rule set's maximum are not checked, and their votes stay pending.
    if (Def.Points > MaxPoints) continue;
    // One vote per judge: each judge has one button per category.
    std::array<int32_t, MaxJudges> Seats{};
    int32_t Counted = 0;
    for (int32_t Seat = 0; Seat < MaxJudges; ++Seat) {
      const TVote& Vote = FVotes[static_cast<size_t>(Seat)][Category];
      // A pending vote always has a PressStart set by Note, so the dereference below holds.
      if (!Vote.Pending) continue;
      // An unplugged pad's presses never vote; a press too old to agree with
      // any later vote is dropped, so it costs no more checks.
      if (Vote.Source->SeatAnswers(Seat) &&
          BegunWithin(*Vote.PressStart, FConfig.Transiency, CheckTime)) {
        Seats[static_cast<size_t>(Counted++)] = Seat;
      } else {
        Use(Seat, Category);
      }
    }
    // Example with NumButtons 2: seats 0 and 2 pressed this category within Transiency and seat 1
    // long before. Seat 1 is used and dropped, Counted is 2, and the category scores once.
    if (Counted < Needed) continue;
    FPressLog.Scored({Seats.begin(), Seats.begin() + Counted}, Category, CheckTime);
    Award(FScoreMgr, Def, OnTechnique);
    FCuePlayer(QString::fromLatin1(Def.Cue));
    // Every counted vote is used up by this point, however many were needed.
    for (int32_t Vote = 0; Vote < Counted; ++Vote) Use(Seats[static_cast<size_t>(Vote)], Category);
  }
}

bool TElectronicScoring::PressReleased(TMyJoyStick&, TJoyButton&) {
  // Starts the light timer if it is idle, so the lights keep being redrawn after a release.
  if (!tmrHandSet.isActive()) tmrHandSet.start();
  return false;
}

void TElectronicScoring::tmrHandSetTimer() {
  const TSteadyTime RefreshTime = TSteadyClock::now();
  // The pads move on between checks: a press shows as soon as it is polled.
  TakeSourcePresses(RefreshTime);
  int32_t Lit = 0;
  const int32_t Judges = JudgesOnBoard(FJudges);
  for (int32_t Index = 0; Index < Judges; ++Index) {
    const TJudge& Judge = FJudges[Index];
    Lit += ShowJudgeLights(PressStarts(Index), Judge.RedIndicator, Judge.BlueIndicator, RefreshTime,
                           FConfig);
  }
  // Once no light is lit the timer stops, so an idle board costs no refreshes.
  KeepRefreshing(tmrHandSet, Lit > 0);
}
