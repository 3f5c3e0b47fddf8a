// The rules' turn after a change, retiring, and the winner's blink.

#include <QTimer>
#include <algorithm>

#include "clock/BoardView.h"
#include "clock/RoundFlow.h"
#include "clock/TimerThread.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "record/MatchRecords.h"
#include "rules/RuleSet.h"

void TRoundFlow::ScoreChanged() { Rules().ScoreChanged(*this); }

void TRoundFlow::PenaltyChanged() { Rules().PenaltyChanged(*this); }

void TRoundFlow::Retire(TSide Side) {
  StopClock();
  // Retiring hands the win to the other side: Red retiring makes Blue the winner, and the other
  // way round. The clock is stopped before the winner is set.
  FScoreMgr.SetWinner(Side == TSide::Red ? TWinner::Blue : TWinner::Red);
  UpdateCommands();
}

void TRoundFlow::WinnerChanged() {
  const TWinner Winner = FScoreMgr.Winner();
  if (Winner == TWinner::None) {
    // With no winner and no blink running, there is nothing to hide.
    if (!tmrWinner->isActive()) return;
    tmrWinner->stop();
    FView.HideWinner();
    return;
  }
  // Any value other than None, Red or Blue changes nothing.
  if (Winner != TWinner::Red && Winner != TWinner::Blue) return;
  const bool RedWon = Winner == TWinner::Red;
  // The blink starts in its lit phase, and each tick of tmrWinnerTimer flips it.
  FWinnerLit = true;
  FView.ShowWinner(RedWon ? TSide::Red : TSide::Blue, FWinnerLit);
  tmrWinner->start();
  if (FConfig.SaveScores) {
    FRecords.WriteScoreRecord(QStringLiteral("WINNER,") +
                              PlayerName(RedWon ? TSide::Red : TSide::Blue));
  }
}

// The winner's display alternates its phase, one timer interval each.
void TRoundFlow::tmrWinnerTimer() {
  tmrWinner->stop();
  const TWinner Winner = FScoreMgr.Winner();
  if (Winner == TWinner::Red || Winner == TWinner::Blue) {
    FWinnerLit = !FWinnerLit;
    FView.ShowWinner(Winner == TWinner::Red ? TSide::Red : TSide::Blue, FWinnerLit);
  }
  // The timer is restarted only while a winner remains, so clearing the winner ends the blink at
  // the next tick.
  if (FScoreMgr.Winner() != TWinner::None) tmrWinner->start();
}

// Intervals under 100 ms are raised: 40 becomes 100.
void TRoundFlow::SetWinnerBlinkInterval(int Ms) { tmrWinner->setInterval(std::max(Ms, 100)); }
