/*
 * Checks how BuildJudges seats judges on the joysticks it is given. The fixture writes every vote
 * binding from VoteNumbers into its settings and splits one array of test lights into a red half
 * and a blue half. Each test then builds joysticks over virtual SDL pads or a fake API and calls
 * Build. The tests compare each judge's pad, vote buttons and indicators with what the pads and
 * the lights should give.
 */
#include <gtest/gtest.h>

#include "input/GamepadDevices.h"
#include "input/Judges.h"
#include "model/BoardLight.h"
#include "model/Settings.h"
#include "support/core/FakeJoystickApi.h"
#include "support/core/TestLight.h"
#include "support/core/VirtualGamepads.h"
#include "support/core/VoteButtonOf.h"

namespace {

// One vote's binding: the side and points it scores, and the pad button number written into the
// settings for it.
struct TVoteNumber {
  TSide Side;
  int32_t Points;
  int32_t Number;
};
// Every vote button on its own pad button.
constexpr TVoteNumber VoteNumbers[] = {
    {TSide::Red, 1, 5},   {TSide::Red, 2, 7},   {TSide::Red, 3, 9},  {TSide::Blue, 1, 6},
    {TSide::Blue, 2, 8},  {TSide::Blue, 3, 10}, {TSide::Red, 4, 11}, {TSide::Red, 5, 13},
    {TSide::Blue, 4, 12}, {TSide::Blue, 5, 16},
};

class JudgesTest : public testing::Test {
 protected:
  // Runs before any test body, so a test that rebinds one vote (as the next-but-one test does)
  // overrides these numbers.
  JudgesTest() {
    for (const TVoteNumber& Vote : VoteNumbers) {
      ButtonNumber(FConfig, Vote.Side, Vote.Points) = Vote.Number;
    }
    // Judge i gets FLights[i] as its red light and FLights[MaxJudges + i] as its blue light, which
    // the first test checks.
    for (size_t Index = 0; Index < MaxJudges; ++Index) {
      FRedLights[Index] = &FLights[Index];
      FBlueLights[Index] = &FLights[MaxJudges + Index];
    }
  }
  void Build(TSysJoySticks& JoySticks) {
    BuildJudges(FJudges, JoySticks, FConfig, FRedLights, FBlueLights);
  }

  TSettings FConfig;
  TTestLight FLights[2 * MaxJudges];
  TJudgeLights FRedLights{};
  TJudgeLights FBlueLights{};
  TJudgeList FJudges;
};

TEST_F(JudgesTest, SixGamepadsGiveFourJudgesInOrderWithAllTenVoteButtons) {
  // Six pads of 16 buttons each, so even the highest bound number, 16, exists on every pad.
  TVirtualGamepads Pads(6, 16);
  TSysJoySticks JoySticks(SdlJoystickApi());
  ASSERT_EQ(JoySticks.Count(), 6);
  Build(JoySticks);

  ASSERT_EQ(FJudges.Count(), 4);
  // Judge Index is expected to sit on the pad at the same position in the locked list.
  const auto Locked = JoySticks.LockList();
  for (int32_t Index = 0; Index < FJudges.Count(); ++Index) {
    SCOPED_TRACE(testing::Message() << "judge " << Index + 1);
    TJudge& Judge = FJudges[Index];
    TMyJoyStick& Pad = Locked[Index];
    EXPECT_EQ(Judge.JoyStick, &Pad);
    for (const TVoteNumber& Vote : VoteNumbers) {
      SCOPED_TRACE(testing::Message() << Vote.Points << " points");
      EXPECT_NE(VoteOf(Judge, Vote.Side, Vote.Points), nullptr);
      // The vote must be the pad's own button object, not an equal copy, so presses read on the
      // pad reach the judge.
      EXPECT_EQ(VoteOf(Judge, Vote.Side, Vote.Points), Pad.Buttons.FindButton(Vote.Number));
    }
    EXPECT_EQ(Judge.RedIndicator, &FLights[Index]);
    EXPECT_EQ(Judge.BlueIndicator, &FLights[MaxJudges + Index]);
  }
}

TEST_F(JudgesTest, ButtonTheGamepadLacksStaysEmpty) {
  TFakeJoystickApi Api;
  // One pad of 8 buttons: Blue 3 (button 10) and Red 5 (button 13) lie past it and stay empty,
  // while Blue 2 (button 8) is the last button and is found.
  Api.AddPad(8);
  // Red 3 is moved from button 9 to button 3 so that it exists on the small pad.
  ButtonNumber(FConfig, TSide::Red, 3) = 3;
  TSysJoySticks JoySticks(Api);
  Build(JoySticks);

  ASSERT_EQ(FJudges.Count(), 1);
  EXPECT_EQ(VoteOf(FJudges[0], TSide::Blue, 3), nullptr);
  EXPECT_EQ(VoteOf(FJudges[0], TSide::Red, 5), nullptr);
  ASSERT_NE(VoteOf(FJudges[0], TSide::Red, 3), nullptr);
  EXPECT_EQ(VoteOf(FJudges[0], TSide::Red, 3)->Number, 3);
  EXPECT_EQ(VoteOf(FJudges[0], TSide::Blue, 2)->Number, 8);
}

TEST_F(JudgesTest, NoGamepadNoJudgeAndLightsMayBeMissing) {
  TFakeJoystickApi Api;
  {
    TSysJoySticks None(Api);
    Build(None);
    EXPECT_EQ(FJudges.Count(), 0);
  }
  Api.AddPad(12);
  Api.AddPad(12);
  TSysJoySticks Two(Api);
  // Empty light tables leave the judges without indicators, but the judges are still built.
  BuildJudges(FJudges, Two, FConfig, TJudgeLights{}, TJudgeLights{});
  ASSERT_EQ(FJudges.Count(), 2);
  EXPECT_EQ(FJudges[1].RedIndicator, nullptr);
  EXPECT_EQ(FJudges[1].JoyStick, Two.FindJoyStick(1));
  // Empties the list so it can be built again.
  FJudges.RemoveAllJudges();
  EXPECT_EQ(FJudges.Count(), 0);
}

}  // namespace
