// The board's side of a confirmed configuration.
#include <QLabel>

#include "board/ScoreDisplay.h"
#include "clock/RoundFlow.h"
#include "match/Match.h"
#include "model/ScoreKeeper.h"

bool TfrmDorvane::ClockExists() const { return FMatch.RoundFlow().ClockExists(); }

void TfrmDorvane::ClearWinner() { FMatch.ScoreMgr().SetWinner(TWinner::None); }

void TfrmDorvane::SetPlayers(const QString& RedName, const QString& BlueName,
                             const QString& Division) {
  FMatch.SetPlayers(RedName, BlueName, Division);
}

// Round, break and injury colours all go to the score keeper.
void TfrmDorvane::SetManagerColors(TColor Round, TColor Break, TColor Injury) {
  TScoreKeeper& Mgr = FMatch.ScoreMgr();
  Mgr.SetRoundColor(Round);
  Mgr.SetBreakColor(Break);
  Mgr.SetInjuryColor(Injury);
}

void TfrmDorvane::SetAutoRestart(bool On) { FMatch.ScoreMgr().SetAutoRestart(On); }

void TfrmDorvane::SetWinnerBlinkInterval(int Milliseconds) {
  FMatch.RoundFlow().SetWinnerBlinkInterval(Milliseconds);
}

void TfrmDorvane::ShowIdleClockTime(double Seconds) { FMatch.ShowIdleClock(Seconds); }

// Order matters: ApplyRuleSet shows or hides the round markers and warning buttons for the
// possibly changed rules and sets the referee-decision callback again, and only then does the
// match learn of the new settings. If RunConfigurationCommand throws, RunCommand reports the error
// and neither of these steps runs.
void TfrmDorvane::mniConfigurationClick() {
  RunConfigurationCommand(*this, FConfig, OperatorWindow());
  ApplyRuleSet();
  FMatch.SettingsChanged();
}
