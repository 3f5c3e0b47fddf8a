// The round flow as the rules' host: it carries out what the rule set
// decides on the clock, the board and the record.

#include <QCoreApplication>

#include "clock/BoardView.h"
#include "clock/RoundFlow.h"
#include "clock/TimerThread.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "model/StringFn.h"
#include "record/MatchRecords.h"
#include "rules/RuleSet.h"

// Looked up from the settings at each call rather than stored; RoundCount and PenaltyIncrementRule
// also hand FConfig to the rule set.
const TRuleSet& TRoundFlow::Rules() const { return RuleSetOf(FConfig); }

int32_t TRoundFlow::RoundCount() const { return Rules().RoundCount(FConfig); }

bool TRoundFlow::PenaltyIncrementRule() const { return Rules().PenaltyIncrement(FConfig); }

void TRoundFlow::ShowLimitReached(TLimit Limit) {
  // With no clock run, a reached limit changes nothing here. Otherwise a point gap sets csPointGap
  // and any other limit csPointCeiling; the clock thread treats both as decided and does not
  // overwrite them.
  if (FTimerThread) FTimerThread->SetState(Limit == TLimit::PointGap ? csPointGap : csPointCeiling);
}

void TRoundFlow::ShowClockInRoundColor() { FView.SetClockColor(FScoreMgr.RoundColor()); }

// Digits caught in the dark phase of the warning blink would stay black on
// the black board: they show lit.
void TRoundFlow::RelightClock() {
  if (FClockDark) ShowClockInRoundColor();
}

void TRoundFlow::ClearRoundTime() {
  // The display reads 0 while RoundLeft() reports the full round: with RoundTime 90, the board
  // shows 0 and RoundLeft() returns 90.
  FView.SetClockTime(0);
  FRoundLeft = FConfig.RoundTime;
}

void TRoundFlow::NextRound() {
  FView.SetClockTime(FConfig.RoundTime);
  FScoreMgr.SetRound(FScoreMgr.Round() + 1);
}

void TRoundFlow::EnterSuddenDeath() { FSuddenDeathActive = true; }

void TRoundFlow::RoundDecided(int32_t Round, const TRoundResult& Result) {
  // Any winner other than Red is named as blue.
  const QString Name = PlayerName(Result.Winner == TWinner::Red ? TSide::Red : TSide::Blue);
  const QString Reason = RoundReasonWord(Result.Reason);
  // Only the record line depends on SaveScores. The board's rounds won, its state text and
  // OnRoundDecided follow in every case.
  if (FConfig.SaveScores) {
    FRecords.WriteScoreRecord(QStringLiteral("ROUND %1 WINNER,").arg(Round) + Name +
                              QLatin1Char(',') + Reason);
  }
  ShowRoundsWon();
  FView.SetStateText(QCoreApplication::translate("Clock", "Round %1: %2 (%3)")
                         .arg(Round)
                         .arg(Name, RoundReasonText(Result.Reason)));
  if (OnRoundDecided) OnRoundDecided();
}

void TRoundFlow::ShowRoundsWon() {
  FView.ShowRoundsWon(FBestOfThree.RoundsWon(TSide::Red), FBestOfThree.RoundsWon(TSide::Blue));
}

std::optional<TSide> TRoundFlow::RefereeDecision(int32_t Round) {
  // Without a handler, a round still tied stays undecided.
  if (!OnRefereeDecision) return std::nullopt;
  return OnRefereeDecision(Round);
}

void TRoundFlow::ResumeRounds(const std::vector<TBestOfThree::TRoundRecord>& Rounds,
                              bool RoundDecided) {
  Rules().ResumeRounds(*this, Rounds, RoundDecided);
}
