/*
 * An operator window that mirrors the board and drives the match through the board's own command
 * actions. Its buttons fire those actions, its menu bar and context menu reuse the board's popup
 * menu, and it shows four status lines. The constructor registers it with the board as its
 * operator window, attaches it to the match as a view and subscribes it to the published state.
 * The destructor undoes these steps in reverse order. Board changes only repaint the preview,
 * while state changes, pad looks and write trouble rebuild the status lines through Refresh.
 * Closing either window closes the other.
 */
#include "board/OperatorConsole.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "board/BoardFocus.h"
#include "board/BoardPreview.h"
#include "input/JudgeSlots.h"
#include "input/Judges.h"
#include "match/Match.h"
#include "model/Labels.h"
#include "model/Settings.h"
#include "record/MatchRecords.h"
#include "widgets/MessageBoxes.h"

namespace {

// The console's texts, in their own context of the translations.
class Console {
  Q_DECLARE_TR_FUNCTIONS(Console)
};

// Both ways a match is decided show as "decided"; Ended leaves the switch, so it and any value
// outside the listed phases read "ended".
QString ClockStateName(TClockPhase Phase) {
  switch (Phase) {
    case TClockPhase::Idle:
      return Console::tr("stopped");
    case TClockPhase::Running:
      return Console::tr("running");
    case TClockPhase::Paused:
      return Console::tr("paused");
    case TClockPhase::Injury:
      return Console::tr("injury time");
    case TClockPhase::Break:
      return Console::tr("break");
    case TClockPhase::PointGap:
    case TClockPhase::PointCeiling:
      return Console::tr("decided");
    case TClockPhase::Ended:
      break;
  }
  return Console::tr("ended");
}

}  // namespace

// Takes screens in QGuiApplication::screens() order. With a null BoardScreen the first screen is
// chosen, and with no screens at all the result is BoardScreen itself.
QScreen* ConsoleScreen(const QScreen* BoardScreen) {
  for (QScreen* Screen : QGuiApplication::screens()) {
    if (Screen != BoardScreen) return Screen;
  }
  // The cast only matches the non-const return type; the screen is handed back unchanged.
  return const_cast<QScreen*>(BoardScreen);
}

TfrmConsole::TfrmConsole(TfrmDorvane& Board, TMatch& Match) : FBoard(Board), FMatch(Match) {
  setObjectName(QStringLiteral("frmConsole"));
  setWindowTitle(Console::tr("Dorvane - operator console"));
  // The board's menu serves as the menu bar's and the context menu; its
  // keys are the board's command actions, added here so they work in either window.
  QMenu* Menu = Board.PopupMenu();
  Menu->setTitle(Console::tr("&Match"));
  menuBar()->addMenu(Menu);
  // Qt shortcuts act within their own window by default, so the board's actions must also belong
  // to this window for their keys to fire here.
  for (QAction* Command : Board.actions()) addAction(Command);

  auto* Central = new QWidget(this);
  auto* Layout = new QVBoxLayout(Central);
  FPreview = new TBoardPreview(Board, Central);
  Layout->addWidget(FPreview, 1);
  FClockLine = new QLabel(Central);
  FClockLine->setObjectName(QStringLiteral("lblConsoleClock"));
  FRecordLine = new QLabel(Central);
  FRecordLine->setObjectName(QStringLiteral("lblConsoleRecord"));
  FJournalLine = new QLabel(Central);
  FJournalLine->setObjectName(QStringLiteral("lblConsoleJournal"));
  FJudgesLines = new QLabel(Central);
  FJudgesLines->setObjectName(QStringLiteral("lblConsoleJudges"));
  // Selectable so the operator can copy a status, such as the record path.
  for (QLabel* Line : {FClockLine, FRecordLine, FJournalLine, FJudgesLines}) {
    Line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Layout->addWidget(Line);
  }
  Layout->addWidget(BuildButtons());
  setCentralWidget(Central);

  new TBoardFocusKeeper(this);
  // Watches the board's Close event so the console can follow it (see eventFilter).
  Board.installEventFilter(this);
  // From here on the board shows only the board, and its dialogs open over this window.
  Board.SetOperatorWindow(this);
  Match.Attach(*this);
  Match.UpdateCommands();
  Match.Subscribe(*this);
}

// Undoes the constructor's registrations in reverse order, then clears the title this window gave
// the shared menu.
TfrmConsole::~TfrmConsole() {
  FMatch.Unsubscribe(*this);
  FMatch.Detach(*this);
  FBoard.removeEventFilter(this);
  FBoard.SetOperatorWindow(nullptr);
  FBoard.PopupMenu()->setTitle(QString());
}

QWidget* TfrmConsole::BuildButtons() {
  using C = TCommandId;
  struct TButtonDef {
    C Command;
    QString Caption;
  };
  const QString Deduction = DeductionText();
  const QString Warning = WarningText();
  auto SideRow = [&](C Add, C Minus, C DeductionAdd, C DeductionMinus, C WarningAdd,
                     C WarningMinus) {
    // Six buttons for each side: point, deduction and warning, each with an add and a take-back
    // command.
    return std::vector<TButtonDef>{{Add, Console::tr("Point +")},
                                   {Minus, Console::tr("Point -")},
                                   {DeductionAdd, Deduction + QStringLiteral(" +")},
                                   {DeductionMinus, Deduction + QStringLiteral(" -")},
                                   {WarningAdd, Warning + QStringLiteral(" +")},
                                   {WarningMinus, Warning + QStringLiteral(" -")}};
  };
  // The rows, RowNames and the loop's count of 3 line up: red, blue, then the seven clock and game
  // commands.
  const std::vector<TButtonDef> Rows[] = {
      SideRow(C::RedPoint, C::RedPointBack, C::RedDeduction, C::RedDeductionBack, C::RedWarning,
              C::RedWarningBack),
      SideRow(C::BluePoint, C::BluePointBack, C::BlueDeduction, C::BlueDeductionBack,
              C::BlueWarning, C::BlueWarningBack),
      {{C::StartRound, StartText()},
       {C::StopRound, StopText()},
       {C::Pause, PauseText()},
       {C::Injury, InjuryText()},
       {C::ClockMinus, Console::tr("Clock -1 s")},
       {C::ClockPlus, Console::tr("Clock +1 s")},
       {C::NewGame, Console::tr("New game")}},
  };
  const QString RowNames[] = {Console::tr("Red"), Console::tr("Blue"), Console::tr("Clock")};
  auto* Panel = new QWidget(this);
  auto* Grid = new QGridLayout(Panel);
  // Column 0 holds the row's name, and the buttons follow from column 1.
  for (int Row = 0; Row < 3; ++Row) {
    Grid->addWidget(new QLabel(RowNames[Row], Panel), Row, 0);
    int Column = 1;
    for (const TButtonDef& Def : Rows[Row]) {
      auto* Button = new QPushButton(Def.Caption, Panel);
      QAction* Command = FBoard.CommandAction(Def.Command);
      // The tooltip shows the command's key, so the operator learns the shortcut; it is empty for
      // a command without one.
      Button->setToolTip(Command->shortcut().toString(QKeySequence::NativeText));
      Button->setFocusPolicy(Qt::NoFocus);  // the keys stay with the window
      // A click runs the board's action, so it goes through the same path as the key and the menu
      // entry.
      connect(Button, &QPushButton::clicked, Command, &QAction::trigger);
      // Indexed by command id. Commands with no button keep the null from FButtons' zero
      // initialisation, which Button() returns.
      FButtons[static_cast<size_t>(Def.Command)] = Button;
      Grid->addWidget(Button, Row, Column++);
    }
  }
  return Panel;
}

void TfrmConsole::ShowOn(QScreen* Screen) {
  if (Screen) {
    setScreen(Screen);
    const QRect Area = Screen->availableGeometry();
    // 1000 x 720 at most, bounded by 90 % of the available area: on 1280 x 720 the bound is 1152 x
    // 648, giving 1000 x 648.
    resize(QSize(1000, 720).boundedTo(Area.size() * 9 / 10));
    // rect() is in local coordinates after the resize, so this places the window's centre on the
    // area's centre.
    move(Area.center() - rect().center());
  }
  show();
  // The operator's keys go here, not to the board that opened first.
  activateWindow();
}

QString TfrmConsole::ClockStatus() const { return FClockLine->text(); }
QString TfrmConsole::RecordStatus() const { return FRecordLine->text(); }
QString TfrmConsole::JournalStatus() const { return FJournalLine->text(); }
QString TfrmConsole::JudgesStatus() const { return FJudgesLines->text(); }

void TfrmConsole::MatchStateChanged(const TMatchState& State, TStateChanges) { Refresh(State); }

void TfrmConsole::Refresh(const TMatchState& State) {
  const TMatchClock& Clock = State.Clock;
  FClockLine->setText(Console::tr("Clock: %1, %2").arg(ClockStateName(Clock.State), Clock.Text));
  for (size_t Index = 0; Index < FButtons.size(); ++Index) {
    // Each button follows whether the published state allows its command; null slots are skipped.
    if (FButtons[Index]) FButtons[Index]->setEnabled(CommandAvailable(TCommandId(Index), State));
  }
  // Rules without half penalties have no warning buttons.
  for (TCommandId Warning : {TCommandId::RedWarning, TCommandId::RedWarningBack,
                             TCommandId::BlueWarning, TCommandId::BlueWarningBack}) {
    // Every warning command has a button in BuildButtons, so Button() is not null here.
    Button(Warning)->setVisible(State.HalfPenalties);
  }

  const TMatchRecords& Records = FMatch.Records();
  const TSettings& Config = FMatch.Config();
  const QString Path = Records.FilePath();
  // "off" when there is no record path or neither scores nor input are saved.
  if (Path.isEmpty() || !(Config.SaveScores || Config.SaveInput)) {
    FRecordLine->setText(Console::tr("Record: off"));
  } else {
    const QString Name = QFileInfo(Path).fileName();
    switch (Records.WriteState()) {
      case TMatchRecords::TWriteState::NoneYet:
        FRecordLine->setText(Console::tr("Record: %1, nothing written yet").arg(Name));
        break;
      case TMatchRecords::TWriteState::Writing:
        FRecordLine->setText(Console::tr("Record: %1, writing").arg(Name));
        break;
      case TMatchRecords::TWriteState::CannotWrite:
        // This case omits the file name; the full path stays in the tooltip.
        FRecordLine->setText(Console::tr("Record: cannot write"));
        break;
    }
  }
  // Set in every case, so it is empty when there is no path.
  FRecordLine->setToolTip(Path);
  FJournalLine->setText(FMatch.JournalCannotWrite() ? Console::tr("Journal: cannot write")
                                                    : Console::tr("Journal: writing"));

  QStringList Judges;
  const TJudgePadStatuses Pads = JudgePadStatuses(FMatch.Judges(), FMatch.Config().NumButtons);
  // At most MaxJudges lines, which also keeps Index within Pads; the judges are numbered from 1 in
  // the text.
  for (int32_t Index = 0; Index < std::min(FMatch.Judges().Count(), MaxJudges); ++Index) {
    Judges << JudgePadLine(Index + 1, Pads[static_cast<size_t>(Index)]);
  }
  // No line at all means a judge count of zero.
  FJudgesLines->setText(Judges.isEmpty() ? Console::tr("Judges: no pads")
                                         : Judges.join(QLatin1Char('\n')));
  FPreview->update();
}

// ---- The match's changes: the preview redraws, the buttons follow ----

void TfrmConsole::ShowRound(int32_t, bool) { FPreview->update(); }
void TfrmConsole::ShowScore(TSide, const TScoreKeeper&) { FPreview->update(); }
void TfrmConsole::ShowPenalty(TSide, const TScoreKeeper&) { FPreview->update(); }
void TfrmConsole::ShowAllScores(const TScoreKeeper&) { FPreview->update(); }
void TfrmConsole::ShowPlayers(const QString&, const QString&, const QString&) {
  FPreview->update();
}
void TfrmConsole::SetClockTime(double) { FPreview->update(); }
void TfrmConsole::SetClockColor(TColor) { FPreview->update(); }
void TfrmConsole::SetStateText(const QString&) { FPreview->update(); }
void TfrmConsole::SetStateColor(TColor) { FPreview->update(); }
// Replaces the caption BuildButtons gave, so the button reads as the match's current pause state.
void TfrmConsole::SetPauseButtonCaption(const QString& Caption) {
  Button(TCommandId::Pause)->setText(Caption);
}
void TfrmConsole::SetInjuryButtonCaption(const QString& Caption) {
  Button(TCommandId::Injury)->setText(Caption);
}
// At once, not a turn later: a click right after this meets the buttons as they are.
void TfrmConsole::ShowClockExists(bool) { Refresh(FMatch.State()); }
// The match looks at the pads a few times a second: the status lines (pads,
// record file, clock state) follow at each look.
void TfrmConsole::ShowJudgePads() { Refresh(FMatch.State()); }
void TfrmConsole::ShowWriteTrouble(const QString&) { Refresh(FMatch.State()); }
void TfrmConsole::ShowWinner(TSide, bool) { FPreview->update(); }
void TfrmConsole::ShowJudgeLight(TSide, int32_t, TColor) { FPreview->update(); }
void TfrmConsole::ShowRoundsWon(int32_t, int32_t) { FPreview->update(); }
void TfrmConsole::HideWinner() { FPreview->update(); }
// The board, the first view, shows errors over this window.
void TfrmConsole::ShowError(const QString&) {}

// ---- Closing together ----

void TfrmConsole::closeEvent(QCloseEvent* Event) {
  if (!FBoardClosing &&
      !AskYesNo(this, Console::tr(
                          "The board cannot be driven without the console. Close both windows?"))) {
    Event->ignore();
    return;
  }
  Event->accept();
  // Set before closing the board, so the board's Close event does not make eventFilter schedule a
  // second close.
  FBoardClosing = true;
  FBoard.close();
}

bool TfrmConsole::eventFilter(QObject* Watched, QEvent* Event) {
  // Ignored while the console itself started the close.
  if (Watched == &FBoard && Event->type() == QEvent::Close && !FBoardClosing) {
    // Only once the board has agreed to close, so a refused close keeps both.
    QTimer::singleShot(0, this, [this] {
      if (FBoard.isVisible()) return;
      // Set so closeEvent closes without asking.
      FBoardClosing = true;
      close();
    });
  }
  // The board still receives its own Close event.
  return false;
}

void TfrmConsole::contextMenuEvent(QContextMenuEvent* Event) {
  // The board's menu appears at the click, as it does on the board.
  FBoard.PopupMenu()->popup(Event->globalPos());
}
