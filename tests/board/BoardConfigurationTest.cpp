/*
 * Runs the board's configuration dialog end to end. A zero-delay timer is queued before the menu
 * click and finds the modal dialog once it is showing. It then edits rows and presses OK or
 * Cancel. The tests then read the board's labels, the score keeper, the config and the saved
 * settings file.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "dialogs/ConfigDialog.h"
#include "model/ScoreKeeper.h"
#include "platform/ProgramDir.h"
#include "support/ui/BoardFixture.h"

namespace {

// Answers the configuration dialog once it is modal: Edit changes it, then OK.
void AnswerConfiguration(const std::function<void(TConfigDialog&)>& Edit) {
  // The click does not return until the modal dialog closes, so the edit must be queued first; it
  // runs from the dialog's event loop.
  QTimer::singleShot(0, [Edit] {
    auto* Dialog = qobject_cast<TConfigDialog*>(QApplication::activeModalWidget());
    if (!Dialog) {
      // A fatal assert here would leave only the lambda, so the failure is recorded and the dialog
      // is left alone.
      ADD_FAILURE() << "the configuration dialog is not showing";
      return;
    }
    Edit(*Dialog);
    Dialog->btnOK->click();
  });
}

class BoardConfigurationTest : public TBoardFixture {};

TEST_F(BoardConfigurationTest, ConfirmedSettingsReachTheBoardAndTheFile) {
  Board().ScoreMgr().SetWinner(TWinner::Red);
  AnswerConfiguration([](TConfigDialog& Dialog) {
    Dialog.SetRowText(TConfigRow::RedPlayer, QStringLiteral("Kim"));
    Dialog.SetRowText(TConfigRow::Division, QStringLiteral("-68 kg"));
    Dialog.SetRowText(TConfigRow::RoundTime, QStringLiteral("90"));
  });
  Board().mniConfigurationClick();

  EXPECT_EQ(Text("lblRedPlayerName"), "Kim");
  EXPECT_EQ(Text("lblDivision"), "-68 kg");
  // A round time of 90 seconds shows as 1:30.
  EXPECT_EQ(Text("lblCountDown"), "1:30");
  EXPECT_EQ(Board().ScoreMgr().Winner(), TWinner::None)
      << "opening it with no clock clears the winner";
  EXPECT_EQ(FConfig.RoundTime, 90);
  QFile File(SettingsFilePath());
  ASSERT_TRUE(File.open(QIODevice::ReadOnly));
  const QByteArray Saved = File.readAll();
  // The settings file ends each line with CR LF.
  EXPECT_TRUE(Saved.contains("RedPlayer=Kim\r\n")) << Saved.constData();
  EXPECT_TRUE(Saved.contains("RoundTime=90\r\n")) << Saved.constData();
  EXPECT_EQ(FBoxes.Count(), 0);
}

// The refused dialog stays open; cancelled then, nothing reaches the board.
TEST_F(BoardConfigurationTest, ABadRowIsShownAndNothingIsApplied) {
  const QString ClockBefore = Text("lblCountDown");
  QTimer::singleShot(0, [] {
    auto* Dialog = qobject_cast<TConfigDialog*>(QApplication::activeModalWidget());
    ASSERT_TRUE(Dialog) << "the configuration dialog is not showing";
    Dialog->SetRowText(TConfigRow::RoundTime, QStringLiteral("abc"));
    // OK is refused for the bad row and the dialog stays open, so Cancel then closes it.
    Dialog->btnOK->click();
    Dialog->btnCancel->click();
  });
  Board().mniConfigurationClick();

  EXPECT_EQ(FBoxes.LastMessage().Text, "'abc' is not a valid floating point value.");
  EXPECT_EQ(Text("lblCountDown"), ClockBefore);
  EXPECT_EQ(FConfig.RoundTime, 180);
}

}  // namespace
