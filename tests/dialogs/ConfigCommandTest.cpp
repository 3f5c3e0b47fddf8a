/*
 * Tests RunConfigurationCommand, which shows the configuration dialog and applies confirmed
 * settings to a TConfigTarget. TRecordingBoard logs each target call as one line of text, so a
 * test can compare the whole sequence with a list, and its ClockRunning flag is what ClockExists
 * returns. The tests cover the full call order after OK, rounding of the idle clock, a running
 * clock keeping its text and winner, cancelling, a rejected row, and a settings file that cannot
 * be written.
 */
#include <QPushButton>

#include "dialogs/ConfigCommand.h"
#include "dialogs/ConfigDialog.h"
#include "dialogs/DialogFixture.h"
#include "model/StringFn.h"

namespace {

// Records what the command does to the board, in order.
class TRecordingBoard : public TConfigTarget {
 public:
  // Returned by ClockExists; tests set it to make the command treat the clock as running.
  bool ClockRunning = false;
  QStringList Calls;

  bool ClockExists() const override { return ClockRunning; }
  void ClearWinner() override { Calls << "ClearWinner"; }
  void SetPlayers(const QString& Red, const QString& Blue, const QString& Division) override {
    Calls << "Players " + Red + "/" + Blue + "/" + Division;
  }
  void SetManagerColors(TColor Round, TColor Break, TColor Injury) override {
    // Colors are logged as plain integers, so expectations compare their numeric values.
    Calls << QString("ManagerColors %1 %2 %3").arg(Round).arg(Break).arg(Injury);
  }
  void SetBackgroundColor(TColor Color) override { Calls << QString("Background %1").arg(Color); }
  void SetNameColor(TColor Color) override { Calls << QString("NameColor %1").arg(Color); }
  void SetClockColor(TColor Color) override { Calls << QString("ClockColor %1").arg(Color); }
  void ApplyPlayerColors(TColor Red, TColor Blue) override {
    Calls << QString("PlayerColors %1 %2").arg(Red).arg(Blue);
  }
  void SetAutoRestart(bool On) override { Calls << QString("AutoRestart %1").arg(On); }
  void SetWinnerBlinkInterval(int Milliseconds) override {
    Calls << QString("Blink %1").arg(Milliseconds);
  }
  // Seconds are formatted with FormatSecondsMS, so the log shows the text a clock would display.
  void ShowIdleClockTime(double Seconds) override { Calls << "Clock " + FormatSecondsMS(Seconds); }
};

class ConfigCommandTest : public TDialogFixture {
 protected:
  // Must be called before RunConfigurationCommand so the handler is waiting when the dialog opens.
  // It changes one row and confirms.
  static void ConfirmWith(TConfigRow Row, const QString& Text) {
    WhenShown<TConfigDialog>([Row, Text](TConfigDialog& Dialog) {
      Dialog.SetRowText(Row, Text);
      Dialog.btnOK->click();
    });
  }

  TRecordingBoard FBoard;
};

TEST_F(ConfigCommandTest, ConfirmedSettingsReachTheBoardInOrder) {
  ConfirmWith(TConfigRow::Division, "Juniors");
  RunConfigurationCommand(FBoard, FConfig);

  // ClearWinner comes first and the idle clock text comes last. Juniors is the only changed row;
  // every other value is a default.
  EXPECT_EQ(FBoard.Calls,
            QStringList({"ClearWinner", "Players Red player/Blue player/Juniors",
                         "ManagerColors 16777215 65280 65535", "Background 0", "NameColor 16777215",
                         "ClockColor 16777215", "PlayerColors 255 16711680", "AutoRestart 1",
                         "Blink 200", "Clock 3:00"}));
}

TEST_F(ConfigCommandTest, IdleClockShowsTheRoundTimeRoundedHalvesToEven) {
  ConfirmWith(TConfigRow::RoundTime, "90.5");
  RunConfigurationCommand(FBoard, FConfig);
  // 90.5 seconds rounds to 90, since halves go to even, and shows as 1:30.
  EXPECT_EQ(FBoard.Calls.last(), "Clock 1:30");
}

TEST_F(ConfigCommandTest, RunningClockKeepsItsTextAndTheWinner) {
  FBoard.ClockRunning = true;
  ConfirmWith(TConfigRow::RoundTime, "100");
  RunConfigurationCommand(FBoard, FConfig);

  // With the clock running, neither ClearWinner nor the clock text is sent, but the new round time
  // is still stored.
  EXPECT_FALSE(FBoard.Calls.contains("ClearWinner"));
  EXPECT_EQ(FBoard.Calls.last(), "Blink 200");
  EXPECT_EQ(FConfig.RoundTime, 100);
}

TEST_F(ConfigCommandTest, CancelOnlyClearsTheWinner) {
  WhenShown<TConfigDialog>([](TConfigDialog& Dialog) { Dialog.btnCancel->click(); });
  RunConfigurationCommand(FBoard, FConfig);
  EXPECT_EQ(FBoard.Calls, QStringList({"ClearWinner"}));
}

// The refused dialog stays open; cancelled then, it leaves the board as it was.
TEST_F(ConfigCommandTest, BadRowIsShownWithAFullStopAndNothingApplied) {
  WhenShown<TConfigDialog>([](TConfigDialog& Dialog) {
    Dialog.SetRowText(TConfigRow::RoundTime, "abc");
    Dialog.btnOK->click();
    Dialog.btnCancel->click();
  });
  RunConfigurationCommand(FBoard, FConfig);

  // Only the winner is cleared; no settings reach the board.
  EXPECT_EQ(FBoard.Calls, QStringList({"ClearWinner"}));
  EXPECT_EQ(FBoxes.LastMessage().Kind, TMessageKind::Error);
  EXPECT_EQ(FBoxes.LastMessage().Text, "'abc' is not a valid floating point value.");
}

TEST_F(ConfigCommandTest, UnwritableFileIsShownAndNothingAppliedThoughSettingsChanged) {
  MakeSettingsFileUnwritable();
  ConfirmWith(TConfigRow::RedPlayer, "Kim");
  RunConfigurationCommand(FBoard, FConfig);

  EXPECT_EQ(FBoard.Calls, QStringList({"ClearWinner"}));
  EXPECT_EQ(FBoxes.LastMessage().Text,
            "Unable to write to " + QDir::toNativeSeparators(SettingsFilePath()) + ".");
  // The in-memory settings keep the confirmed name even though the file write failed and the board
  // received nothing but ClearWinner.
  EXPECT_EQ(FConfig.RedPlayer, "Kim");
}

}  // namespace
