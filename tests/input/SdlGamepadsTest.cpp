/*
 * Drives the gamepad list through SDL virtual pads, with the fixture itself as the click watcher
 * passed to each Poll. ButtonClick stores the pad and button number of the last click, and the
 * tests read them back. Pads and list are optional members because each test must create its
 * virtual pads first and the list second. The list takes only the pads present when it is built,
 * so a pad made later is never added.
 */
#include <gtest/gtest.h>

#include <optional>

#include "input/GamepadDevices.h"
#include "platform/TimeSource.h"
#include "support/core/FakeTimeSource.h"
#include "support/core/VirtualGamepads.h"

namespace {

// The gamepad list over SDL virtual pads: the program's real joystick path.
// The machine running the tests has no pads of its own. Each poll is a
// millisecond after the last, as in the clock's loop.
class SdlGamepadsTest : public testing::Test, public TPadClickWatcher {
 protected:
  // Every list poll goes through here, so the fake clock always moves on by 1 ms before the pads
  // are read.
  int32_t Poll() {
    FTime.AdvanceMs(1);
    return FJoySticks->Poll(this);
  }
  // Each released press is taken.
  bool ButtonClick(TMyJoyStick& Pad, TJoyButton& Button) override {
    ClickedPad = &Pad;
    ClickedNumber = Button.Number;
    return true;
  }
  TJoyButton& Button(int32_t Pad, int32_t Number) {
    TJoyButton* Found = FJoySticks->LockList()[Pad].Buttons.FindButton(Number);
    EXPECT_NE(Found, nullptr);
    return *Found;
  }
  // FTimeScope is declared after FTime and refers to it, so FTime is built first and destroyed
  // last.
  TFakeTimeSource FTime;
  TFakeTimeScope FTimeScope{FTime};
  // FPads comes before FJoySticks, so the list is destroyed before the virtual pads under it.
  std::optional<TVirtualGamepads> FPads;
  std::optional<TSysJoySticks> FJoySticks;
  TMyJoyStick* ClickedPad = nullptr;
  int32_t ClickedNumber = 0;
};

TEST_F(SdlGamepadsTest, PressesReachTheRightPadAndButton) {
  FPads.emplace(2, 12);
  FJoySticks.emplace(SdlJoystickApi());
  ASSERT_EQ(FJoySticks->Count(), 2);
  EXPECT_EQ(FJoySticks->LockList()[1].Buttons.Count(), 12);

  FPads->Press(1, 5);
  FPads->Press(1, 12);
  EXPECT_EQ(Poll(), 2);
  // Button n sets bit n - 1: button 5 gives 1 << 4 and button 12 gives 1 << 11.
  EXPECT_EQ(FJoySticks->LockList()[1].ButtonWord, (1u << 4) | (1u << 11));
  EXPECT_TRUE(Button(1, 5).Pending);
  EXPECT_TRUE(Button(1, 5).IsDown());
  EXPECT_FALSE(Button(0, 5).Pending);
  EXPECT_FALSE(Button(1, 4).Pending);

  // A click is reported only when the button is released. Button 12 is still held, so it stays
  // pending.
  FPads->Release(1, 5);
  Poll();
  EXPECT_EQ(ClickedPad, &FJoySticks->LockList()[1]);
  EXPECT_EQ(ClickedNumber, 5);
  EXPECT_FALSE(Button(1, 5).Pending);
  EXPECT_TRUE(Button(1, 12).Pending);
}

// A pad of 40 buttons is cut to 32. Button 32 is the last bit, 1 << 31, and the press of button 33
// has no bit to show in.
TEST_F(SdlGamepadsTest, ButtonsPastThirtyTwoAreCut) {
  FPads.emplace(1, 40);
  FJoySticks.emplace(SdlJoystickApi());
  ASSERT_EQ(FJoySticks->Count(), 1);
  EXPECT_EQ(FJoySticks->LockList()[0].Buttons.Count(), 32);
  FPads->Press(0, 32);
  FPads->Press(0, 33);
  Poll();
  EXPECT_EQ(FJoySticks->LockList()[0].ButtonWord, 1u << 31);
  EXPECT_TRUE(Button(0, 32).Pending);
}

// Once pad 0 is unplugged, its own Poll fails, but the list still polls both pads. Pad 0 keeps its
// last state: button 3 in bit 2, with the same press start, still pending and down.
TEST_F(SdlGamepadsTest, UnpluggedPadAnswersWithAnErrorAndKeepsItsState) {
  FPads.emplace(2, 8);
  FJoySticks.emplace(SdlJoystickApi());
  ASSERT_EQ(FJoySticks->Count(), 2);
  FPads->Press(0, 3);
  Poll();
  const TSteadyTime PressStart = Button(0, 3).PressStart;

  FPads->Unplug(0);
  EXPECT_NE(FJoySticks->LockList()[0].Poll(), TJoyResult::Ok);
  EXPECT_EQ(Poll(), 2);
  EXPECT_EQ(FJoySticks->LockList()[0].ButtonWord, 1u << 2);
  EXPECT_EQ(Button(0, 3).PressStart.load(), PressStart);
  EXPECT_TRUE(Button(0, 3).Pending);
  EXPECT_TRUE(Button(0, 3).IsDown());

  // The other pad still answers.
  FPads->Press(1, 1);
  Poll();
  EXPECT_TRUE(Button(1, 1).Pending);
}

// The pad in Later exists only after the list was built, so the list keeps one pad and Later's
// press never reaches it.
TEST_F(SdlGamepadsTest, PadAttachedLaterIsNotAdded) {
  FPads.emplace(1, 4);
  FJoySticks.emplace(SdlJoystickApi());
  TVirtualGamepads Later(1, 4);
  Later.Press(0, 1);
  EXPECT_EQ(Poll(), 1);
  EXPECT_EQ(FJoySticks->Count(), 1);
  EXPECT_FALSE(Button(0, 1).Pending);
}

}  // namespace
