#pragma once

#include <QJsonObject>
#include <QString>
#include <array>
#include <cstdint>

#include "model/Colors.h"

// One side of the match as the board shows it.
struct TSideState {
  QString Name;
  // The points awarded, and the figure the board shows (with penalty
  // increment the opponent's whole penalty points count in it).
  int32_t Score = 0;
  QString ShownScore;
  // Penalty total in halves: 0.5 a warning, 1 a deduction. The board shows a
  // whole count and a marker for a half.
  double Penalties = 0;
  QString ShownPenalties;
  bool HalfPenaltyShown = false;
  TColor Color = 0;
  // Rounds won under the best-of-three rules; 0 under the classic ones.
  int32_t RoundsWon = 0;

  bool operator==(const TSideState&) const = default;
};

// A judge's pad and the two lights it lights on the board.
struct TJudgeSeatState {
  bool Connected = false;
  TColor RedLight = clUnlitLight;
  TColor BlueLight = clUnlitLight;

  bool operator==(const TJudgeSeatState&) const = default;
};

enum class TClockPhase { Idle, Running, Break, Paused, Injury, Ended, PointGap, PointCeiling };

struct TMatchClock {
  TClockPhase State = TClockPhase::Idle;
  // The time left at TakenAtMs (board time, ms) and TakenAtUnixMs (wall
  // clock); it counts down while State counts.
  double RemainingMs = 0;
  double TakenAtMs = 0;
  int64_t TakenAtUnixMs = 0;
  // The clock text, the state line under it and their colour, as the board shows them.
  QString Text;
  QString StateText;
  TColor Color = 0;
  // The digits blink in the last WarningMs of a round.
  double WarningMs = 0;

  // Running, break and injury time count down; every other state holds.
  bool Counts() const;
  bool operator==(const TMatchClock&) const = default;
};

// What a published state changed, as a mask of these.
enum TStateChange : uint32_t {
  scPlayers = 1u << 0,  // names and division
  scScores = 1u << 1,   // scores, penalties, their shown forms and rounds won
  scRound = 1u << 2,    // round, round count, sudden death
  scClock = 1u << 3,    // phase, text, colour, the time left of a held clock
  scStateLine = 1u << 4,
  scWinner = 1u << 5,
  scJudges = 1u << 6,  // seats connected, lights
  scColors = 1u << 7,  // background, names, sides
  scRules = 1u << 8,   // the rule set and what it allows
  scWriteTrouble = 1u << 9,
  scUpdate = 1u << 10,
};
using TStateChanges = uint32_t;

// Everything a watcher of the match may show at one instant: a plain value,
// so no watcher reads the match (or another watcher) while it changes. The
// feed publishes the fields of its ToJson.
struct TMatchState {
  // Raised whenever a field's meaning changes; readers check it.
  static constexpr int SchemaVersion = 1;

  // Counts the published changes, so a reader sees gaps and repeats.
  int64_t Sequence = 0;
  QString Division;
  TSideState Red;
  TSideState Blue;
  int32_t Round = 0;
  int32_t Rounds = 0;
  bool SuddenDeath = false;
  // 0 none, 1 blue, 2 red, as the score manager keeps it.
  uint8_t Winner = 0;
  TMatchClock Clock;
  std::array<TJudgeSeatState, 4> Judges{};
  TColor Background = 0;
  TColor NameColor = 0;
  // The rule set's name, as the [Config] key Rules stores it.
  QString Rules;
  // The rules have half penalties (warnings).
  bool HalfPenalties = true;
  // An update is being checked for or fetched; one waits to be installed.
  bool UpdateRunning = false;
  bool UpdateWaiting = false;
  // "Journal: cannot write", "Record: cannot write", both, or empty; the
  // state line shows it too.
  QString WriteTrouble;

  // What differs from Before. A counting clock's moving time is no change:
  // its text is.
  TStateChanges ChangesFrom(const TMatchState& Before) const;
  // The same match to a viewer: everything but the sequence and, while the
  // clock counts, the moving time.
  bool SameAs(const TMatchState& Other) const;
  // The state moved on to board time NowMs: a counting clock has less left.
  TMatchState At(double NowMs, int64_t NowUnixMs) const;
  QJsonObject ToJson() const;
};

// "#rrggbb" of a colour as Dorvane.INI stores it.
QString HtmlColor(TColor Color);
