/*
 * Reads the manager's scores and penalties into one value and compares the two sides by whole
 * totals, net scores, exact leads and the disqualification limit. The 0.1 added before trunc keeps
 * a sum such as 3.999… from dropping a whole point.
 */
#include "rules/MatchTotals.h"

#include <cmath>

#include "model/ScoreKeeper.h"

TMatchScores TMatchScores::Read(const TScoreKeeper& ScoreMgr) {
  TMatchScores Scores;
  Scores.Red = ScoreMgr.RedScore();
  Scores.Blue = ScoreMgr.BlueScore();
  Scores.RedPenalty = ScoreMgr.RedPenalty();
  Scores.BluePenalty = ScoreMgr.BluePenalty();
  return Scores;
}

double WholeTotal(const TMatchScores& Scores, bool Red) {
  // For red, a score of 3 with blue penalties of 1.5 gives trunc(4.6) = 4.
  return Red ? std::trunc(Scores.Red + Scores.BluePenalty + 0.1)
             : std::trunc(Scores.Blue + Scores.RedPenalty + 0.1);
}

double NetScore(const TMatchScores& Scores, bool Red) {
  // A red score of 5 with red penalties of 1.5 gives 5 − 1 = 4.
  return Red ? Scores.Red - std::trunc(Scores.RedPenalty + 0.1)
             : Scores.Blue - std::trunc(Scores.BluePenalty + 0.1);
}

bool HasExactLead(const TMatchScores& Scores, bool Red) {
  const double RedLead = Scores.Red + Scores.BluePenalty - Scores.Blue - Scores.RedPenalty;
  // A lead of 1 gives 1.1 > 1, which is true; a lead of 0.5 gives 0.6, which is false.
  return (Red ? RedLead : -RedLead) + 0.1 > 1.0;
}

bool IsDisqualified(double PenaltyTotal, double DisqualifyPenalty) {
  // nearbyint rounds halves to even in the default rounding mode.
  return std::nearbyint(PenaltyTotal * 10) >= std::nearbyint(DisqualifyPenalty * 10);
}

TWinner LeadingSide(const TMatchScores& Scores, bool ExactPoints) {
  if (ExactPoints) {
    if (HasExactLead(Scores, true)) return TWinner::Red;
    if (HasExactLead(Scores, false)) return TWinner::Blue;
    return TWinner::None;
  }
  const double Red = WholeTotal(Scores, true);
  const double Blue = WholeTotal(Scores, false);
  if (Blue < Red) return TWinner::Red;
  if (Red < Blue) return TWinner::Blue;
  return TWinner::None;
}

bool ScoresDiffer(const TMatchScores& Scores, bool ExactPoints) {
  return LeadingSide(Scores, ExactPoints) != TWinner::None;
}
