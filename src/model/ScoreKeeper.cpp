/*
 * Keeps one match's round, scores, penalties, colours, flags and winner behind a single mutex.
 * Every getter copies its field under the lock through Locked, and every setter goes through
 * Store, which writes under the lock and then fires the setter's event, if it has one and it is
 * assigned, once the lock is released. The penalty-increment, penalty-total and auto-restart
 * setters fire nothing. ResetScores changes four fields in one locked step. ResetMatch calls six
 * setters in turn, each locking on its own, so a reader between them can see a partly reset match.
 */
#include "model/ScoreKeeper.h"

namespace {

// Returns a copy taken while the lock is held, so the caller never sees a field halfway through a
// write.
template <typename T>
T Locked(std::mutex& Lock, const T& Field) {
  std::lock_guard Guard(Lock);
  return Field;
}

// Stores under the lock, then fires with the lock free, so a handler may
// call back into the manager.
template <typename T>
void Store(std::mutex& Lock, T& Field, T Value, const TScoreKeeper::TMgrEvent* Event,
           TScoreKeeper& Sender) {
  {
    std::lock_guard Guard(Lock);
    Field = Value;
  }
  // std::mutex is not recursive, so a handler that called a getter while Guard still held the lock
  // would block forever.
  if (Event && *Event) (*Event)(Sender);
}

}  // namespace

TScoreKeeper::TScoreKeeper() {
  FRoundColor = 16777215;  // white
  FBreakColor = 16776960;  // aqua
  FInjuryColor = 65535;    // yellow
  // No handler is assigned yet, so the setters inside ResetMatch only store: round 1, scores and
  // penalties 0, and TWinner::None.
  ResetMatch();
}

int32_t TScoreKeeper::Round() const { return Locked(Lock, FRound); }
void TScoreKeeper::SetRound(int32_t Value) { Store(Lock, FRound, Value, &OnRoundChange, *this); }
int32_t TScoreKeeper::RedScore() const { return Locked(Lock, FRedScore); }
void TScoreKeeper::SetRedScore(int32_t Value) {
  Store(Lock, FRedScore, Value, &OnRedScoreChange, *this);
}
int32_t TScoreKeeper::BlueScore() const { return Locked(Lock, FBlueScore); }
void TScoreKeeper::SetBlueScore(int32_t Value) {
  Store(Lock, FBlueScore, Value, &OnBlueScoreChange, *this);
}
double TScoreKeeper::RedPenalty() const { return Locked(Lock, FRedPenalty); }
void TScoreKeeper::SetRedPenalty(double Value) {
  Store(Lock, FRedPenalty, Value, &OnRedPenaltyChange, *this);
}
double TScoreKeeper::BluePenalty() const { return Locked(Lock, FBluePenalty); }
void TScoreKeeper::SetBluePenalty(double Value) {
  Store(Lock, FBluePenalty, Value, &OnBluePenaltyChange, *this);
}
TColor TScoreKeeper::RoundColor() const { return Locked(Lock, FRoundColor); }
void TScoreKeeper::SetRoundColor(TColor Value) {
  Store(Lock, FRoundColor, Value, &OnColorChange, *this);
}
TColor TScoreKeeper::BreakColor() const { return Locked(Lock, FBreakColor); }
void TScoreKeeper::SetBreakColor(TColor Value) {
  Store(Lock, FBreakColor, Value, &OnColorChange, *this);
}
TColor TScoreKeeper::InjuryColor() const { return Locked(Lock, FInjuryColor); }
void TScoreKeeper::SetInjuryColor(TColor Value) {
  Store(Lock, FInjuryColor, Value, &OnColorChange, *this);
}
bool TScoreKeeper::PenaltyIncrement() const { return Locked(Lock, FPenaltyIncrement); }
void TScoreKeeper::SetPenaltyIncrement(bool Value) {
  Store(Lock, FPenaltyIncrement, Value, nullptr, *this);
}
bool TScoreKeeper::ShowPenaltyTotal() const { return Locked(Lock, FShowPenaltyTotal); }
void TScoreKeeper::SetShowPenaltyTotal(bool Value) {
  Store(Lock, FShowPenaltyTotal, Value, nullptr, *this);
}
bool TScoreKeeper::AutoRestart() const { return Locked(Lock, FAutoRestart); }
void TScoreKeeper::SetAutoRestart(bool Value) { Store(Lock, FAutoRestart, Value, nullptr, *this); }
TWinner TScoreKeeper::Winner() const { return Locked(Lock, FWinner); }
void TScoreKeeper::SetWinner(TWinner Value) { Store(Lock, FWinner, Value, &OnWinnerChange, *this); }

void TScoreKeeper::ResetScores() {
  {
    std::lock_guard Guard(Lock);
    FRedScore = 0;
    FBlueScore = 0;
    FRedPenalty = 0;
    FBluePenalty = 0;
  }
  // Fired once, after all four writes, so a handler never sees one side reset and the other not.
  if (OnScoresReset) OnScoresReset(*this);
}

void TScoreKeeper::ResetMatch() {
  SetRound(1);
  SetRedScore(0);
  SetBlueScore(0);
  SetRedPenalty(0);
  SetBluePenalty(0);
  SetWinner(TWinner::None);
}
