/*
 * The classic rules keep one running score over every round and decide through the host alone,
 * with no state of their own. After each score change the gap, ceiling and first-to-score checks
 * run in that order, and a penalty change runs the disqualification check before them. When a
 * clock run ends, a plain stop only re-lights the clock, while time up or any stop in sudden death
 * moves the match on. Moving on means the next round, the winner by totals, or one sudden-death
 * round when the totals are level after the last round.
 */
#include "rules/ClassicRules.h"

#include <cmath>
#include <limits>

#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "model/VoteButtons.h"
#include "rules/MatchTotals.h"
#include "rules/RulesHost.h"

// RuleSetOf matches this text, trimmed and ignoring case, against the Rules setting, so changing
// it changes which saved settings pick these rules.
QString TClassicRules::Name() const { return QStringLiteral("Classic"); }

int32_t TClassicRules::RoundCount(const TSettings& Config) const { return Config.Rounds; }

bool TClassicRules::SuddenDeath(const TSettings& Config) const { return Config.UseSuddenDeath; }

bool TClassicRules::PenaltyIncrement(const TSettings& Config) const {
  return Config.UsePenaltyIncrement;
}

bool TClassicRules::ShowPenaltyTotal(const TSettings& Config) const {
  return Config.ShowTotalPenalty;
}

int32_t TClassicRules::MaxVotePoints() const { return ClassicMaxVotePoints; }

// Nothing is kept per technique: the running score in the manager is the only record.
void TClassicRules::CountTechnique(TBestOfThree&, TSide, int32_t) const {}

// A point comes back one at a time; at 0 the score is still written, so the
// views redraw and the rules run again.
std::optional<int32_t> TClassicRules::TakeBackTechnique(TBestOfThree&, TSide, int32_t Score) const {
  // Score 3 gives 1 and Score 0 gives 0, never none, so a take-back is never reported as having
  // nothing to undo.
  return Score > 0 ? 1 : 0;
}

void TClassicRules::NewGame(TRulesHost&) const {}

bool TClassicRules::StartRound(TRulesHost& Host) const {
  // Applied on every start, so the manager follows the increment and total flags of the settings
  // in force at that start; a classic start is never refused.
  ApplyPenaltyCounting(Host);
  return true;
}

void TClassicRules::ScoreChanged(TRulesHost& Host) const {
  // Gap and ceiling each return once a winner is set, so the first to fire names it;
  // first-to-score only stops the clock.
  CheckPointGap(Host);
  CheckPointCeiling(Host);
  CheckFirstToScore(Host);
}

// Disqualification always writes the winner, so the gap and ceiling rules
// after it decide again.
void TClassicRules::PenaltyChanged(TRulesHost& Host) const {
  // When neither side is over the limit, the winner is reset to None, so a winner set earlier by
  // the gap or ceiling is cleared and then decided again from the current scores.
  CheckDisqualification(Host);
  ScoreChanged(Host);
}

void TClassicRules::BreakStarted(TRulesHost&) const {}

void TClassicRules::RunEnded(TRulesHost& Host, bool TimeUp) const {
  // In sudden death a stop, such as the one CheckFirstToScore makes, falls through and decides the
  // match instead of keeping the round.
  if (!TimeUp && !Host.SuddenDeathActive()) {
    // A stop keeps the round and the time shown; the next start counts it again.
    Host.RelightClock();
    // This check only writes a winner on disqualification; it never clears one and never stops the
    // clock, which has already stopped.
    CheckDisqualificationAtStop(Host);
    return;
  }
  Host.ShowClockInRoundColor();
  Host.ClearRoundTime();
  MoveMatchOn(Host);
}

void TClassicRules::ResumeRounds(TRulesHost& Host, const std::vector<TBestOfThree::TRoundRecord>&,
                                 bool) const {
  ApplyPenaltyCounting(Host);
}

// Blue's penalties are checked first, so if both sides reach the limit, red is named the winner.
void TClassicRules::CheckDisqualification(TRulesHost& Host) {
  TScoreKeeper& ScoreMgr = Host.ScoreMgr();
  const double Limit = Host.Config().DisqualifyPenalty;
  if (IsDisqualified(ScoreMgr.BluePenalty(), Limit)) {
    Host.StopClock();
    ScoreMgr.SetWinner(TWinner::Red);
  } else if (IsDisqualified(ScoreMgr.RedPenalty(), Limit)) {
    Host.StopClock();
    ScoreMgr.SetWinner(TWinner::Blue);
  } else {
    ScoreMgr.SetWinner(TWinner::None);
  }
  Host.UpdateCommands();
}

void TClassicRules::CheckPointGap(TRulesHost& Host) {
  const TSettings& Config = Host.Config();
  // Skipped once a winner exists, so a disqualification already written is not overwritten by the
  // gap.
  if (!Config.UsePointGap || Host.ScoreMgr().Winner() != TWinner::None) return;
  const TMatchScores Scores = TMatchScores::Read(Host.ScoreMgr());
  // Net scores take off each side's own whole penalties. For example, red 8 with 1.5 penalties
  // nets 7, blue 2 nets 2, and a gap of 5 with PointGap 5 gives the match to red.
  const double Gap = NetScore(Scores, true) - NetScore(Scores, false);
  if (std::abs(Gap) < Config.PointGap) return;
  DecideByLimit(Host, TLimit::PointGap, Gap >= 0 ? TWinner::Red : TWinner::Blue);
}

void TClassicRules::CheckPointCeiling(TRulesHost& Host) {
  const TSettings& Config = Host.Config();
  if (!Config.UsePointCeiling || Host.ScoreMgr().Winner() != TWinner::None) return;
  const TMatchScores Scores = TMatchScores::Read(Host.ScoreMgr());
  const double Red = NetScore(Scores, true);
  const double Blue = NetScore(Scores, false);
  // Both a strict lead and reaching the ceiling are needed; two sides level at or above the
  // ceiling decide nothing.
  if (Blue < Red && Red >= Config.PointCeiling)
    DecideByLimit(Host, TLimit::PointCeiling, TWinner::Red);
  else if (Red < Blue && Blue >= Config.PointCeiling)
    DecideByLimit(Host, TLimit::PointCeiling, TWinner::Blue);
}

// The limit is shown before the stop is asked for, so a running clock can show it as its state
// before it stops.
void TClassicRules::DecideByLimit(TRulesHost& Host, TLimit Limit, TWinner Winner) {
  Host.ShowLimitReached(Limit);
  Host.StopClock();
  Host.ScoreMgr().SetWinner(Winner);
  Host.UpdateCommands();
}

// Stops the sudden-death round at the first lead; the end of the run then
// names the winner.
void TClassicRules::CheckFirstToScore(TRulesHost& Host) {
  const TSettings& Config = Host.Config();
  if (!Config.UseSuddenDeath || !Config.FirstToScore || !Host.SuddenDeathActive()) return;
  // Exact points count half penalties but need a whole-point lead, so a 0.5 lead does not stop the
  // round.
  if (!ScoresDiffer(TMatchScores::Read(Host.ScoreMgr()), true)) return;
  Host.StopClock();
  Host.UpdateCommands();
}

void TClassicRules::CheckDisqualificationAtStop(TRulesHost& Host) {
  TScoreKeeper& ScoreMgr = Host.ScoreMgr();
  const double Limit = Host.Config().DisqualifyPenalty;
  if (IsDisqualified(ScoreMgr.BluePenalty(), Limit)) {
    ScoreMgr.SetWinner(TWinner::Red);
  } else if (IsDisqualified(ScoreMgr.RedPenalty(), Limit)) {
    ScoreMgr.SetWinner(TWinner::Blue);
  }
}

// The next round, the winner decision or the sudden-death round.
void TClassicRules::MoveMatchOn(TRulesHost& Host) {
  const TSettings& Config = Host.Config();
  TScoreKeeper& ScoreMgr = Host.ScoreMgr();
  // A winner set before the last round ends the match early; with no winner, the next round opens.
  if (ScoreMgr.Round() < Config.Rounds && ScoreMgr.Winner() == TWinner::None) {
    Host.NextRound();
    return;
  }
  // With AutoCalcWinner off, no winner is computed and no sudden-death round opens here.
  if (!Config.AutoCalcWinner) return;
  if (ScoreMgr.Winner() == TWinner::None) DecideWinner(Host);
  // After the sudden-death round, Round is Rounds + 1, so a tie there opens no further round and
  // leaves the winner None.
  if (ScoreMgr.Winner() == TWinner::None && Config.UseSuddenDeath &&
      ScoreMgr.Round() == Config.Rounds) {
    OpenSuddenDeathRound(Host);
  }
}

void TClassicRules::DecideWinner(TRulesHost& Host) {
  // Whole totals drop half penalties that do not make a point; exact points are used only in an
  // active sudden-death round.
  const bool ExactPoints = Host.Config().UseSuddenDeath && Host.SuddenDeathActive();
  Host.ScoreMgr().SetWinner(LeadingSide(TMatchScores::Read(Host.ScoreMgr()), ExactPoints));
}

void TClassicRules::OpenSuddenDeathRound(TRulesHost& Host) {
  // A round count at the top of the range has no round after it.
  if (Host.ScoreMgr().Round() == std::numeric_limits<int32_t>::max()) return;
  Host.NextRound();
  Host.EnterSuddenDeath();
  // Reset after entering sudden death, so the new round starts from 0 to 0 when the setting asks
  // for it.
  if (Host.Config().ResetScoreForSuddenDeath) Host.ScoreMgr().ResetScores();
}
