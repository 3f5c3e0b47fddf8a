#pragma once

#include "rules/RuleSet.h"
#include "rules/RulesHost.h"

// One running score over all rounds: half penalties, disqualification by
// penalties, the point gap and ceiling, the winner by the totals after the
// last round, and a sudden-death round when they are level.
class TClassicRules final : public TRuleSet {
 public:
  QString Name() const override;
  int32_t RoundCount(const TSettings& Config) const override;
  bool SuddenDeath(const TSettings& Config) const override;
  bool PenaltyIncrement(const TSettings& Config) const override;
  bool ShowPenaltyTotal(const TSettings& Config) const override;
  bool HalfPenalties() const override { return true; }
  bool ScoresEachRound() const override { return false; }
  int32_t MaxVotePoints() const override;
  // A point is a point: the technique keys score nothing.
  int32_t MaxTechniquePoints() const override { return 0; }

  void CountTechnique(TBestOfThree& Rounds, TSide Side, int32_t Points) const override;
  std::optional<int32_t> TakeBackTechnique(TBestOfThree& Rounds, TSide Side,
                                           int32_t Score) const override;

  void NewGame(TRulesHost& Host) const override;
  bool StartRound(TRulesHost& Host) const override;
  void ScoreChanged(TRulesHost& Host) const override;
  void PenaltyChanged(TRulesHost& Host) const override;
  void BreakStarted(TRulesHost& Host) const override;
  void RunEnded(TRulesHost& Host, bool TimeUp) const override;
  void ResumeRounds(TRulesHost& Host, const std::vector<TBestOfThree::TRoundRecord>& Rounds,
                    bool RoundDecided) const override;

 private:
  static void CheckDisqualification(TRulesHost& Host);
  static void CheckPointGap(TRulesHost& Host);
  static void CheckPointCeiling(TRulesHost& Host);
  static void CheckFirstToScore(TRulesHost& Host);
  static void DecideByLimit(TRulesHost& Host, TLimit Limit, TWinner Winner);
  static void CheckDisqualificationAtStop(TRulesHost& Host);
  static void MoveMatchOn(TRulesHost& Host);
  static void DecideWinner(TRulesHost& Host);
  static void OpenSuddenDeathRound(TRulesHost& Host);
};
