/*
 * Presents every setting as a two-column tree of value rows grouped under category items, with a
 * large timer label beneath that previews a timer's time and colour on the chosen background.
 * BuildRows creates the rows once from ConfigRowDefs and indexes them by TConfigRow in FRowItems,
 * and LoadRows fills their value cells from TSettings; colour rows keep a QColor in a data role
 * instead of text. Editors open only through keys, a click or the delegate's callback, and Tab
 * steps from value row to value row. On OK, StoreRows converts every row before writing any
 * setting, and a refused row is selected and its message shown. ShowConfigDialog runs load, exec
 * and save in that order.
 */
#include "dialogs/ConfigDialog.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "dialogs/AdvancedOptions.h"
#include "dialogs/ConfigRowDelegate.h"
#include "dialogs/DialogButtons.h"
#include "model/DorvaneError.h"
#include "model/NumberText.h"
#include "model/Settings.h"
#include "model/SettingsDefs.h"
#include "model/StringFn.h"
#include "widgets/BoardFont.h"
#include "widgets/ColorConversion.h"
#include "widgets/MessageBoxes.h"

namespace {

// Category items never get this role, which is how RowOf tells them apart from value rows.
constexpr int RowRole = Qt::UserRole;  // int(TConfigRow) on the caption cell

QString CheckText(bool On) {
  return On ? QCoreApplication::translate("Configuration", "True")
            : QCoreApplication::translate("Configuration", "False");
}

QString NumberText(double Value) { return FormatFixedText(Value, 1); }

std::optional<TConfigRow> RowOf(const QTreeWidgetItem* Item) {
  if (!Item) return std::nullopt;
  const QVariant Row = Item->data(0, RowRole);
  if (!Row.isValid()) return std::nullopt;
  // The int was written by BuildRows from Def.Row, so it casts straight back to the row id.
  return static_cast<TConfigRow>(Row.toInt());
}

// The time row a timer preview shows and the colour it is drawn in.
struct TPreviewedTimer {
  TConfigRow TimeRow;
  TConfigRow ColorRow;
};

// A time row and its colour row map to the same pair, so selecting either one previews the same
// timer; the coach time is drawn in the break colour.
std::optional<TPreviewedTimer> PreviewedTimer(TConfigRow Row) {
  using enum TConfigRow;
  switch (Row) {
    case RoundTime:
    case RoundColor:
      return TPreviewedTimer{RoundTime, RoundColor};
    case InjuryTime:
    case InjuryColor:
      return TPreviewedTimer{InjuryTime, InjuryColor};
    case CoachTime:
    case BreakColor:
      return TPreviewedTimer{CoachTime, BreakColor};
    default:
      return std::nullopt;
  }
}

// The number in Text, or the message that names what is wrong with it.
double CheckedNumber(const TConfigRowDef& Def, const QString& Text) {
  const TSettingDef& Setting = Def.Setting();
  const std::optional<double> Value = ParseSettingNumber(Setting, Text);
  // A failure throws TRefusedRow carrying the row, which accept uses to select it; for example
  // "abc" in a Float row gives "'abc' is not a valid floating point value".
  if (!Value) {
    throw TRefusedRow(
        Def.Row,
        Setting.Kind == TSettingKind::Float
            ? QCoreApplication::translate("Configuration",
                                          "'%1' is not a valid floating point value")
                  .arg(Text)
            : QCoreApplication::translate("Configuration", "'%1' is not a valid integer value")
                  .arg(Text));
  }
  // A number that parses but lies outside Setting.Range is refused, and the message quotes the
  // range's own text.
  if (!Setting.Range.Contains(*Value)) {
    throw TRefusedRow(
        Def.Row, QCoreApplication::translate("Configuration",
                                             "'%1' is not a valid value for \"%2\": it must be %3")
                     .arg(Text, QCoreApplication::translate("Configuration", Def.Caption),
                          Setting.Range.Text()));
  }
  return *Value;
}

bool IsTimeRow(TConfigRow Row) {
  return Row == TConfigRow::RoundTime || Row == TConfigRow::InjuryTime ||
         Row == TConfigRow::CoachTime;
}

bool ChangesPreview(TConfigRow ColorRow) {
  // The background colour changes the preview as well, because the label is always painted on it.
  return PreviewedTimer(ColorRow) || ColorRow == TConfigRow::BGColor;
}

// Only the palette changes here; the Window colour shows because the constructor turns on
// setAutoFillBackground.
void SetLabelColors(QLabel* Label, const QColor& Background, const QColor& Text) {
  QPalette Palette = Label->palette();
  Palette.setColor(QPalette::Window, Background);
  Palette.setColor(QPalette::WindowText, Text);
  Label->setPalette(Palette);
}

}  // namespace

std::optional<QColor> ChooseColorWithDialog(QWidget* Parent, const QColor& Initial) {
  const QColor Chosen = QColorDialog::getColor(Initial, Parent);
  if (!Chosen.isValid()) return std::nullopt;
  return Chosen;
}

TConfigDialog::TConfigDialog(TSettings& Config, QWidget* Owner) : QDialog(Owner), FConfig(Config) {
  setWindowTitle(QCoreApplication::translate("Configuration", "Configuration"));

  Rows = new QTreeWidget;
  Rows->setObjectName(QStringLiteral("Rows"));
  Rows->setColumnCount(2);
  Rows->setHeaderHidden(true);
  Rows->setAlternatingRowColors(false);
  // A value changes only in an open editor, and only Space, Enter, F2 or a
  // click opens one: moving over a True/False row must never flip it.
  Rows->setEditTriggers(QAbstractItemView::EditKeyPressed);
  // The filter sees the list's key presses before the list does; see eventFilter.
  Rows->installEventFilter(this);
  // A single click on a value row opens its editor through EditRow.
  connect(Rows, &QAbstractItemView::clicked, this, &TConfigDialog::EditRow);
  Rows->setSelectionBehavior(QAbstractItemView::SelectRows);
  // When the delegate invokes this callback, the index is turned back into a row and that row's
  // colour is chosen; indexes of category items do nothing.
  Rows->setItemDelegate(new TConfigRowDelegate(
      [this](const QModelIndex& Index) {
        if (const auto Which = RowOf(Rows->itemFromIndex(Index))) ChooseRowColor(*Which);
      },
      Rows));
  // The rows must exist before expandAll, and before LoadRows reaches them through FRowItems.
  BuildRows();
  Rows->expandAll();
  Rows->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  Rows->header()->setStretchLastSection(true);

  lblTimer = new QLabel(QStringLiteral("3:00"));
  lblTimer->setObjectName(QStringLiteral("lblTimer"));
  lblTimer->setAlignment(Qt::AlignCenter);
  lblTimer->setAutoFillBackground(true);
  lblTimer->setFont(BoardFont(48));
  lblTimer->setMinimumHeight(72);
  // These colours hold only until ShowConfigDialog calls ShowTimerPreview(nullptr), which repaints
  // the label on the working background.
  SetLabelColors(lblTimer, Qt::black, Qt::white);

  QDialogButtonBox* Buttons = AddOkCancelButtons(this, btnOK, btnCancel);
  btnAdvanced = Buttons->addButton(QCoreApplication::translate("Configuration", "Advanced ..."),
                                   QDialogButtonBox::ActionRole);
  btnAdvanced->setObjectName(QStringLiteral("btnAdvanced"));
  // Without auto-default, focusing Advanced does not make it the button that Enter presses.
  btnAdvanced->setAutoDefault(false);
  connect(btnAdvanced, &QPushButton::clicked, this, &TConfigDialog::btnAdvancedClick);

  auto* Layout = new QVBoxLayout(this);
  Layout->addWidget(Rows, 1);
  Layout->addWidget(lblTimer);
  Layout->addWidget(Buttons);

  // These are connected after BuildRows, so creating the rows emits nothing to these slots.
  connect(Rows, &QTreeWidget::itemChanged, this, &TConfigDialog::OnRowChanged);
  connect(Rows, &QTreeWidget::currentItemChanged, this, &TConfigDialog::OnCurrentRowChanged);
  // The selection model's currentChanged reports the column, which currentItemChanged does not.
  connect(Rows->selectionModel(), &QItemSelectionModel::currentChanged, this,
          &TConfigDialog::OnCurrentCellChanged);

  // The list scrolls, so the dialog can shrink to fit a small screen with
  // its buttons on it; the margin leaves room for the window's frame.
  constexpr int FrameMargin = 48;
  const QScreen* Screen = Owner ? Owner->screen() : QGuiApplication::primaryScreen();
  // Without a screen a 460 by 728 area is assumed, so the size below works out to 460 by 680.
  const QRect Area = Screen ? Screen->availableGeometry() : QRect(0, 0, 460, 680 + FrameMargin);
  // For example, a work area 600 pixels high gives a dialog 552 pixels high: 600 minus the
  // 48-pixel margin.
  resize(std::min(460, Area.width()), std::min(680, Area.height() - FrameMargin));
  move(Area.center() - rect().center());
}

void TConfigDialog::BuildRows() {
  const auto Child = [](QTreeWidgetItem* Parent, const QString& Caption) {
    for (int I = 0; I < Parent->childCount(); ++I) {
      // A category with this caption is reused; the RowOf test skips a value row that happens to
      // share the caption.
      if (Parent->child(I)->text(0) == Caption && !RowOf(Parent->child(I))) return Parent->child(I);
    }
    auto* Category = new QTreeWidgetItem(Parent, {Caption});
    // Category items are enabled but neither selectable nor editable.
    Category->setFlags(Qt::ItemIsEnabled);
    Category->setFirstColumnSpanned(true);
    return Category;
  };

  // Sized to the number of definitions; each slot is filled below at index int(Def.Row).
  FRowItems.resize(ConfigRowDefs().size());
  QTreeWidgetItem* Root = Rows->invisibleRootItem();
  for (const TConfigRowDef& Def : ConfigRowDefs()) {
    QTreeWidgetItem* Parent = Root;
    if (*Def.Category)
      Parent = Child(Parent, QCoreApplication::translate("Configuration", Def.Category));
    if (*Def.SubCategory)
      Parent = Child(Parent, QCoreApplication::translate("Configuration", Def.SubCategory));
    // A category holding only hidden rows is hidden with them.
    if (Def.Hidden && Parent != Root && Parent->childCount() == 0) Parent->setHidden(true);

    auto* Item =
        new QTreeWidgetItem(Parent, {QCoreApplication::translate("Configuration", Def.Caption)});
    Item->setData(0, RowRole, static_cast<int>(Def.Row));
    // The delegate reads the editor kind and the choices from the value cell, column 1.
    Item->setData(1, TConfigRowDelegate::KindRole, static_cast<int>(Def.Kind()));
    Item->setData(1, TConfigRowDelegate::ChoicesRole, Def.Choices());
    Item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
    if (*Def.Hint) Item->setToolTip(0, QCoreApplication::translate("Configuration", Def.Hint));
    Item->setHidden(Def.Hidden);
    FRowItems[static_cast<size_t>(Def.Row)] = Item;
  }
}

QTreeWidgetItem* TConfigDialog::Row(TConfigRow Which) const {
  return FRowItems[static_cast<size_t>(Which)];
}

QString TConfigDialog::RowText(TConfigRow Which) const { return Row(Which)->text(1); }

void TConfigDialog::SetRowText(TConfigRow Which, const QString& Text) {
  Row(Which)->setText(1, Text);
}

QColor TConfigDialog::WorkingColor(TConfigRow Which) const {
  // Colours live in this role of the value cell, not in its text, and StoreRows reads them from
  // here.
  return Row(Which)->data(1, TConfigRowDelegate::WorkingColorRole).value<QColor>();
}

void TConfigDialog::SetWorkingColor(TConfigRow Which, TColor Color) {
  Row(Which)->setData(1, TConfigRowDelegate::WorkingColorRole, ToQColor(Color));
}

void TConfigDialog::LoadRows(const TSettings& Config) {
  // Blocking the tree's signals keeps itemChanged from reaching OnRowChanged while every value is
  // set.
  const QSignalBlocker NotTyping(Rows);  // loading is not a change to preview
  for (const TConfigRowDef& Def : ConfigRowDefs()) {
    const TSettingDef& Setting = Def.Setting();
    // Colours go in as TColor, checks as the translated True or False, numbers through NumberText,
    // and any other kind as the setting's own text.
    switch (Def.Kind()) {
      case TRowKind::Colour:
        SetWorkingColor(Def.Row, TColor(SettingValue(Config, Setting)));
        break;
      case TRowKind::Check:
        SetRowText(Def.Row, CheckText(SettingValue(Config, Setting) != 0));
        break;
      case TRowKind::Number:
        SetRowText(Def.Row, NumberText(SettingValue(Config, Setting)));
        break;
      default:
        SetRowText(Def.Row, SettingText(Config, Setting));
    }
  }
}

void TConfigDialog::StoreRows(TSettings& Config) const {
  // Every row is converted before any field changes: a bad row leaves the
  // settings as they were, not half stored.
  struct TStore {
    const TSettingDef* Setting;
    double Number;
    QString Text;
  };
  std::vector<TStore> Stores;
  for (const TConfigRowDef& Def : ConfigRowDefs()) {
    const TSettingDef& Setting = Def.Setting();
    const QString Text = RowText(Def.Row);
    switch (Def.Kind()) {
      case TRowKind::Text:
      case TRowKind::Choice:
        // Text and Choice rows keep the cell text; their number is left at 0 and never written.
        Stores.push_back({&Setting, 0, Text});
        break;
      case TRowKind::Check:
        Stores.push_back(
            {&Setting, Text.compare(CheckText(true), Qt::CaseInsensitive) == 0 ? 1.0 : 0.0, {}});
        break;
      case TRowKind::Colour:
        Stores.push_back({&Setting, double(FromQColor(WorkingColor(Def.Row))), {}});
        break;
      default:
        // CheckedNumber may throw here, while no setting has been written yet.
        Stores.push_back({&Setting, CheckedNumber(Def, Text), {}});
    }
  }
  for (const TStore& Store : Stores) {
    // The write follows the setting's Kind: Text settings take the string, and every other kind
    // takes the number.
    if (Store.Setting->Kind == TSettingKind::Text) {
      SetSettingText(Config, *Store.Setting, Store.Text);
    } else {
      SetSettingNumber(Config, *Store.Setting, Store.Number);
    }
  }
}

void TConfigDialog::accept() {
  try {
    StoreRows(FConfig);
  } catch (const TRefusedRow& Refused) {
    // The row is selected first, so the message is read beside it.
    Rows->setCurrentItem(Row(Refused.Row()), 1);
    Rows->scrollToItem(Row(Refused.Row()));
    ShowErrorBox(this, Refused.Message());
    Rows->setFocus();
    return;
  }
  // This is reached only when every row converted, so the dialog closes as Accepted.
  QDialog::accept();
}

void TConfigDialog::ShowTimerPreview(const QTreeWidgetItem* Item) {
  // The background always follows the working background colour; for a row that previews no timer
  // the digits keep their last colour and text.
  const QColor Background = WorkingColor(TConfigRow::BGColor);
  QColor Digits = lblTimer->palette().color(QPalette::WindowText);
  const std::optional<TConfigRow> Which = RowOf(Item);
  if (const auto Timer = Which ? PreviewedTimer(*Which) : std::nullopt) {
    // Unparsable time text counts as 0; "90.4" is rounded to 90 seconds before it is formatted.
    const double Seconds = ParseFloatText(RowText(Timer->TimeRow)).value_or(0);
    lblTimer->setText(FormatSecondsHMS(std::nearbyint(Seconds)));
    Digits = WorkingColor(Timer->ColorRow);
  }
  SetLabelColors(lblTimer, Background, Digits);
}

void TConfigDialog::RefreshTimerDisplay() { ShowTimerPreview(Rows->currentItem()); }

void TConfigDialog::ChooseRowColor(TConfigRow Which) {
  const std::optional<QColor> Chosen = ColorChooser(this, WorkingColor(Which));
  // A cancelled choice changes nothing.
  if (!Chosen) return;
  SetWorkingColor(Which, FromQColor(*Chosen));
  // The preview is repainted only for rows it shows, drawn as if that row were current.
  if (ChangesPreview(Which)) ShowTimerPreview(Row(Which));
}

void TConfigDialog::OnRowChanged(QTreeWidgetItem* Item, int Column) {
  const std::optional<TConfigRow> Which = RowOf(Item);
  // Only an edit to a time row's value column refreshes the preview, and the refresh uses the
  // current row rather than Item.
  if (Column == 1 && Which && IsTimeRow(*Which)) RefreshTimerDisplay();
}

void TConfigDialog::OnCurrentRowChanged(QTreeWidgetItem* Current) { ShowTimerPreview(Current); }

void TConfigDialog::OnCurrentCellChanged(const QModelIndex& Current) {
  // Property-grid style: a focused row is focused in its value cell, where
  // the view's current-changed trigger opens the editor and, on leaving it,
  // closes it again.
  if (Current.column() == 0 && RowOf(Rows->itemFromIndex(Current))) {
    // Landing on column 0 of a value row is moved to column 1; category rows stay in column 0.
    Rows->setCurrentIndex(Current.siblingAtColumn(1));
  }
}

void TConfigDialog::EditRow(const QModelIndex& Index) {
  // Category rows open no editor; the editor always opens on column 1.
  if (RowOf(Rows->itemFromIndex(Index))) Rows->edit(Index.siblingAtColumn(1));
}

// The next (Step 1) or previous (Step -1) value row after the current one.
QTreeWidgetItem* TConfigDialog::NeighbourRow(int Step) const {
  QTreeWidgetItem* Item = Rows->currentItem();
  // Steps at least once from the current row and skips category rows; the result is null past
  // either end of the list.
  do {
    Item = Step > 0 ? Rows->itemBelow(Item) : Rows->itemAbove(Item);
  } while (Item && !RowOf(Item));
  return Item;
}

bool TConfigDialog::eventFilter(QObject* Watched, QEvent* Event) {
  // An open editor has the focus and its own keys; these reach the list only
  // while no row is being edited.
  if (Watched != Rows || Event->type() != QEvent::KeyPress) {
    return QDialog::eventFilter(Watched, Event);
  }
  const auto* Key = static_cast<QKeyEvent*>(Event);
  switch (Key->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_F2:
      // Returning false lets the key go on to the list and the dialog.
      if (!RowOf(Rows->currentItem())) return false;  // Enter on no row: the OK button
      EditRow(Rows->currentIndex());
      return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
      // Tab walks the rows; after the last one it moves on to the buttons.
      if (QTreeWidgetItem* Next = NeighbourRow(Key->key() == Qt::Key_Tab ? 1 : -1)) {
        // The next row is entered at its value cell, column 1.
        Rows->setCurrentItem(Next, 1);
        return true;
      }
      // Past the first or last value row, Tab is left to the normal focus chain, so focus leaves
      // the list.
      return false;
    default:
      return false;
  }
}

void TConfigDialog::btnAdvancedClick() {
  try {
    // Advanced options are written straight into FConfig and saved on their own OK, even if this
    // dialog is cancelled afterwards; the result is ignored.
    ShowAdvancedOptions(FConfig, this);
  } catch (const TDorvaneError& Error) {
    // The error is shown here and this dialog stays open.
    ShowErrorBox(this, Error.Message());
  }
}

bool ShowConfigDialog(TSettings& Config, QWidget* Owner) {
  TConfigDialog Dialog(Config, Owner);
  Dialog.LoadRows(Config);
  // With no row, only the working background is applied, and the label keeps "3:00" in white.
  Dialog.ShowTimerPreview(nullptr);
  // OK stores the rows (the editors write through at once) before it closes.
  if (Dialog.exec() != QDialog::Accepted) return false;
  // SaveConfig can throw TDorvaneError, after the rows have already been stored in Config.
  Config.SaveConfig();
  return true;
}
