#pragma once

#include <cstdint>
#include <optional>

#include "model/Side.h"

class TBestOfThree;
class TScoreKeeper;
class TSettings;
struct TRoundResult;

// A limit that decided the match before its time was up.
enum class TLimit : uint8_t { PointGap, PointCeiling };

// What the rules act on and through: the round flow owns the clock, the
// board and the record lines and carries out what the rules decide.
class TRulesHost {
 public:
  virtual TScoreKeeper& ScoreMgr() = 0;
  virtual const TSettings& Config() const = 0;
  // The techniques of the round under way and the rounds decided so far.
  virtual TBestOfThree& Rounds() = 0;

  // A clock run exists (from Start until its end has been handled).
  virtual bool ClockExists() const = 0;
  // The current round is the sudden-death round.
  virtual bool SuddenDeathActive() const = 0;
  // Asks a running clock to stop; never waits.
  virtual void StopClock() = 0;
  virtual void UpdateCommands() = 0;
  // A running clock shows the limit as its state before it stops.
  virtual void ShowLimitReached(TLimit Limit) = 0;

  // The clock in the round colour, and digits left dark by the end-of-round
  // warning's blink lit again.
  virtual void ShowClockInRoundColor() = 0;
  virtual void RelightClock() = 0;
  // The round's time is used up: the clock shows 0 and the next start counts
  // a whole round.
  virtual void ClearRoundTime() = 0;
  // The next round, its whole time shown.
  virtual void NextRound() = 0;
  // The round just opened is the sudden-death round.
  virtual void EnterSuddenDeath() = 0;

  // A round has been decided and recorded in Rounds(): the record, the board.
  virtual void RoundDecided(int32_t Round, const TRoundResult& Result) = 0;
  // The board's rounds won as Rounds() has them.
  virtual void ShowRoundsWon() = 0;
  // The referee's superiority decision on a round still tied after every
  // tie-break; none when nobody can be asked.
  virtual std::optional<TSide> RefereeDecision(int32_t Round) = 0;

 protected:
  ~TRulesHost() = default;
};
