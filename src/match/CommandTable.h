#pragma once

#include <QStringView>
#include <array>
#include <cstdint>
#include <optional>

#include "model/MatchState.h"

// Every command the operator gives. The board's keys, buttons and popup
// menu, the console, the message socket and remote devices all name a
// command by its id (or, from outside, its name) and ask the table whether
// the match's state allows it.
enum class TCommandId : uint8_t {
  RedPoint,
  RedPointBack,
  RedDeduction,
  RedDeductionBack,
  RedWarning,
  RedWarningBack,
  BluePoint,
  BluePointBack,
  BlueDeduction,
  BlueDeductionBack,
  BlueWarning,
  BlueWarningBack,
  StartRound,
  StopRound,
  Pause,
  Injury,
  NewGame,
  ClockPlus,
  ClockMinus,
  Help,
  Exit,
  RedRetires,
  BlueRetires,
  Configuration,
  GamepadManager,
  JudgesReport,
  CheckForUpdates,
  ProductNews,
};
inline constexpr int CommandCount = static_cast<int>(TCommandId::ProductNews) + 1;

struct TCommandEntry {
  TCommandId Id;
  // The command's word for other programs and devices ("redPoint").
  const char* Name;
  // The window's key in QKeySequence's portable text; empty for menu-only commands.
  const char* Key;
  // What the command does, in the "Board" context of the translations.
  const char* Caption;
  // The match allows the command in this state.
  bool (*Available)(const TMatchState& State);
};

const std::array<TCommandEntry, CommandCount>& CommandTable();
const TCommandEntry& CommandEntry(TCommandId Id);
// The command of an outside word; nullopt for a word no command has.
std::optional<TCommandId> CommandNamed(QStringView Name);
bool CommandAvailable(TCommandId Id, const TMatchState& State);
