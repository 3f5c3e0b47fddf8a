/*
 * Carries confirmed settings onto the scoreboard through the TConfigTarget interface.
 * RunConfigurationCommand shows the dialog, and only on confirmation does ApplyConfiguration push
 * each group of settings to the board.
 */
#include "dialogs/ConfigCommand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "dialogs/ConfigDialog.h"
#include "model/DorvaneError.h"
#include "model/Settings.h"
#include "widgets/MessageBoxes.h"

int WinnerBlinkInterval(double WinnerBlink) {
  constexpr double Shortest = 100;
  // Clamped before the conversion: a huge value must not overflow the int.
  const double Rounded = std::nearbyint(WinnerBlink);
  // With the default rounding mode, 250.5 becomes 250, 40 is raised to 100, and 1e12 is capped at
  // the largest int.
  return static_cast<int>(std::clamp(Rounded, Shortest, double(std::numeric_limits<int>::max())));
}

void ApplyConfiguration(TConfigTarget& Board, const TSettings& Config) {
  Board.SetPlayers(Config.RedPlayer, Config.BluePlayer, Config.Division);
  Board.SetManagerColors(Config.RoundColor, Config.BreakColor, Config.InjuryColor);
  Board.SetBackgroundColor(Config.BGColor);
  Board.SetNameColor(Config.NameColor);
  // The idle clock uses the round colour, the same one given to the manager above.
  Board.SetClockColor(Config.RoundColor);
  Board.ApplyPlayerColors(Config.RedPlayerColor, Config.BluePlayerColor);
  Board.SetAutoRestart(Config.AutoRestartAfterInjury);
  Board.SetWinnerBlinkInterval(WinnerBlinkInterval(Config.WinnerBlink));
  // A running clock keeps the times it was started with.
  if (!Board.ClockExists()) Board.ShowIdleClockTime(Config.RoundTime);
}

void RunConfigurationCommand(TConfigTarget& Board, TSettings& Config, QWidget* Owner) {
  // The winner is cleared only when no clock thread exists, so a running round keeps its winner
  // state.
  if (!Board.ClockExists()) Board.ClearWinner();
  try {
    if (!ShowConfigDialog(Config, Owner)) return;
  } catch (const TDorvaneError& Error) {
    // If saving throws, the rows are already stored in Config, but the board keeps its old look.
    ShowErrorBox(Owner, Error.Message());
    return;
  }
  ApplyConfiguration(Board, Config);
}
