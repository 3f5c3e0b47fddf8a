// Keys while the popup menu is open, pressed as the operator presses them.

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "model/ScoreKeeper.h"
#include "support/ui/BoardFixture.h"

namespace {

class PopupMenuKeysTest : public TBoardFixture {
 protected:
  // The menu pops up at a fixed point, and the test waits until it is exposed, so keys sent next
  // reach a visible menu.
  QMenu* OpenMenu() {
    QMenu* Menu = Board().PopupMenu();
    Menu->popup(QPoint(10, 10));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(Menu));
    return Menu;
  }
  // The set-round field is a line edit placed inside the popup menu and found by its object name.
  QLineEdit* RoundField() {
    return Board().PopupMenu()->findChild<QLineEdit*>(QStringLiteral("mniSetRound"));
  }
  // Where a key goes now: the open menu takes the keyboard.
  QWidget* KeyTarget() {
    // While a popup is active Qt sends keys to it, so a second key goes to the menu if it is still
    // open and to the board otherwise.
    QWidget* Popup = QApplication::activePopupWidget();
    return Popup ? Popup : &Board();
  }
};

// After Enter in "Set round" a second Enter (with "New game" highlighted
// before) used to start a new game and wipe the match.
TEST_F(PopupMenuKeysTest, EnterInSetRoundSetsTheRoundAndClosesTheMenuOnly) {
  // A red score of 5 shows whether a new game wiped the match.
  Board().ScoreMgr().SetRedScore(5);
  QMenu* Menu = OpenMenu();
  Menu->setActiveAction(Menu->actions().first());  // "New game"
  QLineEdit* Field = RoundField();
  Field->setFocus();
  Field->selectAll();
  QTest::keyClicks(Field, QStringLiteral("2"));
  QTest::keyClick(Field, Qt::Key_Return);
  EXPECT_FALSE(Menu->isVisible());
  // If the menu were still open, this Return would run the highlighted "New game". The checks show
  // that the round became 2 while the score and message boxes are untouched.
  QTest::keyClick(KeyTarget(), Qt::Key_Return);
  EXPECT_EQ(Board().ScoreMgr().Round(), 2);
  EXPECT_EQ(Text("lblRound"), QStringLiteral("2"));
  EXPECT_EQ(Board().ScoreMgr().RedScore(), 5);
  EXPECT_EQ(FBoxes.Count(), 0);
}

TEST_F(PopupMenuKeysTest, EscapeInSetRoundClosesTheMenuWithoutAChange) {
  QMenu* Menu = OpenMenu();
  QLineEdit* Field = RoundField();
  Field->setFocus();
  Field->selectAll();
  QTest::keyClicks(Field, QStringLiteral("3"));
  // Escape drops the typed 3, so the round stays 1.
  QTest::keyClick(Field, Qt::Key_Escape);
  EXPECT_FALSE(Menu->isVisible());
  EXPECT_EQ(Board().ScoreMgr().Round(), 1);
  EXPECT_EQ(Text("lblRound"), QStringLiteral("1"));
}

struct TKeyCase {
  const char* Name;
  bool InField;
  Qt::Key Key;
  Qt::KeyboardModifiers Modifiers;
};

// Each command key is pressed either on the open menu or inside its round field.
const TKeyCase KeyCases[] = {
    {"CtrlXOnTheMenu", false, Qt::Key_X, Qt::ControlModifier},
    {"CtrlXInTheRoundField", true, Qt::Key_X, Qt::ControlModifier},
    {"F2OnTheMenu", false, Qt::Key_F2, Qt::NoModifier},
    {"ShiftF5InTheRoundField", true, Qt::Key_F5, Qt::ShiftModifier},
};

class PopupCommandKeyTest : public PopupMenuKeysTest,
                            public testing::WithParamInterface<TKeyCase> {};

TEST_P(PopupCommandKeyTest, ClosesTheMenuThenRunsTheCommand) {
  const TKeyCase& Case = GetParam();
  Board().ScoreMgr().SetBlueScore(3);
  QMenu* Menu = OpenMenu();
  QWidget* Target = Menu;
  if (Case.InField) {
    RoundField()->setFocus();
    Target = RoundField();
  }
  QTest::keyClick(Target, Case.Key, Case.Modifiers);
  EXPECT_FALSE(Menu->isVisible());
  // Ctrl+X closes the board, F2 takes red from 0 to 1, and Shift+F5 takes blue back from 3 to 2,
  // and in every case the menu closes first.
  if (Case.Key == Qt::Key_X) {
    EXPECT_FALSE(Board().isVisible()) << "the board has closed";
  } else if (Case.Key == Qt::Key_F2) {
    EXPECT_EQ(Board().ScoreMgr().RedScore(), 1);
  } else {
    EXPECT_EQ(Board().ScoreMgr().BlueScore(), 2);
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, PopupCommandKeyTest, testing::ValuesIn(KeyCases),
                         [](const testing::TestParamInfo<TKeyCase>& Info) {
                           return std::string(Info.param.Name);
                         });

}  // namespace
