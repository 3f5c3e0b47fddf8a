/*
 * Holds one entry per operator command, in TCommandId's order, pairing its outside name, default
 * key, translatable caption and a test on the match state. A lookup by id indexes the array
 * directly, so the rows must keep the enum's order. A lookup by name scans the rows.
 * CommandAvailable runs the entry's own test against the state the caller passes in.
 */
#include "match/CommandTable.h"

#include <QtGlobal>
#include <algorithm>

namespace {

bool Always(const TMatchState&) { return true; }
// Idle is the one phase counted as no clock; ClockExists is its negation, so StopRound is offered
// in every other phase.
bool NoClock(const TMatchState& State) { return State.Clock.State == TClockPhase::Idle; }
bool ClockExists(const TMatchState& State) { return !NoClock(State); }
// Follows the state's flag, so the half-point warning commands and their take-backs are offered
// only when half penalties are on.
bool HalfPenalties(const TMatchState& State) { return State.HalfPenalties; }
// Running or Paused: Pause is offered in both, one test for both directions of the toggle.
bool Pausable(const TMatchState& State) {
  return State.Clock.State == TClockPhase::Running || State.Clock.State == TClockPhase::Paused;
}
// Running or already in injury time, so the same command can begin injury time and end it.
bool InjuryTimeable(const TMatchState& State) {
  return State.Clock.State == TClockPhase::Running || State.Clock.State == TClockPhase::Injury;
}
// A clock is corrected only while it stands still.
bool ClockCorrectable(const TMatchState& State) {
  // With no clock at all, the idle time shown may be corrected too; a running or injury clock may
  // not.
  return NoClock(State) || State.Clock.State == TClockPhase::Paused;
}
// An update check needs an idle clock and is refused while one is already running.
bool UpdateCheckable(const TMatchState& State) { return NoClock(State) && !State.UpdateRunning; }

using C = TCommandId;

// In TCommandId's order.
const std::array<TCommandEntry, CommandCount> Table{{
    {C::RedPoint, "redPoint", "F2", QT_TRANSLATE_NOOP("Board", "Hong +"), Always},
    {C::RedPointBack, "redPointBack", "Shift+F2", QT_TRANSLATE_NOOP("Board", "Hong -"), Always},
    {C::RedDeduction, "redDeduction", "F3", QT_TRANSLATE_NOOP("Board", "1 point penalty +"),
     Always},
    {C::RedDeductionBack, "redDeductionBack", "Shift+F3",
     QT_TRANSLATE_NOOP("Board", "Red 1 point penalty -"), Always},
    {C::RedWarning, "redWarning", "F4", QT_TRANSLATE_NOOP("Board", "Half point penalty"),
     HalfPenalties},
    {C::RedWarningBack, "redWarningBack", "Shift+F4",
     QT_TRANSLATE_NOOP("Board", "Red half point penalty -"), HalfPenalties},
    {C::BluePoint, "bluePoint", "F5", QT_TRANSLATE_NOOP("Board", "Chong +"), Always},
    {C::BluePointBack, "bluePointBack", "Shift+F5", QT_TRANSLATE_NOOP("Board", "Chong -"), Always},
    {C::BlueDeduction, "blueDeduction", "F6", QT_TRANSLATE_NOOP("Board", "1 point penalty +"),
     Always},
    {C::BlueDeductionBack, "blueDeductionBack", "Shift+F6",
     QT_TRANSLATE_NOOP("Board", "Blue 1 point penalty -"), Always},
    {C::BlueWarning, "blueWarning", "F7", QT_TRANSLATE_NOOP("Board", "Half point penalty"),
     HalfPenalties},
    {C::BlueWarningBack, "blueWarningBack", "Shift+F7",
     QT_TRANSLATE_NOOP("Board", "Blue half point penalty -"), HalfPenalties},
    {C::StartRound, "startRound", "Ctrl+G", QT_TRANSLATE_NOOP("Board", "Start round"), NoClock},
    {C::StopRound, "stopRound", "Ctrl+S", QT_TRANSLATE_NOOP("Board", "Stop round"), ClockExists},
    {C::Pause, "pause", "Ctrl+P", QT_TRANSLATE_NOOP("Board", "Pause"), Pausable},
    {C::Injury, "injury", "Ctrl+I", QT_TRANSLATE_NOOP("Board", "Injury"), InjuryTimeable},
    {C::NewGame, "newGame", "Ctrl+N", QT_TRANSLATE_NOOP("Board", "New game"), NoClock},
    {C::ClockPlus, "clockPlus", "Ctrl+Up", QT_TRANSLATE_NOOP("Board", "Clock +1 s"),
     ClockCorrectable},
    {C::ClockMinus, "clockMinus", "Ctrl+Down", QT_TRANSLATE_NOOP("Board", "Clock -1 s"),
     ClockCorrectable},
    {C::Help, "help", "F1", QT_TRANSLATE_NOOP("Board", "Dorvane Help"), Always},
    {C::Exit, "exit", "Ctrl+X", QT_TRANSLATE_NOOP("Board", "Exit"), Always},
    {C::RedRetires, "redRetires", "", QT_TRANSLATE_NOOP("Board", "Red retires"), Always},
    {C::BlueRetires, "blueRetires", "", QT_TRANSLATE_NOOP("Board", "Blue retires"), Always},
    {C::Configuration, "configuration", "", QT_TRANSLATE_NOOP("Board", "Configuration"), Always},
    {C::GamepadManager, "gamepadManager", "", QT_TRANSLATE_NOOP("Board", "Gamepad manager ..."),
     NoClock},
    {C::JudgesReport, "judgesReport", "", QT_TRANSLATE_NOOP("Board", "Judges' report"), NoClock},
    {C::CheckForUpdates, "checkForUpdates", "", QT_TRANSLATE_NOOP("Board", "Check for updates ..."),
     UpdateCheckable},
    {C::ProductNews, "productNews", "", QT_TRANSLATE_NOOP("Board", "Product news ..."), Always},
}};

}  // namespace

// The whole table in TCommandId order, for walking every command.
const std::array<TCommandEntry, CommandCount>& CommandTable() { return Table; }

// Indexes by the enum's value, which is right only while Table lists the commands in TCommandId
// order. Example: ClockPlus has value 17, so it reads Table[17].
const TCommandEntry& CommandEntry(TCommandId Id) { return Table[static_cast<size_t>(Id)]; }

// Exact, case-sensitive comparison, first match wins: "redPoint" finds RedPoint, while "RedPoint"
// with a capital finds nothing.
std::optional<TCommandId> CommandNamed(QStringView Name) {
  const auto Found = std::find_if(Table.begin(), Table.end(), [Name](const TCommandEntry& Entry) {
    return Name == QLatin1String(Entry.Name);
  });
  if (Found == Table.end()) return std::nullopt;
  return Found->Id;
}

// Runs the entry's test on the state given, so the answer holds only for that state and is asked
// again after each change.
bool CommandAvailable(TCommandId Id, const TMatchState& State) {
  return CommandEntry(Id).Available(State);
}
