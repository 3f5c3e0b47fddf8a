// Which commands the match's state allows: the table the board, the console
// and remote devices all ask.
#include <gtest/gtest.h>

#include <QString>
#include <set>

#include "match/CommandTable.h"

namespace {

using C = TCommandId;

// Varies only the clock phase and the two flags. The defaults give a state with half-penalties on
// and no update running.
TMatchState StateWith(TClockPhase Phase, bool HalfPenalties = true, bool UpdateRunning = false) {
  TMatchState State;
  State.Clock.State = Phase;
  State.HalfPenalties = HalfPenalties;
  State.UpdateRunning = UpdateRunning;
  return State;
}

// Unavailable holds the commands that must be refused in State; every other command in the table
// must be allowed.
struct TCase {
  const char* Name;
  TMatchState State;
  std::set<C> Unavailable;
};

// Score entry and the always-there commands are left out of the columns
// where they are available: each row lists what is not.
const std::set<C> ClockCommandsWithoutClock{C::StopRound, C::Pause, C::Injury};
// Refused as soon as the clock is in any phase other than Idle.
const std::set<C> IdleOnly{C::StartRound, C::NewGame, C::GamepadManager, C::JudgesReport,
                           C::CheckForUpdates};

// A is taken by value, so the shared sets above are never changed by a join.
std::set<C> Joined(std::set<C> A, const std::set<C>& B) {
  A.insert(B.begin(), B.end());
  return A;
}

// For example, Running refuses IdleOnly plus ClockPlus and ClockMinus, and allows StopRound, Pause
// and Injury. NoHalfPenalties refuses the four warning commands on top of the idle row.
const TCase Cases[] = {
    {"Idle", StateWith(TClockPhase::Idle), ClockCommandsWithoutClock},
    {"Running", StateWith(TClockPhase::Running), Joined(IdleOnly, {C::ClockPlus, C::ClockMinus})},
    {"Paused", StateWith(TClockPhase::Paused), Joined(IdleOnly, {C::Injury})},
    {"Injury", StateWith(TClockPhase::Injury),
     Joined(IdleOnly, {C::Pause, C::ClockPlus, C::ClockMinus})},
    {"Break", StateWith(TClockPhase::Break),
     Joined(IdleOnly, {C::Pause, C::Injury, C::ClockPlus, C::ClockMinus})},
    {"Decided", StateWith(TClockPhase::PointGap),
     Joined(IdleOnly, {C::Pause, C::Injury, C::ClockPlus, C::ClockMinus})},
    {"Ended", StateWith(TClockPhase::Ended),
     Joined(IdleOnly, {C::Pause, C::Injury, C::ClockPlus, C::ClockMinus})},
    {"NoHalfPenalties", StateWith(TClockPhase::Idle, false),
     Joined(ClockCommandsWithoutClock,
            {C::RedWarning, C::RedWarningBack, C::BlueWarning, C::BlueWarningBack})},
    {"UpdateRunning", StateWith(TClockPhase::Idle, true, true),
     Joined(ClockCommandsWithoutClock, {C::CheckForUpdates})},
};

class CommandAvailabilityTest : public testing::TestWithParam<TCase> {};

// Every table entry is checked in every state, so a new command must be added to each row where it
// is refused, or it is expected to be available there.
TEST_P(CommandAvailabilityTest, EachCommandIsAvailableExactlyWhereTheStateAllowsIt) {
  const TCase& Case = GetParam();
  for (const TCommandEntry& Entry : CommandTable()) {
    SCOPED_TRACE(Entry.Name);
    EXPECT_EQ(CommandAvailable(Entry.Id, Case.State), !Case.Unavailable.contains(Entry.Id));
  }
}

INSTANTIATE_TEST_SUITE_P(States, CommandAvailabilityTest, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<TCase>& Info) { return Info.param.Name; });

// The table is indexed by id, and every word and key names one command.
TEST(CommandTableTest, IdsWordsAndKeysAreEachOnesOwn) {
  std::set<QString> Words;
  std::set<QString> Keys;
  // Entry Index must carry id Index, so the table can be read by id.
  for (int Index = 0; Index < CommandCount; ++Index) {
    const TCommandEntry& Entry = CommandTable()[static_cast<size_t>(Index)];
    EXPECT_EQ(static_cast<int>(Entry.Id), Index);
    EXPECT_TRUE(Words.insert(QString::fromLatin1(Entry.Name)).second) << Entry.Name;
    // Commands with an empty key are skipped, so several of them may have no key.
    if (*Entry.Key) EXPECT_TRUE(Keys.insert(QString::fromLatin1(Entry.Key)).second) << Entry.Key;
    EXPECT_EQ(CommandNamed(QString::fromLatin1(Entry.Name)), Entry.Id);
  }
  // Names outside the table and the empty string must find no command.
  EXPECT_EQ(CommandNamed(u"redpoint"), std::nullopt);
  EXPECT_EQ(CommandNamed(u""), std::nullopt);
}

}  // namespace
