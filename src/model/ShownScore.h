#pragma once

#include <QString>
#include <cstdint>

#include "model/Side.h"

class TScoreKeeper;

// The score the board shows for a side: with penalty increment (always under
// the best-of-three rules) the opponent's whole penalty points count in it.
int64_t ShownScore(int32_t Score, double OpponentPenalty, bool PenaltyIncrement);
// The same for Side as the manager holds it now.
int64_t ShownScore(const TScoreKeeper& ScoreMgr, TSide Side);
// The penalty count the board shows for Side: the whole penalties, or "0"
// with penalty increment while the total is not shown (they count in the
// opponent's score then).
QString ShownPenaltyCount(const TScoreKeeper& ScoreMgr, TSide Side);
// The half-penalty mark shows: the total has a half in it.
bool HalfPenaltyShown(double PenaltyTotal);
