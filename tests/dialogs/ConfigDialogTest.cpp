/*
 * Tests for the configuration dialog that edits a TSettings record as a tree of named rows. They
 * cover loading rows from settings, the shown category layout, storing rows on OK, refusing bad
 * numbers while keeping the dialog and its edits, keyboard and mouse editing, the timer preview
 * and colour choosing, and fitting on an 800x600 screen. Most tests queue an answer with WhenShown
 * and then call ShowConfigDialog, which runs the modal dialog and returns whether it was
 * confirmed. Other tests build the dialog directly and call LoadRows, StoreRows or
 * ShowTimerPreview without a modal loop. FConfig and the settings file live in the fixture's fresh
 * temporary folder.
 */
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>
#include <cmath>

#include "dialogs/ConfigCommand.h"
#include "dialogs/ConfigDialog.h"
#include "dialogs/DialogFixture.h"
#include "model/Colors.h"

namespace {

using enum TConfigRow;

// Adds to TDialogFixture static helpers that drive the dialog the way an operator does, and
// helpers that read the preview label's palette.
class ConfigDialogTest : public TDialogFixture {
 protected:
  // The line editor of Which, opened the way the operator opens it: by
  // focusing the row and pressing F2.
  static QLineEdit* FocusAndEdit(TConfigDialog& Dialog, TConfigRow Which) {
    // The row must be current before F2 is sent, because the key goes to the tree and edits its
    // current item.
    Dialog.Rows->setCurrentItem(Dialog.Row(Which));
    QTest::keyClick(Dialog.Rows, Qt::Key_F2);
    // A closed editor lingers hidden until it is deleted.
    for (QLineEdit* Editor : Dialog.Rows->viewport()->findChildren<QLineEdit*>()) {
      // Several line editors may be children of the viewport, so only a visible one counts.
      // Callers that can get no editor check for nullptr before using it.
      if (Editor->isVisible()) return Editor;
    }
    return nullptr;
  }

  // Replaces the whole text but leaves the editor open, so the value is still uncommitted. Tests
  // use this to check that OK and the preview read an open editor.
  static void Type(QLineEdit* Editor, const QString& Text) {
    Editor->selectAll();
    Editor->insert(Text);  // as typed over the selection, unlike setText
  }

  // The preview label's WindowText role holds the colour of the digits.
  static QColor DigitColor(const TConfigDialog& Dialog) {
    return Dialog.lblTimer->palette().color(QPalette::WindowText);
  }
  // The Window role of the same label holds the preview background.
  static QColor PreviewBackground(const TConfigDialog& Dialog) {
    return Dialog.lblTimer->palette().color(QPalette::Window);
  }
};

TEST_F(ConfigDialogTest, LoadsEveryRowKindFromSettings) {
  FConfig.RedPlayer = "Kim";
  // 90.25 is exact in binary, so the expected "90.3" shows that a tie at one decimal is rounded
  // up.
  FConfig.RoundTime = 90.25;
  FConfig.Rounds = 5;
  FConfig.QueryB4NewGame = true;
  FConfig.AutoCalcWinner = false;
  // Colours are stored with red in the low byte, so 0x123456 loads as red 0x56, green 0x34 and
  // blue 0x12.
  FConfig.InjuryColor = 0x123456;
  FConfig.CommPortNo = 4;

  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);

  EXPECT_EQ(Dialog.RowText(RedPlayer), "Kim");
  EXPECT_EQ(Dialog.RowText(RoundTime), "90.3");  // one decimal, as shown
  // InjuryTime is not set here. Its loaded 60 is shown with one decimal, like every time row.
  EXPECT_EQ(Dialog.RowText(InjuryTime), "60.0");
  EXPECT_EQ(Dialog.RowText(Rounds), "5");
  // Boolean fields show as the words True and False.
  EXPECT_EQ(Dialog.RowText(QueryB4NewGame), "True");
  EXPECT_EQ(Dialog.RowText(AutoCalcWinner), "False");
  EXPECT_EQ(Dialog.WorkingColor(InjuryColor), QColor(0x56, 0x34, 0x12));
  EXPECT_EQ(Dialog.WorkingColor(BluePlayerColor), QColor(Qt::blue));
  // CommPortNo is loaded even though the next test shows its row is hidden.
  EXPECT_EQ(Dialog.RowText(CommPortNo), "4");
}

// Top-level items are categories. Hidden categories are skipped, and the visible ones must appear
// in exactly this order, each expanded.
TEST_F(ConfigDialogTest, ShowsCategoriesExpandedAndHidesTheHiddenRows) {
  TConfigDialog Dialog(FConfig);
  QStringList Shown;
  for (int I = 0; I < Dialog.Rows->topLevelItemCount(); ++I) {
    const QTreeWidgetItem* Category = Dialog.Rows->topLevelItem(I);
    if (Category->isHidden()) continue;
    Shown << Category->text(0);
    EXPECT_TRUE(Category->isExpanded()) << Category->text(0).toStdString();
  }
  EXPECT_EQ(Shown, QStringList({"Players", "Times", "Colours", "Scoring"}));

  // Sudden death rows sit one level deeper, in a subcategory that is itself under Scoring.
  const QTreeWidgetItem* Sudden = Dialog.Row(UseSuddenDeath)->parent();
  EXPECT_EQ(Sudden->text(0), "Sudden Death Round");
  EXPECT_EQ(Sudden->parent()->text(0), "Scoring");
  EXPECT_TRUE(Sudden->isExpanded());

  // A row counts as visible only when neither it nor its direct parent is hidden.
  for (TConfigRow Hidden : {CommPortNo, UsePointGap, PointGap, UsePointCeiling, PointCeiling}) {
    const QTreeWidgetItem* Item = Dialog.Row(Hidden);
    const bool ShownSomewhere =
        !Item->isHidden() && (!Item->parent() || !Item->parent()->isHidden());
    EXPECT_FALSE(ShownSomewhere) << Item->text(0).toStdString();
  }
}

TEST_F(ConfigDialogTest, OkStoresTypedRowsAndChosenColoursAndSavesTheFile) {
  WhenShown<TConfigDialog>([](TConfigDialog& Dialog) {
    Type(FocusAndEdit(Dialog, RoundTime), " 120.5 ");
    Type(FocusAndEdit(Dialog, BluePlayer), "Lee");
    // SetRowText changes the cell without an editor. The lower-case "true" checks that the boolean
    // text is read regardless of case.
    Dialog.SetRowText(Rounds, "4");
    Dialog.SetRowText(UseElectronicScoring, "true");
    Dialog.SetRowText(UseSuddenDeath, "False");
    // Replacing ColorChooser keeps a real colour dialog from opening. Whatever it returns becomes
    // the row's working colour.
    Dialog.ColorChooser = [](QWidget*, const QColor&) { return QColor(1, 2, 3); };
    Dialog.ChooseRowColor(NameColor);
    // The round time is still in its editor when OK is pressed.
    Type(FocusAndEdit(Dialog, RoundTime), "150");
    Dialog.btnOK->click();
  });

  // True means the dialog ended through OK. The fields are checked only after the modal loop has
  // returned.
  ASSERT_TRUE(ShowConfigDialog(FConfig));

  // 150 rather than 120.5 proves that the text left in the open editor is committed before the
  // rows are stored.
  EXPECT_EQ(FConfig.RoundTime, 150);
  EXPECT_EQ(FConfig.BluePlayer, "Lee");
  EXPECT_EQ(FConfig.Rounds, 4);
  EXPECT_TRUE(FConfig.UseElectronicScoring);
  EXPECT_FALSE(FConfig.UseSuddenDeath);
  // QColor(1, 2, 3) is stored with red in the low byte, which gives 0x030201.
  EXPECT_EQ(FConfig.NameColor, 0x030201);
  EXPECT_EQ(FConfig.RoundColor, 16777215);  // untouched rows keep their values

  // A separate record loaded from disk proves that OK also wrote the settings file, not just
  // FConfig.
  TSettings Saved;
  Saved.LoadConfig();
  EXPECT_EQ(Saved.RoundTime, 150);
  EXPECT_EQ(Saved.BluePlayer, "Lee");
  EXPECT_EQ(Saved.NameColor, 0x030201);
  EXPECT_TRUE(Saved.UseElectronicScoring);
}

// One refusal scenario. Error is the message without its final period. Stored reads the affected
// field as a double, so integer and floating fields can share one test.
struct TRefusedCase {
  TConfigRow Row;
  const char* Refused;
  const char* Error;
  const char* Corrected;
  double (*Stored)(const TSettings&);
};

class ConfigDialogRefusedTest : public ConfigDialogTest,
                                public testing::WithParamInterface<TRefusedCase> {};

// OK on a refused value keeps the dialog and every other edit: the operator
// corrects the selected row and confirms again.
TEST_P(ConfigDialogRefusedTest, KeepsTheDialogOpenOnTheRefusedRowWithTheOtherEdits) {
  const TRefusedCase& Case = GetParam();
  bool Refused = false;
  WhenShown<TConfigDialog>([&](TConfigDialog& Dialog) {
    Dialog.SetRowText(RedPlayer, "Kim");
    Dialog.SetRowText(CoachTime, "20");
    Dialog.Rows->setCurrentItem(Dialog.Row(RedPlayer), 1);
    // The refused text is left in an open editor, so OK has to commit it and then reject it.
    Type(FocusAndEdit(Dialog, Case.Row), Case.Refused);  // still in its editor
    Dialog.btnOK->click();

    // After a refused OK the dialog must still be showing. The error box is recorded by FBoxes
    // instead of being displayed.
    Refused = Dialog.isVisible();
    EXPECT_TRUE(Refused);
    EXPECT_EQ(FBoxes.LastMessage().Kind, TMessageKind::Error);
    EXPECT_EQ(FBoxes.LastMessage().Text, QString::fromUtf8(Case.Error) + '.');
    // Focus moves to the refused row so the operator can correct it directly, even though another
    // row was current before OK.
    EXPECT_EQ(Dialog.Rows->currentItem(), Dialog.Row(Case.Row));
    EXPECT_TRUE(Dialog.Row(Case.Row)->isSelected());
    EXPECT_EQ(Dialog.RowText(Case.Row), Case.Refused);
    EXPECT_EQ(Dialog.RowText(RedPlayer), "Kim");
    EXPECT_EQ(Dialog.RowText(CoachTime), "20");
    // Nothing is stored while a row is refused.
    EXPECT_EQ(FConfig.RedPlayer, "Red player");
    // The fixture starts in an empty folder and nothing has been saved, so the file must still be
    // absent.
    EXPECT_FALSE(QFile::exists(SettingsFilePath()));

    // The second OK succeeds with the corrected text, and the edits made before the refusal are
    // kept.
    Type(FocusAndEdit(Dialog, Case.Row), Case.Corrected);
    Dialog.btnOK->click();
  });

  ASSERT_TRUE(ShowConfigDialog(FConfig));
  EXPECT_TRUE(Refused);
  // Exactly one message box across both OKs, so a successful confirmation shows no box.
  EXPECT_EQ(FBoxes.Count(), 1);
  EXPECT_EQ(FConfig.RedPlayer, "Kim");
  EXPECT_EQ(FConfig.CoachTime, 20);
  EXPECT_EQ(Case.Stored(FConfig), QString::fromLatin1(Case.Corrected).toDouble());
  TSettings Saved;
  Saved.LoadConfig();
  EXPECT_EQ(Saved.RedPlayer, "Kim");
}

// Three kinds of refusal: text that is no number, a fraction in an integer row, and a number
// outside the row's range. The range message names the row's label and its bounds.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigDialogRefusedTest,
    testing::Values(
        TRefusedCase{RoundTime, "abc", "'abc' is not a valid floating point value", "150",
                     [](const TSettings& C) { return C.RoundTime; }},
        TRefusedCase{Rounds, "3.5", "'3.5' is not a valid integer value", "2",
                     [](const TSettings& C) { return double(C.Rounds); }},
        TRefusedCase{InjuryTime, "0",
                     "'0' is not a valid value for \"Injury time\": it must be above 0 and at most "
                     "5999",
                     "45", [](const TSettings& C) { return C.InjuryTime; }}));

TEST_F(ConfigDialogTest, FractionInNumberOfRoundsStoresNoFieldAndLeavesTheFile) {
  // Saving first creates a file whose exact text can be compared after the refused OK.
  FConfig.SaveConfig();
  const QString FileBefore = SettingsFileText();
  WhenShown<TConfigDialog>([](TConfigDialog& Dialog) {
    Dialog.SetRowText(RoundTime, "100");
    Dialog.SetRowText(InjuryTime, "50");
    Dialog.SetRowText(EndOfRoundWarning, "5");
    Dialog.SetRowText(BluePlayer, "Lee");
    Dialog.SetRowText(RedPlayer, "Kim");
    Dialog.SetRowText(CoachTime, "20");
    // The only invalid row comes after several valid ones, so any field stored before the check
    // would show up below.
    Dialog.SetRowText(Rounds, "3.5");
    Dialog.SetRowText(DisqualifyPenalty, "2");
    Dialog.SetRowText(Division, "Juniors");
    Dialog.btnOK->click();
    Dialog.btnCancel->click();  // the refused dialog stays until cancelled
  });

  // Cancel follows the refusal, so ShowConfigDialog reports no confirmation.
  EXPECT_FALSE(ShowConfigDialog(FConfig));
  EXPECT_EQ(FBoxes.LastMessage().Text, "'3.5' is not a valid integer value.");
  // A half-stored dialog would start the next round with times the
  // operator was told were not taken.
  EXPECT_EQ(FConfig.RoundTime, 180);
  // Each of these is the value loaded from the fresh folder, unchanged by the rows typed above.
  EXPECT_EQ(FConfig.InjuryTime, 60);
  EXPECT_EQ(FConfig.EndOfRoundWarning, 10);
  EXPECT_EQ(FConfig.BluePlayer, "Blue player");
  EXPECT_EQ(FConfig.RedPlayer, "Red player");
  EXPECT_EQ(FConfig.CoachTime, 30);
  EXPECT_EQ(FConfig.Rounds, 3);
  EXPECT_EQ(FConfig.DisqualifyPenalty, 4);
  EXPECT_EQ(FConfig.Division, "");
  // The file text must be unchanged, so a refused OK does not save.
  EXPECT_EQ(SettingsFileText(), FileBefore);
}

// A row text and its expected outcome after StoreRows.
struct TNumberCase {
  TConfigRow Row;
  const char* Text;
  const char* Error;  // empty when the text is accepted
  double Stored;      // the field's value when accepted
};

class ConfigDialogNumberTest : public ConfigDialogTest,
                               public testing::WithParamInterface<TNumberCase> {};

// StoreRows is called directly on a dialog that is not shown. ErrorOf returns the TDorvaneError
// message, or an empty string when nothing is thrown.
TEST_P(ConfigDialogNumberTest, ConvertsOrNamesTheText) {
  const TNumberCase& Case = GetParam();
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  Dialog.SetRowText(Case.Row, Case.Text);

  EXPECT_EQ(ErrorOf([&] { Dialog.StoreRows(FConfig); }), QString(Case.Error));
  // When an error is expected, the stored field is not checked.
  if (*Case.Error) return;
  // Only the Rounds and RoundTime rows appear in these cases, so the row chooses which field to
  // read.
  const double Stored = Case.Row == Rounds ? FConfig.Rounds : FConfig.RoundTime;
  EXPECT_EQ(Stored, Case.Stored);
  // Guards against an accepted value being stored as negative zero.
  EXPECT_FALSE(std::signbit(Stored));
}

// A time above zero that a clock can show.
#define EACH_ROUND_RANGE(Text) \
  "'" Text "' is not a valid value for \"Each round\": it must be above 0 and at most 5999"

// "1e400" overflows a double and is refused as no number, as are "inf" and "nan". "1,5" fails
// because the fixture's locale uses a point. Round time must be above 0 and at most 5999, so both
// 0 and "-0" are range errors. Rounds accepts 0. "2147483648" is one more than the int maximum and
// is refused as no integer, not as out of range.
INSTANTIATE_TEST_SUITE_P(
    Rows, ConfigDialogNumberTest,
    testing::Values(
        TNumberCase{RoundTime, "abc", "'abc' is not a valid floating point value", 0},
        TNumberCase{RoundTime, "", "'' is not a valid floating point value", 0},
        TNumberCase{RoundTime, "1e400", "'1e400' is not a valid floating point value", 0},
        TNumberCase{RoundTime, "inf", "'inf' is not a valid floating point value", 0},
        TNumberCase{RoundTime, "nan", "'nan' is not a valid floating point value", 0},
        TNumberCase{RoundTime, "1,5", "'1,5' is not a valid floating point value", 0},
        TNumberCase{RoundTime, " 12.5 ", "", 12.5}, TNumberCase{RoundTime, "5999", "", 5999},
        TNumberCase{RoundTime, "-0", EACH_ROUND_RANGE("-0"), 0},
        TNumberCase{RoundTime, "0", EACH_ROUND_RANGE("0"), 0},
        TNumberCase{RoundTime, "-5", EACH_ROUND_RANGE("-5"), 0},
        TNumberCase{RoundTime, "1e15", EACH_ROUND_RANGE("1e15"), 0},
        TNumberCase{RoundTime, "5999.5", EACH_ROUND_RANGE("5999.5"), 0},
        TNumberCase{Rounds, "-1",
                    "'-1' is not a valid value for \"Number of rounds\": it must be at least 0 and "
                    "at most 2147483647",
                    0},
        TNumberCase{Rounds, "0", "", 0},
        TNumberCase{Rounds, "2147483648", "'2147483648' is not a valid integer value", 0},
        TNumberCase{Rounds, "", "'' is not a valid integer value", 0},
        TNumberCase{Rounds, "7", "", 7}));

// WinnerBlink is the stored field. Period is what WinnerBlinkInterval makes of it.
struct TBlinkCase {
  const char* Text;
  double WinnerBlink;
  int Period;
  const char* Error;  // empty when the text is accepted
};

class ConfigDialogBlinkTest : public ConfigDialogTest,
                              public testing::WithParamInterface<TBlinkCase> {};

// On a refused text the field keeps its loaded 200, and the period is checked either way.
TEST_P(ConfigDialogBlinkTest, BlinkRowGivesBlinkPeriod) {
  const TBlinkCase& Case = GetParam();
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  Dialog.SetRowText(WinnerBlink, Case.Text);

  EXPECT_EQ(ErrorOf([&] { Dialog.StoreRows(FConfig); }), QString(Case.Error));
  EXPECT_EQ(FConfig.WinnerBlink, Case.WinnerBlink);
  EXPECT_EQ(WinnerBlinkInterval(FConfig.WinnerBlink), Case.Period);
}

#define BLINK_RANGE                                                                               \
  "is not a valid value for \"Winner blink frequency (millisecs)\": it must be at least 100 and " \
  "at most 2147483647"

// The interval rounds halves to even: 250.5 gives 250 but 251.5 gives 252, while 250.4 gives 250.
// The minimum of 100 is accepted. 50 and 1e12 are refused and leave the loaded 200.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConfigDialogBlinkTest,
    testing::Values(TBlinkCase{"fast", 200, 200, "'fast' is not a valid floating point value"},
                    TBlinkCase{"50", 200, 200, "'50' " BLINK_RANGE},
                    TBlinkCase{"250.4", 250.4, 250, ""}, TBlinkCase{"250.5", 250.5, 250, ""},
                    TBlinkCase{"251.5", 251.5, 252, ""}, TBlinkCase{"100", 100, 100, ""},
                    TBlinkCase{"1e12", 200, 200, "'1e12' " BLINK_RANGE}));

TEST_F(ConfigDialogTest, PointRulesStayOffThroughRepeatedConfirmation) {
  FConfig.PointGap = 9;
  // Two rounds of confirmation check that off values written by the first OK reload as off and
  // stay off.
  for (int Time = 0; Time < 2; ++Time) {
    WhenShown<TConfigDialog>([](TConfigDialog& Dialog) { Dialog.btnOK->click(); });
    ASSERT_TRUE(ShowConfigDialog(FConfig));
  }
  EXPECT_FALSE(FConfig.UsePointGap);
  EXPECT_FALSE(FConfig.UsePointCeiling);
  // The hidden gap value is kept even though its rule is off.
  EXPECT_EQ(FConfig.PointGap, 9);
  EXPECT_TRUE(SettingsFileText().contains("UsePointGap=0"));
  EXPECT_TRUE(SettingsFileText().contains("UsePointCeiling=0"));
}

TEST_F(ConfigDialogTest, CancelChangesNeitherSettingsNorFile) {
  FConfig.SaveConfig();
  const QString FileBefore = SettingsFileText();
  WhenShown<TConfigDialog>([](TConfigDialog& Dialog) {
    Dialog.SetRowText(RoundTime, "99");
    Dialog.SetRowText(RedPlayer, "Kim");
    Dialog.btnCancel->click();
  });

  // False because Cancel was pressed.
  EXPECT_FALSE(ShowConfigDialog(FConfig));
  EXPECT_EQ(FConfig.RoundTime, 180);
  EXPECT_EQ(FConfig.RedPlayer, "Red player");
  EXPECT_EQ(SettingsFileText(), FileBefore);
}

TEST_F(ConfigDialogTest, EscapeInAnOpenEditorCancelsTheDialog) {
  WhenShown<TConfigDialog>([](TConfigDialog& Dialog) {
    QLineEdit* Editor = FocusAndEdit(Dialog, RoundTime);
    ASSERT_NE(Editor, nullptr);
    Type(Editor, "99");
    // sendEvent delivers the key to the editor at once, so Dialog.isVisible() afterwards reflects
    // how it was handled.
    QKeyEvent Escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(Editor, &Escape);
    // If Escape only closed the editor, this OK would store 99 and the check below would fail.
    if (Dialog.isVisible()) Dialog.btnOK->click();  // lets the test finish and fail below
  });

  EXPECT_FALSE(ShowConfigDialog(FConfig));
  EXPECT_EQ(FConfig.RoundTime, 180);
}

TEST_F(ConfigDialogTest, EnterInAnOpenEditorConfirmsTheDialog) {
  WhenShown<TConfigDialog>([](TConfigDialog& Dialog) {
    QLineEdit* Editor = FocusAndEdit(Dialog, RoundTime);
    ASSERT_NE(Editor, nullptr);
    Type(Editor, "99");
    QKeyEvent Enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // If Enter only committed the editor, the dialog would still be open and would be cancelled
    // here.
    QApplication::sendEvent(Editor, &Enter);
    if (Dialog.isVisible()) Dialog.btnCancel->click();  // lets the test finish and fail below
  });

  EXPECT_TRUE(ShowConfigDialog(FConfig));
  EXPECT_EQ(FConfig.RoundTime, 99);
}

// With no row given, the preview shows the round time in whole minutes and seconds on the
// background colour.
TEST_F(ConfigDialogTest, PreviewStartsAtThreeMinutesOnTheBackground) {
  // 0x000080 has 0x80 in its low byte, so it shows as a dark red preview background.
  FConfig.BGColor = 0x000080;
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  Dialog.ShowTimerPreview(nullptr);

  EXPECT_EQ(Dialog.lblTimer->text(), "3:00");
  EXPECT_EQ(PreviewBackground(Dialog), QColor(0x80, 0, 0));
  EXPECT_EQ(DigitColor(Dialog), QColor(Qt::white));
}

TEST_F(ConfigDialogTest, PreviewFollowsTheFocusedRowAndTyping) {
  FConfig.InjuryColor = 0x00FFFF;
  FConfig.BreakColor = 0x00FF00;
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  Dialog.show();

  // Focusing the injury time row shows its 60 seconds with tenths, in the injury colour. 0x00FFFF
  // puts 0xFF in red and green, which is yellow.
  FocusAndEdit(Dialog, InjuryTime);
  EXPECT_EQ(Dialog.lblTimer->text(), "01:00.0");
  EXPECT_EQ(DigitColor(Dialog), QColor(Qt::yellow));

  QLineEdit* Editor = FocusAndEdit(Dialog, CoachTime);
  ASSERT_NE(Editor, nullptr);
  // Typed text updates the preview before it is committed. The coach time shows in the break
  // colour, whose 0x00FF00 is green.
  Type(Editor, "90");
  EXPECT_EQ(Dialog.lblTimer->text(), "01:30.0");
  EXPECT_EQ(DigitColor(Dialog), QColor(Qt::green));
  // Text that cannot be read previews as zero.
  Type(Editor, "x");
  EXPECT_EQ(Dialog.lblTimer->text(), "00:00.0");

  // Another row leaves the preview as it was.
  FocusAndEdit(Dialog, Division);
  EXPECT_EQ(Dialog.lblTimer->text(), "00:00.0");
  EXPECT_EQ(DigitColor(Dialog), QColor(Qt::green));
}

TEST_F(ConfigDialogTest, PreviewRoundsToWholeSecondsHalvesToEven) {
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  // 62.5 seconds shows as 01:02 and 63.5 as 01:04, so ties round to the even second.
  Dialog.SetRowText(RoundTime, "62.5");
  Dialog.ShowTimerPreview(Dialog.Row(RoundTime));
  EXPECT_EQ(Dialog.lblTimer->text(), "01:02.0");
  Dialog.SetRowText(RoundTime, "63.5");
  // The round colour row previews the round time too.
  Dialog.ShowTimerPreview(Dialog.Row(RoundColor));
  EXPECT_EQ(Dialog.lblTimer->text(), "01:04.0");
}

TEST_F(ConfigDialogTest, ColourChooserStartsFromTheWorkingColourAndUpdatesThePreview) {
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  // The initial preview shows the background, so a new background colour must reach the label
  // straight away.
  Dialog.ShowTimerPreview(nullptr);
  QColor Offered;
  Dialog.ColorChooser = [&Offered](QWidget*, const QColor& Initial) {
    Offered = Initial;
    return std::optional<QColor>(QColor(10, 20, 30));
  };

  Dialog.ChooseRowColor(BGColor);
  // The chooser is offered the current working colour, here the loaded black background.
  EXPECT_EQ(Offered, QColor(Qt::black));
  EXPECT_EQ(PreviewBackground(Dialog), QColor(10, 20, 30));
  // FConfig keeps its 0 until StoreRows runs.
  EXPECT_EQ(FConfig.BGColor, 0);  // the board changes only after OK

  // A colour row of a timer previews that timer's 30 seconds, drawn in the colour just chosen.
  Dialog.ChooseRowColor(BreakColor);
  EXPECT_EQ(Offered, QColor(Qt::green));
  EXPECT_EQ(Dialog.lblTimer->text(), "00:30.0");
  EXPECT_EQ(DigitColor(Dialog), QColor(10, 20, 30));
}

TEST_F(ConfigDialogTest, CancelledColourChooserChangesNothing) {
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  // An empty optional means the chooser was cancelled.
  Dialog.ColorChooser = [](QWidget*, const QColor&) { return std::optional<QColor>(); };
  Dialog.ChooseRowColor(RedPlayerColor);
  // The working colour keeps its loaded red.
  EXPECT_EQ(Dialog.WorkingColor(RedPlayerColor), QColor(Qt::red));
}

TEST_F(ConfigDialogTest, ColourRowEditorShowsTheWorkingColourAndOpensTheChooser) {
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  Dialog.ColorChooser = [](QWidget*, const QColor&) { return std::optional(QColor(5, 6, 7)); };
  Dialog.show();
  Dialog.Rows->setCurrentItem(Dialog.Row(OnePointColor));
  // Space opens the colour row's editor, which carries a button named btnChooseColor.
  QTest::keyClick(Dialog.Rows, Qt::Key_Space);
  QAbstractButton* Button = nullptr;
  for (auto* Candidate :
       Dialog.Rows->viewport()->findChildren<QAbstractButton*>("btnChooseColor")) {
    // Hidden leftover editors may also match, so only a visible button is taken.
    if (Candidate->isVisible()) Button = Candidate;
  }
  ASSERT_NE(Button, nullptr);
  const QWidget* Editor = Button->parentWidget();
  // The editor's background shows the working colour, here the loaded green of OnePointColor.
  EXPECT_EQ(Editor->palette().color(Editor->backgroundRole()), QColor(Qt::green));

  // The button runs ColorChooser, and both the working colour and the editor's background follow
  // its answer.
  Button->click();
  EXPECT_EQ(Dialog.WorkingColor(OnePointColor), QColor(5, 6, 7));
  EXPECT_EQ(Editor->palette().color(Editor->backgroundRole()), QColor(5, 6, 7));
}

// A key sent either to the tree or to the open True/False list, and the row that must become
// current.
struct TMoveCase {
  const char* Name;
  Qt::Key Key;
  bool EditorOpen;  // the True/False list is open when the key comes
  TConfigRow Expected;
};

class ConfigDialogMoveTest : public ConfigDialogTest,
                             public testing::WithParamInterface<TMoveCase> {};

// One slip of the arrow key on a True/False row used to flip it.
TEST_P(ConfigDialogMoveTest, KeysMoveBetweenRowsAndLeaveTheValue) {
  // Column 1 holds the value. The row starts as True and must still read True and store true after
  // the key.
  const TMoveCase& Case = GetParam();
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  Dialog.show();
  Dialog.Rows->setFocus();
  Dialog.Rows->setCurrentItem(Dialog.Row(AutoRestartAfterInjury), 1);
  QWidget* Target = Dialog.Rows;
  if (Case.EditorOpen) {
    // Space opens the True/False list, so the key is then sent to the list instead of the tree.
    QTest::keyClick(Dialog.Rows, Qt::Key_Space);
    Target = nullptr;
    for (QComboBox* Editor : Dialog.Rows->viewport()->findChildren<QComboBox*>()) {
      if (Editor->isVisible()) Target = Editor;
    }
    ASSERT_NE(Target, nullptr);
  }

  QTest::keyClick(Target, Case.Key);

  // The key must move to the neighbouring row and keep the value column current.
  EXPECT_EQ(Dialog.Rows->currentItem(), Dialog.Row(Case.Expected));
  EXPECT_EQ(Dialog.Rows->currentIndex().column(), 1);
  EXPECT_EQ(Dialog.RowText(AutoRestartAfterInjury), "True");
  Dialog.StoreRows(FConfig);
  EXPECT_TRUE(FConfig.AutoRestartAfterInjury);
}

// Rounds is the row above AutoRestartAfterInjury and DisqualifyPenalty the row below. The lambda
// names each case after its Name field.
INSTANTIATE_TEST_SUITE_P(
    Keys, ConfigDialogMoveTest,
    testing::Values(TMoveCase{"Down", Qt::Key_Down, false, DisqualifyPenalty},
                    TMoveCase{"Up", Qt::Key_Up, false, Rounds},
                    TMoveCase{"Tab", Qt::Key_Tab, false, DisqualifyPenalty},
                    TMoveCase{"Backtab", Qt::Key_Backtab, false, Rounds},
                    TMoveCase{"DownInEditor", Qt::Key_Down, true, DisqualifyPenalty},
                    TMoveCase{"UpInEditor", Qt::Key_Up, true, Rounds},
                    TMoveCase{"TabInEditor", Qt::Key_Tab, true, DisqualifyPenalty},
                    TMoveCase{"BacktabInEditor", Qt::Key_Backtab, true, Rounds}),
    [](const testing::TestParamInfo<TMoveCase>& Info) { return Info.param.Name; });

TEST_F(ConfigDialogTest, SpaceEnterAndF2OpenTheEditorWithoutChangingTheValue) {
  // Each key gets a fresh dialog, so an editor left open by the previous key cannot be found.
  for (const Qt::Key Key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_F2}) {
    SCOPED_TRACE(Key);
    TConfigDialog Dialog(FConfig);
    Dialog.LoadRows(FConfig);
    Dialog.show();
    Dialog.Rows->setCurrentItem(Dialog.Row(RoundTime), 1);
    // No line editor exists yet, so the one found below was opened by the key.
    EXPECT_EQ(Dialog.Rows->viewport()->findChildren<QLineEdit*>().size(), 0);

    QTest::keyClick(Dialog.Rows, Key);

    QLineEdit* Editor = nullptr;
    for (QLineEdit* Candidate : Dialog.Rows->viewport()->findChildren<QLineEdit*>()) {
      if (Candidate->isVisible()) Editor = Candidate;
    }
    ASSERT_NE(Editor, nullptr);
    // Opening the editor shows the loaded 180 with one decimal and does not change the row.
    EXPECT_EQ(Editor->text(), "180.0");
    EXPECT_EQ(Dialog.RowText(RoundTime), "180.0");
    EXPECT_TRUE(Dialog.isVisible());  // Enter on a row edits it, it does not confirm
  }
}

// Clicks the value cell of Row; the list that opens there, or null.
QComboBox* ClickOpenRowList(TConfigDialog& Dialog, TConfigRow Row) {
  // The item's rect spans all columns. Shifting its left edge by column 0's width leaves the value
  // cell, and the click lands at its centre.
  const QRect Cell =
      Dialog.Rows->visualItemRect(Dialog.Row(Row)).adjusted(Dialog.Rows->columnWidth(0), 0, 0, 0);
  QTest::mouseClick(Dialog.Rows->viewport(), Qt::LeftButton, {}, Cell.center());
  QComboBox* Editor = nullptr;
  for (QComboBox* Candidate : Dialog.Rows->viewport()->findChildren<QComboBox*>()) {
    // Only a visible list counts. The last one found is returned, or null when none opened.
    if (Candidate->isVisible()) Editor = Candidate;
  }
  return Editor;
}

TEST_F(ConfigDialogTest, ClickOpensTheTrueFalseListAndTheWheelCannotFlipIt) {
  TConfigDialog Dialog(FConfig);
  Dialog.LoadRows(FConfig);
  Dialog.show();
  QComboBox* Editor = ClickOpenRowList(Dialog, UseSuddenDeath);
  ASSERT_NE(Editor, nullptr);
  // An angle delta of -120 is one notch of the wheel. It is sent straight to the list, which must
  // not change its choice.
  QWheelEvent Wheel(QPointF(5, 5), Editor->mapToGlobal(QPointF(5, 5)), {}, {0, -120}, Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(Editor, &Wheel);
  EXPECT_EQ(Editor->currentText(), "True");
  EXPECT_EQ(Dialog.RowText(UseSuddenDeath), "True");
}

// Runs this test again in a child process whose only screen is 800x600.
void RunOnAnSvgaScreen() {
  // The folder holds the screen description only while the child runs.
  QTemporaryDir Dir;
  const QString Config = Dir.filePath(QStringLiteral("screens.json"));
  QFile File(Config);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  // A single 800x600 screen at 96 dpi and a device pixel ratio of 1.
  File.write(R"({"screens": [{"name": "svga", "x": 0, "y": 0, "width": 800, "height": 600,
                 "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
  File.close();
  QProcess Child;
  QProcessEnvironment Env = QProcessEnvironment::systemEnvironment();
  // The offscreen platform reads its screens from configfile, so the child sees only this screen.
  Env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + Config);
  Child.setProcessEnvironment(Env);
  Child.setProcessChannelMode(QProcess::MergedChannels);
  // The child runs this same test binary, filtered to the small-screen test alone.
  Child.start(
      QCoreApplication::applicationFilePath(),
      {QStringLiteral("--gtest_filter=ConfigDialogTest.FitsASmallScreenWithItsButtonsOnIt")});
  // Fails if the child has not finished within 60 seconds.
  ASSERT_TRUE(Child.waitForFinished(60000));
  const QByteArray Output = Child.readAll();
  EXPECT_EQ(Child.exitCode(), 0) << Output.toStdString();
  // An exit code of 0 alone could come from a filter that matched no test, so the OK line is
  // required too.
  EXPECT_TRUE(Output.contains("[       OK ] ConfigDialogTest.FitsASmallScreen"))
      << Output.toStdString();
}

TEST_F(ConfigDialogTest, FitsASmallScreenWithItsButtonsOnIt) {
  // Screens taller than 600 hand the check to the child, whose only screen is 600 high, so the
  // child runs the checks below and does not spawn again.
  if (QGuiApplication::primaryScreen()->availableGeometry().height() > 600) {
    RunOnAnSvgaScreen();
    return;
  }
  TConfigDialog Dialog(FConfig);
  Dialog.show();
  const QRect Area = Dialog.screen()->availableGeometry();
  // Both the dialog and each button, mapped to global coordinates, must lie inside the screen's
  // available area.
  EXPECT_TRUE(Area.contains(Dialog.geometry())) << Dialog.geometry().height();
  for (const QPushButton* Button : {Dialog.btnOK, Dialog.btnCancel}) {
    EXPECT_TRUE(Area.contains(QRect(Button->mapToGlobal(QPoint()), Button->size())));
  }
}

}  // namespace

// The rule set row opens a list of exactly two rule sets, and the choice made there must reach
// FConfig and the file.
TEST_F(ConfigDialogTest, RuleSetRowOffersTheTwoRuleSetsAndOkStoresTheChoice) {
  WhenShown<TConfigDialog>([](TConfigDialog& Dialog) {
    EXPECT_EQ(Dialog.RowText(Rules), "Classic");
    QComboBox* Editor = ClickOpenRowList(Dialog, Rules);
    ASSERT_NE(Editor, nullptr);
    ASSERT_EQ(Editor->count(), 2);
    EXPECT_EQ(Editor->itemText(0), "Classic");
    EXPECT_EQ(Editor->itemText(1), "BestOfThree");
    // setCurrentIndex does not emit activated, so the signal is emitted by hand to act like a
    // user's choice.
    Editor->setCurrentIndex(1);
    emit Editor->activated(1);
    Dialog.SetRowText(GamJeomLimit, "4");
    Dialog.btnOK->click();
  });

  ASSERT_TRUE(ShowConfigDialog(FConfig));
  EXPECT_EQ(FConfig.Rules, "BestOfThree");
  EXPECT_EQ(FConfig.GamJeomLimit, 4);
  // RoundPointGap is not set in the dialog, yet it must come out as 12 after BestOfThree is chosen
  // and confirmed.
  EXPECT_EQ(FConfig.RoundPointGap, 12);
  TSettings Saved;
  Saved.LoadConfig();
  EXPECT_EQ(Saved.Rules, "BestOfThree");
}
