/*
 * Checks where and how the board window appears. BoardScreen maps an optional screen number to a
 * screen and falls back to the primary one. The fixture builds its own match and board, shows them
 * full screen or windowed, and reads the window's flags, geometry and popup menu.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>

#include "board/BoardPlacement.h"
#include "platform/ProgramDir.h"
#include "platform/UserFolders.h"
#include "support/ui/BoardFixture.h"

namespace {

TEST(BoardScreen, NumberedScreenOrThePrimary) {
  QScreen* Primary = QGuiApplication::primaryScreen();
  ASSERT_NE(Primary, nullptr);
  EXPECT_EQ(BoardScreen(std::nullopt), Primary);
  EXPECT_EQ(BoardScreen(0), Primary);
  const int Count = static_cast<int>(QGuiApplication::screens().size());
  EXPECT_EQ(BoardScreen(Count - 1), QGuiApplication::screens().last());
  // Count is one past the last index, so it gets the primary, as -1 does.
  EXPECT_EQ(BoardScreen(Count), Primary);
  EXPECT_EQ(BoardScreen(-1), Primary);
}

class BoardPlacementTest : public TBoardFixture {
 protected:
  // Undoes the UseUserFolders call of the update test, so later tests see the program folder
  // again.
  ~BoardPlacementTest() override { ForgetUserFolders(); }
  TfrmDorvane& Shown(bool Windowed) {
    // The old board refers to the old match, so it must go before that match is replaced.
    FPlaced.reset();  // the board goes before the match it shows
    FPlacedMatch = std::make_unique<TMatch>(FConfig, TMatch::TGamepadStart::Now, FJoysticks);
    FPlaced = std::make_unique<TfrmDorvane>(FConfig, *FPlacedMatch);
    FPlaced->ShowOn(BoardScreen(0), Windowed);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(FPlaced.get()));
    return *FPlaced;
  }
  QAction* MenuEntry(TfrmDorvane& Board, const QString& Caption) {
    for (QAction* Entry : Board.PopupMenu()->actions())
      if (Entry->text() == Caption) return Entry;
    return nullptr;
  }
  // Declared before FPlaced, so the board is destroyed before its match.
  std::unique_ptr<TMatch> FPlacedMatch;
  std::unique_ptr<TfrmDorvane> FPlaced;
};

TEST_F(BoardPlacementTest, FullScreenBoardIsFramelessOverTheScreen) {
  TfrmDorvane& Board = Shown(false);
  EXPECT_TRUE(Board.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(Board.geometry(), BoardScreen(0)->availableGeometry());
}

TEST_F(BoardPlacementTest, WindowedBoardHasAFrameAndTheDesignSize) {
  TfrmDorvane& Board = Shown(true);
  EXPECT_FALSE(Board.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(Board.size(), QSize(TfrmDorvane::DesignWidth, TfrmDorvane::DesignHeight));
  EXPECT_NE(Board.geometry(), BoardScreen(0)->availableGeometry());
}

TEST_F(BoardPlacementTest, InstalledCopyOffersNoSelfUpdate) {
  const QString Caption = QStringLiteral("Check for updates ...");
  ASSERT_NE(MenuEntry(Shown(false), Caption), nullptr);
  EXPECT_TRUE(MenuEntry(*FPlaced, Caption)->isVisible());
  // Once user folders are used the copy counts as installed, and the next board built hides the
  // update entry.
  UseUserFolders({SettingsFilePath(), DataDir(), true});
  EXPECT_FALSE(MenuEntry(Shown(false), Caption)->isVisible());
}

}  // namespace
