#include "board/ScoreDisplay.h"

#include <QAction>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "board/AppMessageServer.h"
#include "board/BoardFocus.h"
#include "board/FormResizer.h"
#include "clock/RoundFlow.h"
#include "match/Match.h"
#include "model/Settings.h"
#include "model/StringFn.h"
#include "record/SoundCues.h"
#include "update/UpdateCheck.h"
#include "widgets/BoardShapes.h"
#include "widgets/MessageBoxes.h"

TfrmDorvane::TfrmDorvane(TSettings& Config, TMatch& Match, QWidget* Parent)
    : QWidget(Parent), FConfig(Config), FMatch(Match) {
  setObjectName(QStringLiteral("frmDorvane"));
  setWindowTitle(QStringLiteral("Dorvane"));
  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  // The resizer takes the design size as its reference.
  resize(DesignWidth, DesignHeight);
  BuildCommands();
  BuildBoard();
  CreateUpdateCheck();
  FormCreate();
}

TfrmDorvane::~TfrmDorvane() { FormDestroy(); }

void TfrmDorvane::FormCreate() {
  new TBoardFocusKeeper(this);
  // Without a joystick driver the match is still kept by hand.
  if (!FMatch.GamepadError().isEmpty()) ShowErrorBox(this, FMatch.GamepadError());
  FMatch.Attach(*this);
  FMatch.Subscribe(*this);
  WatchJudgePads();
  ApplyRuleSet();

  ApplyBoardColors();
  SetLabelText(lblDivision, FConfig.Division);
  FResizer = new TFormResizer(this);
  FResizer->ResizeFonts = true;
  FResizer->MinFontSize = 8;
  FResizer->MaxFontSize = 480;
  FResizer->OnPostResize = [this](TFormResizer&, QWidget* Comp, double, double) {
    FormResizer1PostResize(Comp);
  };
  FResizer->InitializeForm();
  ApplyPlayerColors();
  SetCaptionsFromLabels();
}

void TfrmDorvane::showEvent(QShowEvent* Event) {
  QWidget::showEvent(Event);
  if (FShown) return;
  FShown = true;
  FormShow();
}

void TfrmDorvane::FormShow() {
  if (QScreen* Screen = screen(); Screen && FFillScreen) setGeometry(Screen->availableGeometry());
  FRequestNames = ReadRequestNames();
  if (mniRequestPlayer) mniRequestPlayer->setChecked(FRequestNames);
  RunCommand([this] { mniNewGameClick(nullptr); });
  ReleaseFits();
  activateWindow();
}

void TfrmDorvane::resizeEvent(QResizeEvent* Event) {
  QWidget::resizeEvent(Event);
  if (FResizer) FResizer->ResizeAll();
}

// The match outlives its board: from here on it draws on no part of it.
void TfrmDorvane::FormDestroy() {
  FMatch.Unsubscribe(*this);
  FMatch.Detach(*this);
  FMatch.RoundFlow().OnRefereeDecision = nullptr;
}

TJudgeList& TfrmDorvane::Judges() { return FMatch.Judges(); }
TSysJoySticks& TfrmDorvane::JoySticks() { return FMatch.JoySticks(); }
TScoreKeeper& TfrmDorvane::ScoreMgr() { return FMatch.ScoreMgr(); }
TRoundFlow& TfrmDorvane::RoundFlow() { return FMatch.RoundFlow(); }

void TfrmDorvane::ShowJudgeLight(TSide Side, int32_t Judge, TColor Color) {
  (Side == TSide::Red ? shpR : shpB).at(static_cast<size_t>(Judge))->SetLightColor(Color);
}

TBoardLight& TfrmDorvane::RedLight(int Judge) { return *shpR.at(Judge - 1); }
TBoardLight& TfrmDorvane::BlueLight(int Judge) { return *shpB.at(Judge - 1); }

QWidget* TfrmDorvane::Element(const QString& Name) const {
  return findChild<QWidget*>(Name, Qt::FindDirectChildrenOnly);
}

QLabel* TfrmDorvane::Label(const QString& Name) const {
  return findChild<QLabel*>(Name, Qt::FindDirectChildrenOnly);
}

bool TfrmDorvane::ListenForAppMessages(const QString& Name) {
  if (!FAppMessages) {
    FAppMessages = new TAppMessageServer(
        this, [this](uint32_t Message, int64_t WParam) { AppMessage(Message, WParam); });
  }
  return FAppMessages->Listen(Name);
}

void TfrmDorvane::AppMessage(uint32_t Message, int64_t WParam) {
  if (Message == ResizeMessage) {
    FResizer->ResizeAll();
  } else if (Message == PointCueMessage) {
    if (WParam == BluePointCue) PlayCue(QStringLiteral("BluePoint"));
    if (WParam == RedPointCue) PlayCue(QStringLiteral("RedPoint"));
  }
}

// ---- TBoardView ----

void TfrmDorvane::SetClockTime(double Seconds) {
  SetLabelText(lblCountDown, FormatSecondsMS(Seconds));
}
void TfrmDorvane::SetClockColor(TColor Color) { SetLabelColor(lblCountDown, Color); }
// The match composes the line: the clock's text or a notice, and write trouble.
void TfrmDorvane::SetStateText(const QString&) { ShowStateLine(); }
void TfrmDorvane::ShowWriteTrouble(const QString&) { ShowStateLine(); }
void TfrmDorvane::ShowStateLine() { SetLabelText(lblRoundState, FMatch.StateLine()); }
void TfrmDorvane::SetStateColor(TColor Color) { SetLabelColor(lblRoundState, Color); }
void TfrmDorvane::SetPauseButtonCaption(const QString& Caption) {
  SetButtonCaption(mniPause, Caption);
}

void TfrmDorvane::SetInjuryButtonCaption(const QString& Caption) {
  SetButtonCaption(mniStartInjuryTime, Caption);
}

void TfrmDorvane::ShowClockExists(bool ClockExists) {
  if (!ClockExists) OfferWaitingUpdate();
  // At once, not a turn later: a key right after this meets its buttons as they are.
  ShowCommands(FMatch.State(), true);
}

void TfrmDorvane::MatchStateChanged(const TMatchState& State, TStateChanges Changes) {
  // The round field is rewritten only when the round changed, not under the
  // operator's typing at every tick.
  ShowCommands(State, (Changes & scRound) != 0);
}

// A message box lets the board paint: its texts are fitted first.
void TfrmDorvane::ShowError(const QString& Message) {
  ReleaseFits();
  ShowErrorBox(this, Message);
}
