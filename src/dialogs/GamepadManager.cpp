/*
 * Builds and drives a dialog that lists the judges, shows and edits which gamepad button each vote
 * uses, and lights a red and a blue lamp as the selected judge presses. Two 10 ms timers share the
 * work: tmrPoll, started on each show, polls every pad with the dialog as click watcher, so
 * ButtonClick reports releases, and TestJoySticksPolled then handles the selected judge's pending
 * votes or learns a held button into the focused field. tmrHandset keeps the lamps updating after
 * a click. Edits reach a judge only through Apply, which turns the shown fields into buttons of
 * that judge's pad.
 */
#include "dialogs/GamepadManager.h"

#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "input/ElectronicScoring.h"
#include "input/GamepadDevices.h"
#include "input/Judges.h"
#include "input/PadStatusText.h"
#include "model/DorvaneError.h"
#include "model/NumberText.h"
#include "model/Settings.h"
#include "model/VoteButtons.h"
#include "platform/TimeSource.h"
#include "rules/RuleSet.h"
#include "widgets/BoardShapes.h"
#include "widgets/MessageBoxes.h"

namespace {

// Period of both timers in milliseconds; polling, learning of held buttons and the lamps all
// advance at this pace.
constexpr int PollMs = 10;
// "None" for a judge and for a button: some languages say it differently.
QString NoJudgeText() { return QCoreApplication::translate("Gamepads", "None", "no judge"); }
QString NoButtonText() { return QCoreApplication::translate("Gamepads", "None", "no button"); }

// The label is the field's buddy, so a mnemonic in Caption moves focus to the field; Name becomes
// the field's object name.
QLineEdit* AddButtonField(QFormLayout* Form, const QString& Caption, const char* Name) {
  auto* Field = new QLineEdit;
  Field->setObjectName(QLatin1String(Name));
  auto* Label = new QLabel(Caption);
  Label->setBuddy(Field);
  Form->addRow(Label, Field);
  return Field;
}

// Adds a 36 by 36 lamp, unlit at first, with its caption in column 0 and the lamp in column 1 of
// grid row Row; Parent owns the lamp from creation, before the grid places it.
TBoardShape* AddLight(QWidget* Parent, QGridLayout* Grid, int Row, const QString& Caption,
                      const char* Name) {
  auto* Light = new TBoardShape(Parent, clUnlitLight);
  Light->setObjectName(QLatin1String(Name));
  Light->setFixedSize(36, 36);
  Grid->addWidget(new QLabel(Caption), Row, 0);
  Grid->addWidget(Light, Row, 1);
  return Light;
}

}  // namespace

TGamepadManagerDialog::TGamepadManagerDialog(QWidget* Owner, TSysJoySticks& JoySticks,
                                             TJudgeList& Judges, const TSettings& Config)
    : QDialog(Owner), FJoySticks(JoySticks), FJudges(Judges), FConfig(Config) {
  setObjectName(QStringLiteral("frmTestButtons"));
  setWindowTitle(QCoreApplication::translate("Gamepads", "Gamepad management"));
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setSizeGripEnabled(true);
  BuildDialog();
  // Before the first show, so the dialog is sized to the rows it shows.
  for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
    // Each field's form is the layout of its group box; setRowVisible hides label and field
    // together, so votes the rule set does not score take no room.
    auto* Form = qobject_cast<QFormLayout*>(edtVotes[Vote]->parentWidget()->layout());
    Form->setRowVisible(edtVotes[Vote], InPlay(Vote));
  }

  // Both timers are children of the dialog and go with it; they only start later, tmrPoll on show
  // and tmrHandset on a click.
  tmrPoll = new QTimer(this);
  tmrPoll->setInterval(PollMs);
  connect(tmrPoll, &QTimer::timeout, this, [this] { tmrPollTimer(); });
  tmrHandset = new QTimer(this);
  tmrHandset->setInterval(PollMs);
  connect(tmrHandset, &QTimer::timeout, this, [this] { tmrHandSetTimer(); });

  connect(lstJudge, &QListWidget::currentRowChanged, this, [this] { lstJudgeClick(); });
  connect(btnClear, &QPushButton::clicked, this, [this] { btnClearClick(); });
  // A field that is not a whole number ends up in an error box instead of leaving the slot as an
  // exception.
  connect(btnApply, &QPushButton::clicked, this, [this] {
    try {
      btnApplyClick();
    } catch (const TDorvaneError& Error) {
      ShowErrorBox(this, Error.Message());
    }
  });
  connect(btnClose, &QPushButton::clicked, this, &QDialog::reject);
}

// Both timers stop here, before the members are torn down.
TGamepadManagerDialog::~TGamepadManagerDialog() { FormDestroy(); }

void TGamepadManagerDialog::BuildDialog() {
  lstJudge = new QListWidget;
  lstJudge->setObjectName(QStringLiteral("lstJudge"));
  auto* JudgesLabel = new QLabel(QCoreApplication::translate("Gamepads", "&Judges"));
  JudgesLabel->setBuddy(lstJudge);
  lblPads = new QLabel;
  lblPads->setObjectName(QStringLiteral("lblPads"));

  auto* RedGroup = new QGroupBox(QCoreApplication::translate("Gamepads", " Red player "));
  auto* RedForm = new QFormLayout(RedGroup);
  auto* BlueGroup = new QGroupBox(QCoreApplication::translate("Gamepads", " Blue player "));
  auto* BlueForm = new QFormLayout(BlueGroup);
  for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
    const TVoteButtonDef& Def = VoteButtons[Vote];
    edtVotes[Vote] =
        AddButtonField(Def.Side == TSide::Red ? RedForm : BlueForm,
                       QCoreApplication::translate("Gamepads", Def.Caption), Def.FieldName);
  }

  auto* Status = new QGridLayout;
  lblLastJudge = new QLabel(NoJudgeText());
  lblLastJudge->setObjectName(QStringLiteral("lblLastJudge"));
  lblLastBtn = new QLabel(NoButtonText());
  lblLastBtn->setObjectName(QStringLiteral("lblLastBtn"));
  Status->addWidget(new QLabel(QCoreApplication::translate("Gamepads", "Last judge")), 0, 0);
  Status->addWidget(lblLastJudge, 0, 1);
  Status->addWidget(new QLabel(QCoreApplication::translate("Gamepads", "Last button")), 1, 0);
  Status->addWidget(lblLastBtn, 1, 1);
  shpR = AddLight(this, Status, 2, QCoreApplication::translate("Gamepads", "Red player"), "shpR");
  shpB = AddLight(this, Status, 3, QCoreApplication::translate("Gamepads", "Blue player"), "shpB");
  // The empty third column takes the spare width, keeping captions and lamps packed to the left.
  Status->setColumnStretch(2, 1);

  btnClear = new QPushButton(QCoreApplication::translate("Gamepads", "C&lear"));
  btnApply = new QPushButton(QCoreApplication::translate("Gamepads", "&Apply"));
  // Apply stays disabled until a learned button makes the shown assignments valid; choosing a
  // judge or applying disables it again.
  btnApply->setEnabled(false);
  btnClose = new QPushButton(QCoreApplication::translate("Gamepads", "&Close"));
  btnClose->setDefault(true);
  auto* Commands = new QHBoxLayout;
  Commands->addStretch();
  Commands->addWidget(btnClear);
  Commands->addWidget(btnApply);
  Commands->addWidget(btnClose);

  auto* JudgeColumn = new QVBoxLayout;
  JudgeColumn->addWidget(JudgesLabel);
  JudgeColumn->addWidget(lstJudge);
  JudgeColumn->addWidget(lblPads);
  auto* FieldColumn = new QVBoxLayout;
  FieldColumn->addWidget(RedGroup);
  FieldColumn->addWidget(BlueGroup);
  FieldColumn->addLayout(Status);
  auto* Columns = new QHBoxLayout;
  Columns->addLayout(JudgeColumn);
  // Only the field column stretches; the judge column keeps its natural width.
  Columns->addLayout(FieldColumn, 1);
  auto* Main = new QVBoxLayout(this);
  Main->addLayout(Columns, 1);
  Main->addLayout(Commands);
}

bool TGamepadManagerDialog::InPlay(size_t Vote) const {
  // The rule set is looked up from FConfig on every call; example: a vote button with 4 points is
  // in play only when MaxVotePoints is at least 4.
  return VoteButtons[Vote].Points <= RuleSetOf(FConfig).MaxVotePoints();
}

void TGamepadManagerDialog::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  if (QScreen* Screen = screen()) {
    // Centres the dialog on its screen's available area after the base show; the size is already
    // final because the hidden rows were set in the constructor.
    move(Screen->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  }
  FormShow();
}

void TGamepadManagerDialog::FormShow() {
  {
    // Signals are blocked while the list is rebuilt, so lstJudgeClick does not run for each
    // intermediate change; it runs once below for row 0.
    const QSignalBlocker Quiet(lstJudge);
    lstJudge->clear();
    for (int32_t Index = 0; Index < FJudges.Count(); ++Index) {
      lstJudge->addItem(JudgeText(Index + 1));
    }
    if (lstJudge->count() > 0) lstJudge->setCurrentRow(0);
  }
  if (lstJudge->count() > 0) lstJudgeClick();
  // A later show leaves an already running poll alone.
  if (!tmrPoll->isActive()) tmrPoll->start();
}

void TGamepadManagerDialog::FormDestroy() {
  tmrPoll->stop();
  tmrHandset->stop();
}

QString TGamepadManagerDialog::JudgeText(int32_t Position) const {
  return QCoreApplication::translate("Gamepads", "Judge ") + QString::number(Position);
}

TJudge* TGamepadManagerDialog::SelectedJudge() const {
  const int Row = lstJudge->currentRow();
  // The list is filled only at show, so the judge list may have changed since; the row must lie
  // inside both before indexing, and the pointer points into FJudges.
  if (Row < 0 || Row >= lstJudge->count() || Row >= FJudges.Count()) return nullptr;
  return &FJudges[Row];
}

void TGamepadManagerDialog::ClearFields() {
  for (QLineEdit* Field : edtVotes) Field->clear();
}

void TGamepadManagerDialog::lstJudgeClick() {
  // Both status labels are reset, so the last press shown never belongs to the previously chosen
  // judge.
  lblLastBtn->setText(NoButtonText());
  lblLastJudge->setText(NoJudgeText());
  const TJudge* Judge = SelectedJudge();
  if (!Judge) {
    ClearFields();
    return;
  }
  // A button the judge's gamepad lacks leaves its field as it was.
  for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
    if (const TJoyButton* Button = Judge->Votes[Vote]) {
      edtVotes[Vote]->setText(QString::number(Button->Number));
    }
  }
  // The fields now show the judge's own buttons, so there is nothing to apply.
  btnApply->setEnabled(false);
}

bool TGamepadManagerDialog::AssignmentsValid() const {
  // Texts are compared trimmed but not as numbers: " 3" and "3" clash, while "03" and "3" count as
  // different. Hidden fields are skipped on both sides, so a duplicate among them does not block
  // Apply.
  for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
    if (!InPlay(Vote)) continue;
    const QString Text = edtVotes[Vote]->text().trimmed();
    if (Text.isEmpty()) return false;
    for (size_t Other = Vote + 1; Other < VoteButtons.size(); ++Other) {
      if (InPlay(Other) && Text == edtVotes[Other]->text().trimmed()) return false;
    }
  }
  return true;
}

void TGamepadManagerDialog::btnApplyClick() {
  TJudge* Judge = SelectedJudge();
  // Without a selected judge, or with a judge that has no pad, there are no buttons to look up, so
  // nothing changes.
  if (!Judge || !Judge->JoyStick) return;
  for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
    if (!InPlay(Vote)) continue;
    const QString Text = edtVotes[Vote]->text();
    const std::optional<int32_t> Number = ParseIntegerText(Text);
    if (!Number) {
      throw TDorvaneError(
          QCoreApplication::translate("Gamepads", "'%1' is not a valid integer value").arg(Text));
    }
    // The number is looked up among the buttons of this judge's own pad, and the result replaces
    // the vote's previous button as it comes back.
    Judge->Votes[Vote] = Judge->JoyStick->Buttons.FindButton(*Number);
  }
  btnApply->setEnabled(false);
}

void TGamepadManagerDialog::tmrPollTimer() {
  // Poll gets the dialog as watcher, so ButtonClick runs during this call; the pad text is written
  // only when it differs, so the label is not set anew every tick.
  FJoySticks.Poll(this);
  TestJoySticksPolled();
  const QString Pads = PadStatusText(FJudges, FJoySticks, FConfig.NumButtons);
  if (lblPads->text() != Pads) lblPads->setText(Pads);
}

// Runs inside the poll with the gamepad list's and Pad's button lock held.
bool TGamepadManagerDialog::ButtonClick(TMyJoyStick& Pad, TJoyButton& Button) {
  lblLastBtn->setText(QString::number(Button.Number));
  QString Judge = NoJudgeText();
  // The first judge whose pad is Pad is named; judges beyond the list's rows are not searched, and
  // a pad that no judge holds leaves "None".
  for (int32_t Index = 0; Index < lstJudge->count() && Index < FJudges.Count(); ++Index) {
    if (FJudges[Index].JoyStick == &Pad) {
      Judge = JudgeText(Index + 1);
      break;
    }
  }
  lblLastJudge->setText(Judge);
  // Starts the lamp refresh unless it is already running.
  if (!tmrHandset->isActive()) tmrHandset->start();
  return true;
}

void TGamepadManagerDialog::TestJoySticksPolled() {
  TJudge* Judge = SelectedJudge();
  if (!Judge) return;
  // The lamps are refreshed on every poll as well, not only while tmrHandset runs.
  tmrHandSetTimer();
  const TSteadyTime PollTime = TSteadyClock::now();

  // A new press of one of the judge's vote buttons is shown and used up.
  TJoyButton* Vote = nullptr;
  // The loop does not stop at the first hit, so the last pending vote in VoteButtons order wins.
  // Example: with votes 0 and 2 both pending, vote 2 is shown and cleared, while vote 0 stays
  // pending for the next poll 10 ms later, if still inside the Transiency window.
  for (size_t Index = 0; Index < VoteButtons.size(); ++Index) {
    TJoyButton* Button = Judge->Votes[Index];
    if (InPlay(Index) && Button && Button->IsPendingWithin(FConfig.Transiency, PollTime)) {
      Vote = Button;
    }
  }
  if (Vote) {
    Vote->Pending = false;
    lblLastBtn->setText(QString::number(Vote->Number));
    lblLastJudge->setText(JudgeText(lstJudge->currentRow() + 1));
    return;
  }

  // A held button is learned into the focused field.
  if (!Judge->JoyStick) return;
  // 0 stands for no held button, so the first down button in list order with a non-zero number is
  // taken; the braces end the life of the list returned by LockList before any widget is touched.
  int32_t Held = 0;
  {
    const auto Buttons = Judge->JoyStick->Buttons.LockList();
    for (int32_t Index = 0; Index < Buttons.Count() && Held == 0; ++Index) {
      if (Buttons[Index].IsDown()) Held = Buttons[Index].Number;
    }
  }
  if (Held == 0) return;
  lblLastBtn->setText(QString::number(Held));
  // Only the field with focus learns the button. Once the fields pass AssignmentsValid, focus
  // moves to Apply, so the same held button, seen again at the next poll, is not written into
  // another field.
  for (QLineEdit* Field : edtVotes) {
    if (focusWidget() != Field) continue;
    Field->setText(QString::number(Held));
    btnApply->setEnabled(AssignmentsValid());
    if (btnApply->isEnabled()) btnApply->setFocus();
    break;
  }
}

void TGamepadManagerDialog::tmrHandSetTimer() {
  const TJudge* Judge = SelectedJudge();
  if (!Judge) return;
  // Votes without a button keep the default press start of TVotePressStarts.
  TVotePressStarts Presses;
  for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
    if (const TJoyButton* Button = Judge->Votes[Vote]) Presses[Vote] = Button->PressStart;
  }
  // KeepRefreshing is told whether ShowJudgeLights returned a count above zero.
  KeepRefreshing(*tmrHandset,
                 ShowJudgeLights(Presses, shpR, shpB, TSteadyClock::now(), FConfig) > 0);
}

void ShowGamepadManager(QWidget* Owner, TSysJoySticks& JoySticks, TJudgeList& Judges,
                        const TSettings& Config) {
  const auto Dialog = std::make_unique<TGamepadManagerDialog>(Owner, JoySticks, Judges, Config);
  Dialog->exec();
}
