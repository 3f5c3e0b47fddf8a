#pragma once

#include "rules/RuleSet.h"

// Rounds scored on their own, won by the score and its tie-breaks, the point
// gap or the opponent's gam-jeom limit; the first to win two rounds wins the
// match. No half penalties and no sudden-death round; a gam-jeom counts as
// the opponent's point.
class TBestOfThreeRules final : public TRuleSet {
 public:
  QString Name() const override;
  int32_t RoundCount(const TSettings& Config) const override;
  bool SuddenDeath(const TSettings&) const override { return false; }
  bool PenaltyIncrement(const TSettings&) const override { return true; }
  bool ShowPenaltyTotal(const TSettings&) const override { return true; }
  bool HalfPenalties() const override { return false; }
  bool ScoresEachRound() const override { return true; }
  int32_t MaxVotePoints() const override;
  int32_t MaxTechniquePoints() const override;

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
  static void CheckRoundLimits(TRulesHost& Host);
  static void EndRoundOnTime(TRulesHost& Host);
  static void DecideRound(TRulesHost& Host, const TRoundResult& Result);
  static void MoveMatchOn(TRulesHost& Host);
};
