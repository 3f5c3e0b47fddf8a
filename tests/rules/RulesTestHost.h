#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "model/BestOfThree.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "rules/RuleSet.h"
#include "rules/RulesHost.h"

// Stands where the round flow stands: a real score manager and rounds, and
// a note of everything the rules had done on the clock and the board.
class TRulesTestHost final : public TRulesHost {
 public:
  // Only a reference to Config is kept, so the caller's settings must outlive this host.
  explicit TRulesTestHost(const TSettings& Config) : FConfig(Config) {}

  TScoreKeeper& ScoreMgr() override { return Mgr; }
  const TSettings& Config() const override { return FConfig; }
  TBestOfThree& Rounds() override { return BestOfThree; }
  bool ClockExists() const override { return Clock; }
  bool SuddenDeathActive() const override { return SuddenDeath; }
  void StopClock() override { Note("stop clock"); }
  // Only redraws the buttons from the clock's state: nothing to decide on.
  void UpdateCommands() override {}
  void ShowLimitReached(TLimit Limit) override {
    Note(Limit == TLimit::PointGap ? "point gap shown" : "point ceiling shown");
  }
  void ShowClockInRoundColor() override { Note("round colour"); }
  void RelightClock() override { Note("relight"); }
  void ClearRoundTime() override { Note("time cleared"); }
  void NextRound() override {
    // The round is advanced on the score keeper itself, so rules consulted afterwards see it:
    // round 1 becomes 2.
    Mgr.SetRound(Mgr.Round() + 1);
    Note("next round");
  }
  void EnterSuddenDeath() override {
    SuddenDeath = true;
    Note("sudden death");
  }
  void RoundDecided(int32_t Round, const TRoundResult& Result) override {
    // Any winner other than Red is written as blue.
    Note(QStringLiteral("round %1 to %2 by %3")
             .arg(Round)
             .arg(Result.Winner == TWinner::Red ? QStringLiteral("red") : QStringLiteral("blue"),
                  RoundReasonWord(Result.Reason)));
  }
  void ShowRoundsWon() override {
    Note(QStringLiteral("rounds won %1-%2")
             .arg(BestOfThree.RoundsWon(TSide::Red))
             .arg(BestOfThree.RoundsWon(TSide::Blue)));
  }
  // The round number is ignored; each call is noted and answers with Referee, which stays empty
  // unless the test sets a side.
  std::optional<TSide> RefereeDecision(int32_t) override {
    Note("referee asked");
    return Referee;
  }

  TScoreKeeper Mgr;
  TBestOfThree BestOfThree;
  bool Clock = true;
  bool SuddenDeath = false;
  std::optional<TSide> Referee;
  QStringList Actions;

 private:
  void Note(const QString& Action) { Actions.append(Action); }
  // This overload converts from Latin-1, so it suits plain ASCII phrases.
  void Note(const char* Action) { Actions.append(QString::fromLatin1(Action)); }

  const TSettings& FConfig;
};

// A match event the rules hear, raised on Rules through Host.
enum class TEvent { Score, Penalty, Break, TimeUp, Stopped };

// Each event goes to one rule entry point; TimeUp and Stopped both end the run and differ only in
// the flag passed to RunEnded.
inline void Raise(const TRuleSet& Rules, TRulesHost& Host, TEvent Event) {
  switch (Event) {
    case TEvent::Score:
      return Rules.ScoreChanged(Host);
    case TEvent::Penalty:
      return Rules.PenaltyChanged(Host);
    case TEvent::Break:
      return Rules.BreakStarted(Host);
    case TEvent::TimeUp:
      return Rules.RunEnded(Host, true);
    case TEvent::Stopped:
      return Rules.RunEnded(Host, false);
  }
}
