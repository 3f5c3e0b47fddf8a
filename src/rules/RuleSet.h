#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

#include "model/BestOfThree.h"
#include "model/Side.h"

class TRulesHost;
class TSettings;

// The scoring rules a match is kept by: what a technique, a penalty, a
// round's end and a match's end mean. One object per rule set, without
// state of its own: the match's state is the host's and the settings'.
class TRuleSet {
 public:
  // The name the [Config] key Rules stores.
  virtual QString Name() const = 0;

  // ---- What the rest of the program needs to know ----
  // The rounds of a match.
  virtual int32_t RoundCount(const TSettings& Config) const = 0;
  // A sudden-death round follows a tied last round.
  virtual bool SuddenDeath(const TSettings& Config) const = 0;
  // A started round counts a side's whole penalties in the opponent's score.
  virtual bool PenaltyIncrement(const TSettings& Config) const = 0;
  // The board shows a side's penalty total.
  virtual bool ShowPenaltyTotal(const TSettings& Config) const = 0;
  // Half penalties (warnings) exist.
  virtual bool HalfPenalties() const = 0;
  // Each round is scored on its own: the rounds won are shown, and a round's
  // result line gives its scores as the board showed them.
  virtual bool ScoresEachRound() const = 0;
  // The most a judges' vote scores: vote buttons of more points never count.
  virtual int32_t MaxVotePoints() const = 0;
  // The most the operator's technique keys (1 to 5) score; 0 ignores them.
  virtual int32_t MaxTechniquePoints() const = 0;

  // ---- What a technique means ----
  // A technique of Points scored for Side.
  virtual void CountTechnique(TBestOfThree& Rounds, TSide Side, int32_t Points) const = 0;
  // Takes back Side's last technique, its score Score now: the points to take
  // off (0: the score stays and no record line is written), none when there
  // is nothing to take back.
  virtual std::optional<int32_t> TakeBackTechnique(TBestOfThree& Rounds, TSide Side,
                                                   int32_t Score) const = 0;

  // ---- What the match's events decide ----
  // A new game: what the rules keep of a match starts again.
  virtual void NewGame(TRulesHost& Host) const = 0;
  // The operator starts a round; false when the match is over and none may start.
  virtual bool StartRound(TRulesHost& Host) const = 0;
  // After the board has redrawn a score, and a penalty.
  virtual void ScoreChanged(TRulesHost& Host) const = 0;
  virtual void PenaltyChanged(TRulesHost& Host) const = 0;
  // The round's time ran out and the break begins.
  virtual void BreakStarted(TRulesHost& Host) const = 0;
  // A clock run has ended, its record lines written: its round's time ran out
  // (TimeUp) or it was stopped.
  virtual void RunEnded(TRulesHost& Host, bool TimeUp) const = 0;
  // An interrupted match taken up again: its decided rounds, and the penalty
  // counting of the round that had started.
  virtual void ResumeRounds(TRulesHost& Host, const std::vector<TBestOfThree::TRoundRecord>& Rounds,
                            bool RoundDecided) const = 0;

 protected:
  ~TRuleSet() = default;
  // The manager counts and shows penalties as these rules do.
  void ApplyPenaltyCounting(TRulesHost& Host) const;
};

// The rule set the [Config] key Rules names; any other text reads as the
// classic rules.
const TRuleSet& RuleSetOf(const TSettings& Config);
// The names of every rule set, the classic rules first.
QStringList RuleSetNames();
