// The board's commands: one window-wide action per command carries its key;
// the buttons and the popup menu's entries trigger those actions, so a key,
// a button and an entry always run the same handler.

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QWidgetAction>

#include "board/HelpWindow.h"
#include "board/PopupMenuKeys.h"
#include "board/ScoreDisplay.h"
#include "clock/RoundFlow.h"
#include "dialogs/GamepadManager.h"
#include "dialogs/JudgesReport.h"
#include "input/Judges.h"
#include "match/Match.h"
#include "model/DorvaneError.h"
#include "model/Labels.h"
#include "model/NumberText.h"
#include "model/Settings.h"
#include "platform/ProfileFile.h"
#include "platform/ProgramDir.h"
#include "platform/UserFolders.h"
#include "update/UpdateCheck.h"
#include "widgets/MessageBoxes.h"

namespace {

// Property under which AddMenuEntry stores an entry's key text, so SetEntryCaption can rebuild the
// caption whenever the label texts change without asking the command action again.
const char kKeyTextProperty[] = "keyText";

// A menu entry shows its key in the key column, after the tab, without
// owning the key: the window's command action does.
void SetEntryCaption(QAction* Entry, const QString& Caption) {
  // A caption C with key text K becomes C, a tab, then K, which Qt shows in the key column; an
  // entry whose command has no key gets the bare caption with no trailing tab.
  const QString Key = Entry->property(kKeyTextProperty).toString();
  Entry->setText(Key.isEmpty() ? Caption : Caption + QLatin1Char('\t') + Key);
}

// ReadRequestNames and mniRequestPlayerClick must use this same section and key pair, or the
// choice written would not be the one read back.
QString RequestNamesKey() { return QStringLiteral("RequestNames"); }
QString ConfigSection() { return QStringLiteral("Config"); }

}  // namespace

// Every handler reached from a key, a button or a menu entry runs through here, so a TDorvaneError
// or std::exception thrown anywhere in a command becomes an error box on the operator window
// rather than leaving the Qt event handler. TDorvaneError is caught first so its own Message is
// shown; other exceptions show their what() text decoded as local 8-bit. Anything not derived from
// std::exception is not caught here.
void TfrmDorvane::RunCommand(const std::function<void()>& Command) {
  // A message box lets the board paint: its texts are fitted first.
  const auto ShowFailure = [this](const QString& Message) {
    // ReleaseFits clears FFitsHeld and fits every label and button before the modal box starts its
    // own event loop.
    ReleaseFits();
    ShowErrorBox(OperatorWindow(), Message);
  };
  try {
    Command();
  } catch (const TDorvaneError& Error) {
    ShowFailure(Error.Message());
  } catch (const std::exception& Error) {
    ShowFailure(QString::fromLocal8Bit(Error.what()));
  }
}

// Every command of the table gets a window-wide action; one with a key
// owns the key, so it works whichever of the board's widgets has the focus.
void TfrmDorvane::BuildCommands() {
  // FCommands holds one action per command id, so each Id must fall within its size. A repeated id
  // would replace the earlier action in that slot, while the earlier action stays added to the
  // window.
  for (const TCommandEntry& Entry : CommandTable()) {
    auto* Action = new QAction(this);
    // Entry.Key is a C string, and an empty one means no key. The action is still made so that
    // buttons and menu entries can trigger it; the key text is parsed in QKeySequence's portable
    // form.
    if (*Entry.Key) {
      Action->setShortcut(QKeySequence(QString::fromLatin1(Entry.Key)));
      Action->setShortcutContext(Qt::WindowShortcut);
    }
    addAction(Action);
    FCommands[static_cast<size_t>(Entry.Id)] = Action;
    // Id is captured by value, so the key, the button and the menu entry all land in Execute
    // through RunCommand.
    connect(Action, &QAction::triggered, this,
            [this, Id = Entry.Id] { RunCommand([this, Id] { Execute(Id); }); });
  }
}

void TfrmDorvane::Execute(TCommandId Id) {
  // The window actions are never disabled (ShowCommands only disables buttons and entries), so
  // this check is what stops a key from acting in a state where its command is not available.
  if (!CommandAvailable(Id, FMatch.State())) return;
  using C = TCommandId;
  // Each case returns the void result of its handler. An id with no case falls out of the switch
  // and does nothing.
  switch (Id) {
    case C::RedPoint:
      return FMatch.AddPoint(TSide::Red);
    case C::RedPointBack:
      return FMatch.TakeBackPoint(TSide::Red);
    case C::RedDeduction:
      return FMatch.AddDeduction(TSide::Red);
    case C::RedDeductionBack:
      return FMatch.TakeBackDeduction(TSide::Red);
    case C::RedWarning:
      return FMatch.AddWarning(TSide::Red);
    case C::RedWarningBack:
      return FMatch.TakeBackWarning(TSide::Red);
    case C::BluePoint:
      return FMatch.AddPoint(TSide::Blue);
    case C::BluePointBack:
      return FMatch.TakeBackPoint(TSide::Blue);
    case C::BlueDeduction:
      return FMatch.AddDeduction(TSide::Blue);
    case C::BlueDeductionBack:
      return FMatch.TakeBackDeduction(TSide::Blue);
    case C::BlueWarning:
      return FMatch.AddWarning(TSide::Blue);
    case C::BlueWarningBack:
      return FMatch.TakeBackWarning(TSide::Blue);
    case C::StartRound:
      return FMatch.StartRound();
    case C::StopRound:
      return FMatch.StopRound();
    case C::Pause:
      return FMatch.TogglePause();
    case C::Injury:
      return FMatch.ToggleInjury();
    case C::NewGame:
      // Asked for by a command: the new game asks its questions.
      return mniNewGameClick(CommandAction(Id));
    // +1 and -1 are seconds, as the menu captions "Clock +1 s" and "Clock -1 s" show.
    case C::ClockPlus:
      return FMatch.CorrectClock(+1);
    case C::ClockMinus:
      return FMatch.CorrectClock(-1);
    case C::Help:
      return HelpExecute();
    case C::Exit:
      return mniExitClick();
    case C::RedRetires:
      return FMatch.Retire(TSide::Red);
    case C::BlueRetires:
      return FMatch.Retire(TSide::Blue);
    case C::Configuration:
      return mniConfigurationClick();
    case C::GamepadManager:
      return mniButtonMgrClick();
    case C::JudgesReport:
      return mniJudgesReportClick();
    case C::CheckForUpdates:
      return mniWebUpdateClick();
    case C::ProductNews:
      return mniProductNewsClick();
  }
}

// Enables each button and menu entry from CommandAvailable for the given state. Before the popup
// menu is built, FCommandEntries is empty and mniInjuryEntry is null, so only the buttons are
// touched. ShowRound false leaves the round field's text as it is.
void TfrmDorvane::ShowCommands(const TMatchState& State, bool ShowRound) {
  for (const auto& [Id, Button] : FCommandButtons) Button->setEnabled(CommandAvailable(Id, State));
  for (const auto& [Id, Entry] : FCommandEntries) Entry->setEnabled(CommandAvailable(Id, State));
  // The injury entry keeps its caption; its tick shows injury time running.
  if (mniInjuryEntry) mniInjuryEntry->setChecked(State.Clock.State == TClockPhase::Injury);
  // For example, round 2 shows "2". QLineEdit::setText also clears the field's modified flag, so a
  // round written here is not taken as an operator edit by mniSetRoundChange.
  if (ShowRound && mniSetRound) mniSetRound->setText(QString::number(State.Round));
}

// The entry does not own the key: it only copies the key text of the command's window action in
// native form. Its trigger goes through that action, so RunCommand and Execute's availability
// check apply to it as they do to a key. It is recorded in FCommandEntries so ShowCommands can
// enable or disable it.
QAction* TfrmDorvane::AddMenuEntry(QMenu* Menu, const QString& Caption, TCommandId Command,
                                   const QString& Hint) {
  auto* Entry = new QAction(Menu);
  const QString Key = CommandAction(Command)->shortcut().toString(QKeySequence::NativeText);
  Entry->setProperty(kKeyTextProperty, Key);
  SetEntryCaption(Entry, Caption);
  // A hint H with key text K gives the tooltip "H (K)"; with no key, the tooltip is the bare hint.
  Entry->setToolTip(Key.isEmpty() ? Hint : QStringLiteral("%1 (%2)").arg(Hint, Key));
  Entry->setStatusTip(Hint);
  connect(Entry, &QAction::triggered, this, [this, Command] { CommandAction(Command)->trigger(); });
  Menu->addAction(Entry);
  FCommandEntries.emplace_back(Command, Entry);
  return Entry;
}

// The menu is built on its first request and reused after that. Until then mnuPopUp is null, which
// SetCaptionsFromLabels checks before touching the entries.
QMenu* TfrmDorvane::PopupMenu() {
  if (!mnuPopUp) BuildPopupMenu();
  return mnuPopUp;
}

void TfrmDorvane::BuildPopupMenu() {
  mnuPopUp = new QMenu(this);
  mnuPopUp->setObjectName(QStringLiteral("mnuPopUp"));
  mnuPopUp->setToolTipsVisible(true);
  // Plain entries run a member handler that is not in the command table. They have no key and are
  // not in FCommandEntries, so ShowCommands never disables them. RunCommand still turns a thrown
  // error, such as mniRequestPlayerClick's failed write, into an error box.
  auto AddPlainEntry = [this](QMenu* Menu, const QString& Caption, const QString& Hint,
                              void (TfrmDorvane::*Handler)()) {
    QAction* Entry = Menu->addAction(Caption);
    Entry->setToolTip(Hint);
    Entry->setStatusTip(Hint);
    connect(Entry, &QAction::triggered, this,
            [this, Handler] { RunCommand([this, Handler] { (this->*Handler)(); }); });
    return Entry;
  };

  using C = TCommandId;
  AddMenuEntry(mnuPopUp, QCoreApplication::translate("Board", "New game"), C::NewGame,
               QCoreApplication::translate("Board", "New game"));
  mniRequestPlayer =
      AddPlainEntry(mnuPopUp, QCoreApplication::translate("Board", "Request player names"),
                    QCoreApplication::translate("Board", "Request player names on new game"),
                    &TfrmDorvane::mniRequestPlayerClick);
  mniRequestPlayer->setCheckable(true);
  mnuPopUp->addSeparator();
  // Entries made with an empty caption get their text from the labels when ShowStateInMenu runs at
  // the end of this build.
  mniStartRoundEntry = AddMenuEntry(mnuPopUp, QString(), C::StartRound,
                                    QCoreApplication::translate("Board", "Start round"));
  mniStopRound = AddMenuEntry(mnuPopUp, QString(), C::StopRound,
                              QCoreApplication::translate("Board", "Stop round"));
  mnuPopUp->addSeparator();

  // "Set round": a number field in the menu, acting on Enter or on leaving it.
  auto* SetRoundBox = new QWidget(mnuPopUp);
  auto* SetRoundLayout = new QHBoxLayout(SetRoundBox);
  SetRoundLayout->setContentsMargins(24, 2, 8, 2);
  SetRoundLayout->addWidget(
      new QLabel(QCoreApplication::translate("Board", "Set round"), SetRoundBox));
  mniSetRound = new QLineEdit(SetRoundBox);
  mniSetRound->setObjectName(QStringLiteral("mniSetRound"));
  mniSetRound->setFixedWidth(100);
  mniSetRound->setToolTip(QCoreApplication::translate("Board", "Set round"));
  SetRoundLayout->addWidget(mniSetRound);
  auto* SetRoundEntry = new QWidgetAction(mnuPopUp);
  SetRoundEntry->setDefaultWidget(SetRoundBox);
  mnuPopUp->addAction(SetRoundEntry);
  // editingFinished fires both on Enter and on leaving the field, so one edit can fire it twice;
  // mniSetRoundChange's modified check turns the second call into a no-op.
  connect(mniSetRound, &QLineEdit::editingFinished, this, [this] { mniSetRoundChange(); });
  mnuPopUp->addSeparator();

  mniInjuryEntry =
      AddMenuEntry(mnuPopUp, QString(), C::Injury, QCoreApplication::translate("Board", "Injury"));
  // Clicking toggles the tick, but ShowCommands rewrites it from the clock phase.
  mniInjuryEntry->setCheckable(true);
  mniPauseEntry =
      AddMenuEntry(mnuPopUp, QString(), C::Pause, QCoreApplication::translate("Board", "Pause"));
  AddMenuEntry(
      mnuPopUp, QCoreApplication::translate("Board", "Clock +1 s"), C::ClockPlus,
      QCoreApplication::translate("Board", "One second more on a stopped or paused clock"));
  AddMenuEntry(
      mnuPopUp, QCoreApplication::translate("Board", "Clock -1 s"), C::ClockMinus,
      QCoreApplication::translate("Board", "One second less on a stopped or paused clock"));

  QMenu* RedGroup = mnuPopUp->addMenu(QCoreApplication::translate("Board", "Red"));
  AddMenuEntry(RedGroup, QCoreApplication::translate("Board", "Hong"), C::RedPoint,
               QCoreApplication::translate("Board", "Hong +"));
  AddMenuEntry(RedGroup, QCoreApplication::translate("Board", "Hong"), C::RedPointBack,
               QCoreApplication::translate("Board", "Hong -"));
  RedGroup->addSeparator();
  mniRed1Penalty = AddMenuEntry(RedGroup, QString(), C::RedDeduction,
                                QCoreApplication::translate("Board", "1 point penalty +"));
  AddMenuEntry(RedGroup, QCoreApplication::translate("Board", "Red 1 point penalty -"),
               C::RedDeductionBack, QCoreApplication::translate("Board", "Red 1 point penalty -"));
  mniRedHalfPoint = AddMenuEntry(RedGroup, QString(), C::RedWarning,
                                 QCoreApplication::translate("Board", "Half point penalty"));
  AddMenuEntry(RedGroup, QCoreApplication::translate("Board", "Red half point penalty -"),
               C::RedWarningBack, QCoreApplication::translate("Board", "Red half point penalty -"));

  QMenu* BlueGroup = mnuPopUp->addMenu(QCoreApplication::translate("Board", "Blue"));
  AddMenuEntry(BlueGroup, QCoreApplication::translate("Board", "Chong"), C::BluePoint,
               QCoreApplication::translate("Board", "Chong +"));
  AddMenuEntry(BlueGroup, QCoreApplication::translate("Board", "Chong"), C::BluePointBack,
               QCoreApplication::translate("Board", "Chong -"));
  BlueGroup->addSeparator();
  mniBlue1Penalty = AddMenuEntry(BlueGroup, QString(), C::BlueDeduction,
                                 QCoreApplication::translate("Board", "1 point penalty +"));
  AddMenuEntry(BlueGroup, QCoreApplication::translate("Board", "Blue 1 point penalty -"),
               C::BlueDeductionBack,
               QCoreApplication::translate("Board", "Blue 1 point penalty -"));
  mniBlueHalfPoint = AddMenuEntry(BlueGroup, QString(), C::BlueWarning,
                                  QCoreApplication::translate("Board", "Half point penalty"));
  AddMenuEntry(BlueGroup, QCoreApplication::translate("Board", "Blue half point penalty -"),
               C::BlueWarningBack,
               QCoreApplication::translate("Board", "Blue half point penalty -"));

  const QString BlueRetires = QCoreApplication::translate("Board", "Blue retires");
  AddMenuEntry(mnuPopUp, BlueRetires, C::BlueRetires, BlueRetires);
  const QString RedRetires = QCoreApplication::translate("Board", "Red retires");
  AddMenuEntry(mnuPopUp, RedRetires, C::RedRetires, RedRetires);
  mnuPopUp->addSeparator();
  AddBoardScreenMenu(mnuPopUp);
  AddMenuEntry(mnuPopUp, QCoreApplication::translate("Board", "Configuration"), C::Configuration,
               QCoreApplication::translate("Board", "Configuration"));
  AddMenuEntry(mnuPopUp, QCoreApplication::translate("Board", "Gamepad manager ..."),
               C::GamepadManager, QCoreApplication::translate("Board", "Gamepad manager "));
  AddMenuEntry(mnuPopUp, QCoreApplication::translate("Board", "Judges' report"), C::JudgesReport,
               QCoreApplication::translate("Board", "Judges' presses in this match"));
  mnuPopUp->addSeparator();
  mniWebUpdate =
      AddMenuEntry(mnuPopUp, QCoreApplication::translate("Board", "Check for updates ..."),
                   C::CheckForUpdates, QCoreApplication::translate("Board", "Check for updates "));
  // The package manager updates an installed copy.
  mniWebUpdate->setVisible(!IsInstalledCopy());
  AddMenuEntry(mnuPopUp, QCoreApplication::translate("Board", "Product news ..."), C::ProductNews,
               QCoreApplication::translate("Board", "Product news "));
  mnuPopUp->addSeparator();
  AddMenuEntry(mnuPopUp, QCoreApplication::translate("Board", "Exit"), C::Exit,
               QCoreApplication::translate("Board", "Exit"));

  new TPopupMenuKeys(
      mnuPopUp, mniSetRound, [this] { mniSetRoundChange(); },
      QList<QAction*>(FCommands.begin(), FCommands.end()));
  // Availability is refreshed each time the menu opens, since the match state may have changed
  // while the menu was closed.
  connect(mnuPopUp, &QMenu::aboutToShow, this, [this] { mnuPopUpPopup(); });
  // After any entry, also one in the Red or Blue group (their clicks reach
  // this menu's signal too).
  connect(mnuPopUp, &QMenu::triggered, this, [this] { FMatch.UpdateCommands(); });
  // This must come last, because it writes to the entry pointers and to the round field assigned
  // above.
  ShowStateInMenu();
}

// mniRequestPlayer is dereferenced without a check, so this runs only after BuildPopupMenu has
// made it.
void TfrmDorvane::ShowStateInMenu() {
  mniRequestPlayer->setChecked(FRequestNames);
  SetEntryCaptionsFromLabels();
  ShowCommands(FMatch.State(), true);
}

// mniStartRound, mniPause and mniStartInjuryTime are buttons from BuildButtons. The menu entries
// are updated only if the menu exists; a menu built later takes its captions through
// ShowStateInMenu.
void TfrmDorvane::SetCaptionsFromLabels() {
  // One read of the file per caption.
  SetButtonCaption(mniStartRound, StartText());
  SetButtonCaption(mniPause, PauseText());
  SetButtonCaption(mniStartInjuryTime, InjuryText());
  SetButtonCaption(btnRedDeduction, DeductionText());
  SetButtonCaption(btnBlueDeduction, DeductionText());
  SetButtonCaption(btnRedWarning, WarningText());
  SetButtonCaption(btnBlueWarning, WarningText());
  if (mnuPopUp) SetEntryCaptionsFromLabels();
}

// SetEntryCaption keeps each entry's stored key text, so the key column survives a change of
// labels.
void TfrmDorvane::SetEntryCaptionsFromLabels() {
  SetEntryCaption(mniStartRoundEntry, StartText());
  SetEntryCaption(mniPauseEntry, PauseText());
  SetEntryCaption(mniInjuryEntry, InjuryText());
  SetEntryCaption(mniBlue1Penalty, DeductionText());
  SetEntryCaption(mniRed1Penalty, DeductionText());
  SetEntryCaption(mniBlueHalfPoint, WarningText());
  SetEntryCaption(mniRedHalfPoint, WarningText());
  SetEntryCaption(mniStopRound, StopText());
}

void TfrmDorvane::mousePressEvent(QMouseEvent* Event) {
  // Labels, lights and markers pass their presses on to the board. The
  // audience never sees the menu while a console drives the board.
  if (Event->button() == Qt::RightButton && !FOperatorWindow) {
    // The float global position is truncated to a whole screen point for popup().
    ShowPopupMenu(Event->globalPosition().toPoint());
  }
}

void TfrmDorvane::btnPopupMenuClick() { ShowPopupMenu(QCursor::pos()); }

void TfrmDorvane::ShowPopupMenu(QPoint ScreenPos) { PopupMenu()->popup(ScreenPos); }

// Refreshes which commands are enabled before the menu shows.
void TfrmDorvane::mnuPopUpPopup() { FMatch.UpdateCommands(); }

void TfrmDorvane::mniSetRoundChange() {
  // Leaving the field after Enter must not set the round a second time.
  if (!mniSetRound->isModified()) return;
  // The flag is cleared before SetRound runs, so a SetRound that throws is not retried when the
  // field loses focus.
  mniSetRound->setModified(false);
  RunCommand([this] { FMatch.SetRound(mniSetRound->text()); });
  // This runs outside RunCommand, so it runs even when SetRound fails and the board shows the
  // state as it now stands.
  FMatch.UpdateCommands();
}

bool TfrmDorvane::ReadRequestNames() const {
  const QString Text =
      ReadProfileString(SettingsFilePath(), ConfigSection(), RequestNamesKey(), QString());
  // Any text for which ParseIntegerText gives no value counts as on. Otherwise a parsed 0 is off
  // and any other number is on, e.g. "0" gives false and "2" gives true.
  return ParseIntegerText(Text).value_or(1) != 0;
}

void TfrmDorvane::mniRequestPlayerClick() {
  const QString Path = SettingsFilePath();
  // The checkable entry has already toggled when triggered runs, so isChecked is the new choice.
  // FRequestNames takes it even if the write below fails; that error reaches the operator through
  // RunCommand.
  FRequestNames = mniRequestPlayer->isChecked();
  const QString Value = FRequestNames ? QStringLiteral("1") : QStringLiteral("0");
  if (!WriteProfileString(Path, ConfigSection(), RequestNamesKey(), Value)) {
    throw TDorvaneError(QCoreApplication::translate("Board", "Unable to write to %1")
                            .arg(QDir::toNativeSeparators(Path)));
  }
}

void TfrmDorvane::HelpExecute() { ShowOperatorHelp(OperatorWindow()); }

// The board's own Ctrl+X closes at once; asked anywhere else (the console),
// a running match is asked about first.
void TfrmDorvane::mniExitClick() {
  if (isActiveWindow() || ConfirmWhileMatchRuns(ExitQuestion())) close();
}

// The dialog polls the gamepads itself, so it never opens beside a clock run.
void TfrmDorvane::mniButtonMgrClick() {
  if (FMatch.RoundFlow().ClockExists()) return;
  ShowGamepadManager(OperatorWindow(), FMatch.JoySticks(), FMatch.Judges(), FConfig);
}

void TfrmDorvane::mniJudgesReportClick() {
  // Like the gamepad manager, the report does nothing while a clock exists. It opens over the
  // board rather than over the operator window.
  if (FMatch.RoundFlow().ClockExists()) return;
  ShowJudgesReport(this, FMatch.JudgesReport());
}
