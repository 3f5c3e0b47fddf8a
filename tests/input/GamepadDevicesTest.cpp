/*
 * Tests the gamepad list and its buttons. A fixture builds TSysJoySticks over a scripted joystick
 * API and sets a fake clock before each poll. The fixture is also the click watcher, so each click
 * raised by Poll(this) is recorded with its button number and press start. The pads must be added
 * before BuildList, because a pad connected afterwards is not found. The tests drive one button
 * through a table of polls, check inclusive time windows at several dates, check which pads the
 * list finds and what an unplugged pad keeps, and check the bit test of a button in a word.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "input/GamepadDevices.h"
#include "model/DorvaneError.h"
#include "platform/TimeSource.h"
#include "support/core/FakeJoystickApi.h"
#include "support/core/FakeTimeSource.h"

namespace {

// A date-time counted in days: At adds milliseconds divided by MsPerDay, and every fixture time is
// an offset from here.
constexpr double Start = 46000.5;

// A gamepad list over scripted pads, with the clock in the test's hands.
class GamepadDevicesTest : public testing::Test, public TPadClickWatcher {
 protected:
  // At(10) is Start + 10/MsPerDay days. InstantAt passes the same moment through SteadyAt, so
  // expected press starts compare equal to what the list stamps from the fake clock.
  double At(int64_t Ms) const { return Start + Ms / MsPerDay; }
  // The same moment on the steady clock.
  TSteadyTime InstantAt(int64_t Ms) const { return SteadyAt(At(Ms)); }
  // The clock is set before the poll so presses seen now are stamped with this moment. Passing
  // this routes every click to ButtonClick.
  void PollAt(int64_t Ms) {
    FTime.SetNow(At(Ms));
    FJoySticks->Poll(this);
  }
  // FindButton's result is dereferenced unchecked, so Pad must index a listed pad that has a
  // button with that Number.
  TJoyButton& Button(int32_t Pad, int32_t Number) {
    return *FJoySticks->LockList()[Pad].Buttons.FindButton(Number);
  }
  // Builds the list; its polls record every click of every pad.
  void BuildList() { FJoySticks.emplace(FApi); }

  // Returning FHandleClicks decides whether the click is handled: the table's 70 ms row shows a
  // true return clearing Pending, after which the next poll raises no click.
  bool ButtonClick(TMyJoyStick& Pad, TJoyButton& Button) override {
    EXPECT_EQ(&Button.Owner, &Pad);
    FClicks.push_back({Button.Number, Button.PressStart});
    return FHandleClicks;
  }

  struct TClick {
    int32_t ButtonNumber;
    TSteadyTime PressStart;
  };
  // Members are built in declaration order, so the scope receives FTime only after FTime exists
  // and is destroyed before it.
  TFakeTimeSource FTime{Start};
  TFakeTimeScope FTimeScope{FTime};
  TFakeJoystickApi FApi;
  // Kept optional so a test can add its pads first and build the list afterwards with emplace over
  // FApi.
  std::optional<TSysJoySticks> FJoySticks;
  std::vector<TClick> FClicks;
  bool FHandleClicks = false;
};

// One poll of button 1 and what it must leave behind.
struct TPollStep {
  int64_t Ms;
  bool Pressed;
  bool ReaderConsumesFirst;             // a reader clears Pending before this poll
  bool HandlerConsumes;                 // the click handler sets Handled
  std::optional<int64_t> PressStartMs;  // none: still the creation value
  bool Pending;
  bool Down;
  int Clicks;  // clicks raised by this poll
};

// Each row is one poll of button 1. At 40 ms the release of the press begun at 20 raises one click
// stamped 20 ms and leaves Pending set. At 50 the still-pending press clicks again. This repeats
// until a handler (70) or a reader (100) clears Pending.
const TPollStep ButtonSteps[] = {
    {10, false, false, false, std::nullopt, false, false, 0},  // up stays up
    {20, true, false, false, 20, true, true, 0},               // a press begins
    {30, true, false, false, 20, true, true, 0},               // held: the same press
    {40, false, false, false, 20, true, false, 1},             // released: click
    {50, false, false, false, 20, true, false, 1},             // still pending: click again
    {60, true, false, false, 60, true, true, 0},               // pressed again: new press
    {70, false, false, true, 60, false, false, 1},             // click consumed by the handler
    {80, false, false, false, 60, false, false, 0},            // consumed: no more clicks
    {90, true, false, false, 90, true, true, 0},
    {100, true, true, false, 90, false, true, 0},     // consumed while held
    {110, false, false, false, 90, false, false, 0},  // release of a consumed press: no click
};

TEST_F(GamepadDevicesTest, ButtonFollowsTheStateTable) {
  FApi.AddPad(4);
  BuildList();
  TJoyButton& B1 = Button(0, 1);
  // Before any press, PressStart holds one day before Start, since times are in days.
  const TSteadyTime CreatedPressStart = B1.PressStart;
  EXPECT_EQ(CreatedPressStart, SteadyAt(Start - 1));
  for (const TPollStep& Step : ButtonSteps) {
    SCOPED_TRACE(testing::Message() << "poll at " << Step.Ms << " ms");
    // Plays a reader taking the press before this poll, which is why the release at 110 ms raises
    // no click.
    if (Step.ReaderConsumesFirst) B1.Pending = false;
    FHandleClicks = Step.HandlerConsumes;
    FApi.SetButton(0, 1, Step.Pressed);
    // Cleared every step so Clicks counts only this poll's clicks.
    FClicks.clear();
    PollAt(Step.Ms);
    EXPECT_EQ(B1.PressStart.load(),
              Step.PressStartMs ? InstantAt(*Step.PressStartMs) : CreatedPressStart);
    EXPECT_EQ(B1.Pending, Step.Pending);
    EXPECT_EQ(B1.IsDown(), Step.Down);
    // ASSERT ends this step before the per-click checks when the count differs.
    ASSERT_EQ(static_cast<int>(FClicks.size()), Step.Clicks);
    for (const TClick& Click : FClicks) {
      EXPECT_EQ(Click.ButtonNumber, 1);
      EXPECT_EQ(Click.PressStart, B1.PressStart.load());
    }
  }
}

// At each date, a press at T is pending within 200 ms at T+200 ms but not at T+201, and pressed
// within 500 ms at T+500 but not T+501, so both bounds are inclusive. Once Pending is cleared,
// only PressedWithin still holds.
TEST_F(GamepadDevicesTest, PendingWithinIsInclusiveAtAnyDate) {
  // Date-times far apart carry different rounding errors.
  for (const double PressDay : {45000.1234, 46000.5, 47999.99999, 51234.000001}) {
    SCOPED_TRACE(PressDay);
    // Each pass adds another connected pad and rebuilds the list, so Id also serves as the pad's
    // list index in Button below.
    const uint32_t Id = FApi.AddPad(1);
    FApi.Press(Id, 1);
    FJoySticks.emplace(FApi);
    FTime.SetNow(PressDay);
    // The expectations use the time read back from the clock rather than the literal.
    const double PressTime = FTime.Now();
    FJoySticks->Poll();
    TJoyButton& Pressed = Button(static_cast<int32_t>(Id), 1);
    ASSERT_EQ(Pressed.PressStart.load(), SteadyAt(PressTime));
    EXPECT_TRUE(Pressed.IsPendingWithin(200, SteadyAt(PressTime + 200 / MsPerDay)));
    EXPECT_FALSE(Pressed.IsPendingWithin(200, SteadyAt(PressTime + 201 / MsPerDay)));
    EXPECT_TRUE(Pressed.PressedWithin(500, SteadyAt(PressTime + 500 / MsPerDay)));
    EXPECT_FALSE(Pressed.PressedWithin(500, SteadyAt(PressTime + 501 / MsPerDay)));
    Pressed.Pending = false;
    EXPECT_FALSE(Pressed.IsPendingWithin(200, SteadyAt(PressTime)));
    EXPECT_TRUE(Pressed.PressedWithin(200, SteadyAt(PressTime)));
  }
}

// A button already down when the list is built counts as a new press at the first poll.
TEST_F(GamepadDevicesTest, ButtonHeldBeforeTheFirstPollIsANewPress) {
  FApi.AddPad(2);
  FApi.Press(0, 2);
  BuildList();
  PollAt(5);
  EXPECT_TRUE(Button(0, 2).Pending);
  EXPECT_EQ(Button(0, 2).PressStart.load(), InstantAt(5));
  EXPECT_FALSE(Button(0, 1).Pending);
}

// Only the state at each poll counts, so a press released before the next poll leaves no trace.
TEST_F(GamepadDevicesTest, PressAndReleaseBetweenPollsIsNotSeen) {
  FApi.AddPad(2);
  BuildList();
  PollAt(10);
  FApi.Press(0, 1);
  FApi.Release(0, 1);
  PollAt(20);
  EXPECT_FALSE(Button(0, 1).Pending);
  EXPECT_FALSE(Button(0, 1).IsDown());
  EXPECT_TRUE(FClicks.empty());
}

// The pad with id 1 is unplugged before the build and id 3 is added after it, so only ids 0 and 2
// are listed, in id order. FindJoyStick takes an id and gives null for any unlisted one.
TEST_F(GamepadDevicesTest, PadsAreFoundOnceInIdOrder) {
  FApi.AddPad(3);
  const uint32_t Silent = FApi.AddPad(5);
  FApi.AddPad(0);
  FApi.Unplug(Silent);
  BuildList();
  FApi.AddPad(6);  // connected after start-up

  EXPECT_EQ(FJoySticks->NumDevs, 16);
  ASSERT_EQ(FJoySticks->Count(), 2);
  EXPECT_EQ(FJoySticks->LockList()[0].JoyId, 0u);
  EXPECT_EQ(FJoySticks->LockList()[0].Buttons.Count(), 3);
  EXPECT_EQ(FJoySticks->FindJoyStick(Silent), nullptr);
  TMyJoyStick* NoButtons = FJoySticks->FindJoyStick(2);
  ASSERT_NE(NoButtons, nullptr);
  EXPECT_EQ(NoButtons->Buttons.Count(), 0);
  EXPECT_EQ(FJoySticks->FindJoyStick(3), nullptr);

  // The pad without buttons is polled all the same and never gives a press.
  FApi.SetButton(2, 1, true);
  FTime.AdvanceMs(1);
  // Poll's result equals the number of listed pads here and in the empty-list test.
  EXPECT_EQ(FJoySticks->Poll(), 2);
  // The raw word still shows bit 0 for button 1, though the pad has no button objects to press.
  EXPECT_EQ(NoButtons->ButtonWord, 1u);
  EXPECT_EQ(NoButtons->Buttons.Count(), 0);
}

TEST_F(GamepadDevicesTest, NoPadPollsNothingAndLeavesTheListFree) {
  BuildList();
  EXPECT_EQ(FJoySticks->Poll(this), 0);
  // The list's lock is free again: this would hang otherwise.
  EXPECT_EQ(FJoySticks->Count(), 0);
  EXPECT_FALSE(FJoySticks->ButtonsChanged());
  EXPECT_FALSE(FJoySticks->PressesPending());
  EXPECT_TRUE(FClicks.empty());
}

// The constructor throws, so the line after it must not be reached.
TEST_F(GamepadDevicesTest, MissingDriverFailsTheList) {
  FApi.AddPad(4);
  FApi.RemoveDriver();
  try {
    TSysJoySticks JoySticks(FApi);
    FAIL() << "no error";
  } catch (const TDorvaneError& Error) {
    EXPECT_EQ(Error.Message().toStdString(), "Error getting joy stick capabilities");
  }
}

// Pad 0 is unplugged while button 3 is held. Its own Poll reports Unplugged, and the list keeps it
// with button 3 down, LastDown moved to 30 ms and PressStart still 10 ms. Button 4, pressed after
// the unplug, is never seen.
TEST_F(GamepadDevicesTest, UnpluggedPadKeepsItsHeldButton) {
  FApi.AddPad(4);
  FApi.Press(0, 3);
  BuildList();
  PollAt(10);
  FApi.Unplug(0);
  FApi.Release(0, 3);
  FApi.Press(0, 4);
  FTime.SetNow(At(20));
  EXPECT_EQ(FJoySticks->LockList()[0].Poll(), TJoyResult::Unplugged);
  PollAt(30);

  EXPECT_EQ(FJoySticks->Count(), 1);
  EXPECT_TRUE(Button(0, 3).IsDown());
  EXPECT_EQ(Button(0, 3).LastDown.load(), InstantAt(30));
  EXPECT_EQ(Button(0, 3).PressStart.load(), InstantAt(10));
  EXPECT_FALSE(Button(0, 4).Pending);
  EXPECT_TRUE(FClicks.empty());
}

struct TMaskCase {
  uint32_t Word;
  int32_t Number;
  bool Pressed;
};

// Button N is bit N-1: 0x10 is button 5 and 0x80000000 is button 32. Button 33 reads false even in
// an all-ones word.
const TMaskCase MaskCases[] = {
    {0x1, 1, true},         {0x1, 2, false},  {0x10, 5, true},         {0x10, 4, false},
    {0x80000000, 32, true}, {0x0, 32, false}, {0xFFFFFFFF, 33, false}, {0x1, 0, true},
};

TEST(ButtonInWord, ReadsItsBit) {
  for (const TMaskCase& Case : MaskCases) {
    SCOPED_TRACE(testing::Message() << "word " << Case.Word << " button " << Case.Number);
    EXPECT_EQ(ButtonInWord(Case.Word, Case.Number), Case.Pressed);
  }
}

}  // namespace
