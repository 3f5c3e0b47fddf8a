/*
 * Turns the score keeper's values into the figures the board shows. Each getter locks on its own,
 * so one call reads a side's score and the opposing penalty separately.
 */
#include "model/ShownScore.h"

#include <cmath>

#include "model/ScoreKeeper.h"

int64_t ShownScore(int32_t Score, double OpponentPenalty, bool PenaltyIncrement) {
  if (!PenaltyIncrement) return Score;
  // trunc drops the half: a score of 3 against 2.5 opposing penalties shows 5.
  return Score + static_cast<int64_t>(std::trunc(OpponentPenalty));
}

int64_t ShownScore(const TScoreKeeper& ScoreMgr, TSide Side) {
  const bool Red = Side == TSide::Red;
  return ShownScore(Red ? ScoreMgr.RedScore() : ScoreMgr.BlueScore(),
                    Red ? ScoreMgr.BluePenalty() : ScoreMgr.RedPenalty(),
                    ScoreMgr.PenaltyIncrement());
}

QString ShownPenaltyCount(const TScoreKeeper& ScoreMgr, TSide Side) {
  const double Total = Side == TSide::Red ? ScoreMgr.RedPenalty() : ScoreMgr.BluePenalty();
  const bool Whole = !ScoreMgr.PenaltyIncrement() || ScoreMgr.ShowPenaltyTotal();
  return Whole ? QString::number(static_cast<int64_t>(std::trunc(Total))) : QStringLiteral("0");
}

// round(10 P - 10 trunc(P)) > 0, halves to even.
bool HalfPenaltyShown(double PenaltyTotal) {
  // A total of 2.5 gives nearbyint(25 - 20) = 5, so the mark shows; 2.0 gives 0 and it does not.
  return std::nearbyint(10 * PenaltyTotal - 10 * std::trunc(PenaltyTotal)) > 0;
}
