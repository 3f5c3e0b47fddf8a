// The board's redraw of the score manager's changes; and the new game's questions.

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "board/NewPlayers.h"
#include "board/ScoreDisplay.h"
#include "clock/RoundFlow.h"
#include "match/Match.h"
#include "model/ScoreKeeper.h"
#include "model/Settings.h"
#include "model/ShownScore.h"
#include "widgets/BoardShapes.h"
#include "widgets/MessageBoxes.h"

namespace {

double PenaltyOf(TSide Side, const TScoreKeeper& Mgr) {
  return Side == TSide::Red ? Mgr.RedPenalty() : Mgr.BluePenalty();
}

}  // namespace

// ---- Display ----

void TfrmDorvane::ShowRound(int32_t Round, bool SuddenDeathRound) {
  SetLabelText(lblRound, QString::number(Round));
  imgSuddenDeath->setVisible(SuddenDeathRound);
}

void TfrmDorvane::WriteShownScore(TSide Side, const TScoreKeeper& Mgr) {
  SetLabelText(Side == TSide::Red ? lblRedScore : lblBlueScore,
               QString::number(ShownScore(Mgr, Side)));
}

void TfrmDorvane::WritePenaltyCount(TSide Side, const TScoreKeeper& Mgr) {
  SetLabelText(Side == TSide::Red ? lblRedPenalty : lblBluePenalty, ShownPenaltyCount(Mgr, Side));
}

void TfrmDorvane::ShowMarker(TSide Side, const TScoreKeeper& Mgr) {
  (Side == TSide::Red ? shpRedPenalty : shpBluePenalty)
      ->setVisible(HalfPenaltyShown(PenaltyOf(Side, Mgr)));
}

void TfrmDorvane::ShowScore(TSide Side, const TScoreKeeper& Mgr) {
  WriteShownScore(Side, Mgr);
  if (Mgr.PenaltyIncrement() && !Mgr.ShowPenaltyTotal()) {
    WritePenaltyCount(Side, Mgr);
    ShowMarker(Side, Mgr);
  }
}

void TfrmDorvane::ShowPenalty(TSide Side, const TScoreKeeper& Mgr) {
  if (Mgr.PenaltyIncrement()) WriteShownScore(OpponentOf(Side), Mgr);
  WritePenaltyCount(Side, Mgr);
  ShowMarker(Side, Mgr);
}

void TfrmDorvane::ShowAllScores(const TScoreKeeper& Mgr) {
  for (TSide Side : {TSide::Red, TSide::Blue}) {
    WriteShownScore(Side, Mgr);
    WritePenaltyCount(Side, Mgr);
    ShowMarker(Side, Mgr);
  }
}

void TfrmDorvane::ShowPlayers(const QString& RedName, const QString& BlueName,
                              const QString& Division) {
  SetLabelText(lblRedPlayerName, RedName);
  SetLabelText(lblBluePlayerName, BlueName);
  SetLabelText(lblDivision, Division);
}

// ---- New game ----

void TfrmDorvane::mniNewGameClick(QObject* Sender) {
  // Ctrl+N reaches here while a round runs although the entry is disabled.
  if (FMatch.RoundFlow().ClockExists()) return;
  // From a console a running match is asked about, once, in place of the usual question.
  const bool MatchAsked = Sender && FOperatorWindow && FMatch.InProgress();
  if (MatchAsked && !ConfirmWhileMatchRuns(NewGameQuestion())) return;
  if (Sender && !MatchAsked && FConfig.QueryB4NewGame &&
      !AskYesNo(OperatorWindow(),
                QCoreApplication::translate("Board", "Ready to start a new game?"))) {
    return;
  }
  if (Sender && FRequestNames) {
    // Cancel keeps the names; the new game goes on either way.
    AskPlayerNames(OperatorWindow(), FConfig.RedPlayer, FConfig.BluePlayer, FConfig.Division);
  }
  FMatch.NewGame();
}
