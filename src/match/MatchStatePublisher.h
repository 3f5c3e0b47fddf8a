#pragma once

#include <QTimer>
#include <array>
#include <optional>
#include <vector>

#include "match/MatchStateSubscriber.h"
#include "match/MatchView.h"

class TMatch;

// Turns what the match tells its views into one TMatchState and publishes it
// to every subscriber once the command or tick that changed it is over, so a
// command that redraws ten things is one change. Attached to the match as its
// first view, it holds what the model itself does not: the texts the clock and
// the winner rules wrote, the lights, the names shown. Main thread only.
class TMatchStatePublisher final : public TMatchView {
 public:
  explicit TMatchStatePublisher(TMatch& Match);
  ~TMatchStatePublisher() override;

  // A subscriber hears the current state at once, then each change.
  void Subscribe(TMatchStateSubscriber& Subscriber);
  void Unsubscribe(TMatchStateSubscriber& Subscriber);
  // The match as it stands now (a counting clock's time from its last tick).
  TMatchState Current() const;
  // The state line as the board shows it: the clock's or the winner rules'
  // text, else a missing pads' or a waiting update's notice, and any write trouble.
  QString StateLine() const;
  // Something the views are not told of changed (pads looked at, settings):
  // publish what it changed.
  void Changed();
  void SetUpdateState(bool Running, bool Waiting);

  // ---- TMatchView ----
  void SetClockTime(double Seconds) override;
  void SetClockColor(TColor Color) override;
  void SetStateText(const QString& Text) override;
  void SetStateColor(TColor Color) override;
  void SetPauseButtonCaption(const QString&) override {}
  void SetInjuryButtonCaption(const QString&) override {}
  void ShowClockExists(bool) override;
  void ShowWinner(TSide Winner, bool Lit) override;
  void HideWinner() override;
  void ShowRoundsWon(int32_t RedRounds, int32_t BlueRounds) override;
  void ShowError(const QString&) override {}
  void ShowRound(int32_t Round, bool SuddenDeathRound) override;
  void ShowScore(TSide Side, const TScoreKeeper&) override;
  void ShowPenalty(TSide Side, const TScoreKeeper&) override;
  void ShowAllScores(const TScoreKeeper&) override;
  void ShowJudgeLight(TSide Side, int32_t Judge, TColor Color) override;
  void ShowPlayers(const QString& RedName, const QString& BlueName,
                   const QString& Division) override;
  void ShowJudgePads() override;
  void ShowWriteTrouble(const QString& Notice) override;

 private:
  struct TEntry {
    TMatchStateSubscriber* Subscriber;
    TMatchState Heard;
  };
  void Publish();
  TSideState SideState(TSide Side) const;
  // A counting clock whose new state has not ticked yet has no time left to
  // publish; Publish waits for the tick.
  bool ClockSettled() const;

  TMatch& FMatch;
  std::vector<TEntry> FSubscribers;
  QTimer FPending;
  int FStaleTries = 0;
  // The clock state last seen (-1 no clock) and since when.
  int FSeenState = -1;
  double FStateSince = 0;

  QString FRedName;
  QString FBlueName;
  QString FDivision;
  // The seconds the clock shows, whole as the board rounds them.
  double FClockSeconds = 0;
  QString FRoundStateText;
  TColor FStateColor = 0;
  std::optional<TSide> FWinnerShown;
  bool FWinnerLit = false;
  std::array<std::array<TColor, 2>, 4> FLights{};
  QString FWriteTrouble;
  bool FUpdateRunning = false;
  bool FUpdateWaiting = false;
};
