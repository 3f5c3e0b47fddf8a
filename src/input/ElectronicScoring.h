#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "input/JudgeInput.h"
#include "input/JudgePressLog.h"
#include "input/Judges.h"
#include "input/PadPollReceiver.h"
#include "model/Side.h"
#include "model/VoteButtons.h"

class QString;
class QTimer;
class TBoardLight;
class TScoreKeeper;
class TSettings;

// How long a judge's light shows a press, from the press's start.
constexpr int32_t JudgeLightMs = 500;

// The start of a judge's latest press of each vote button, in the order of
// VoteButtons; none where there was none.
using TVotePressStarts = std::array<std::optional<TSteadyTime>, VoteButtons.size()>;

// Sets a judge's red and blue light from the presses of the last 500 ms: the
// lowest value pressed on that side (the 4 and 5 of the best-of-three rules in
// the 3's colour), or unlit. A null light is skipped.
// Returns how many of the two lights are lit.
int32_t ShowJudgeLights(const TVotePressStarts& Presses, TBoardLight* RedLight,
                        TBoardLight* BlueLight, TSteadyTime Now, const TSettings& Config);

// Runs a light-refresh timer exactly while some light is lit. Leaving a
// running timer alone (instead of stopping and restarting it) keeps the
// refresh free of timer registrations, which allocate.
void KeepRefreshing(QTimer& Timer, bool AnyLit);

// The judges' votes turned into points, and the judges' lights on the board,
// from the presses the judge input sources hand over. Runs on the main
// thread: the check inside the clock thread's poll hand-off, the refresh on
// the match's light timer.
class TElectronicScoring : public TPadPollReceiver {
 public:
  using TClockRunning = std::function<bool()>;
  using TCuePlayer = std::function<void(const QString& Name)>;
  using TTechniqueEvent = std::function<void(TSide Side, int32_t Points)>;

  // ClockRunning tells whether a clock counts round time (csRunning);
  // CuePlayer plays the sound cue of each award.
  TElectronicScoring(TJudgeList& Judges, TScoreKeeper& ScoreMgr, QTimer& HandSetTimer,
                     const TSettings& Config, TClockRunning ClockRunning, TCuePlayer CuePlayer);

  // Presses from Source count from the next check on; Source outlives this.
  void AddSource(TJudgeInput& Source);
  // A new match: the press log forgets the last one's presses.
  void StartMatch();
  // Takes every source's presses and releases since the last look into the
  // votes and the press log, then logs the presses too old to agree at Now.
  void TakePresses(TSteadyTime Now);
  // After every poll of the gamepads: takes the judges' presses, refreshes
  // the lights, then, while the clock runs, awards each category whose votes
  // reach NumButtons and drops the votes older than Transiency.
  void CheckJudgeVotes() override;
  // A released press: keeps the lights refreshing. The press stays a vote
  // until it is consumed or ages out.
  bool PressReleased(TMyJoyStick& Pad, TJoyButton& Button) override;
  // The lights of the first four judges, from the presses handed over so far.
  void tmrHandSetTimer();
  // The judges' presses of the current match; every line goes to the audit file.
  TJudgePressLog& PressLog() { return FPressLog; }
  // Whether Seat's latest press of Button (a position in VoteButtons) is a
  // vote still waiting for others to agree.
  bool VotePending(int32_t Seat, size_t Button) const;

  // Each technique the votes award, just before its points are added.
  TTechniqueEvent OnTechnique;

 private:
  // A seat's latest press of one vote button, as handed over.
  struct TVote {
    std::optional<TSteadyTime> PressStart;
    bool Pending = false;
    TJudgeInput* Source = nullptr;
  };
  using TSeatVotes = std::array<TVote, VoteButtons.size()>;

  // The sources' presses into the votes and the press log.
  void TakeSourcePresses(TSteadyTime Now);
  void Note(const TJudgePress& Press, TJudgeInput& Source);
  // The vote check is done with the seat's press: counted or too old.
  void Use(int32_t Seat, size_t Button);
  TVotePressStarts PressStarts(int32_t Seat) const;

  std::vector<TJudgeInput*> FSources;
  std::array<TSeatVotes, MaxJudges> FVotes{};
  // Reused by every look, so a check allocates nothing.
  std::vector<TJudgePress> FPresses;
  TJudgePressLog FPressLog;
  TJudgeList& FJudges;
  TScoreKeeper& FScoreMgr;
  QTimer& tmrHandSet;
  const TSettings& FConfig;
  TClockRunning FClockRunning;
  TCuePlayer FCuePlayer;
};
