// The clock polling real SDL virtual pads on its own thread while the main
// thread looks for new pads, as the board's pad watch does five times a
// second: both take SDL's joystick lock and the pad list's.
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>

#include "clock/TimerThread.h"
#include "input/GamepadDevices.h"
#include "input/PadPollReceiver.h"
#include "model/ScoreKeeper.h"
#include "support/core/VirtualGamepads.h"

namespace {

// Turns the event loop until Loop is quit; false after a generous limit.
bool RunUntilQuit(QEventLoop& Loop) {
  bool TimedOut = false;
  QTimer::singleShot(10000, &Loop, [&] {
    TimedOut = true;
    Loop.quit();
  });
  Loop.exec();
  return !TimedOut;
}

// The vote check's side of the hand-offs: the first poll with a change ends
// Pressed; a released press looks for new pads the way the board's watch
// does, then ends Clicked.
class TLookingVoteCheck : public TPadPollReceiver {
 public:
  explicit TLookingVoteCheck(TSysJoySticks& JoySticks) : FJoySticks(JoySticks) {}
  void CheckJudgeVotes() override { Pressed.quit(); }
  bool PressReleased(TMyJoyStick&, TJoyButton&) override {
    // Looked for from another thread that the main thread waits for, so a
    // lock the clock keeps while it waits for the main thread shows as a
    // timeout here instead of a test that never ends.
    auto Look = std::async(std::launch::async, [&] { FJoySticks.TakeDeviceChanges(); });
    if (Look.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      std::fputs("The clock kept the pads locked while it waited for the main thread\n", stderr);
      std::abort();
    }
    Clicked.quit();
    return false;
  }
  QEventLoop Pressed;
  QEventLoop Clicked;

 private:
  TSysJoySticks& FJoySticks;
};

TEST(ClockPadsThread, AClickReachesTheMainThreadWhileItLooksForNewPads) {
  TVirtualGamepads Pads(2, 12);
  TSysJoySticks JoySticks(SdlJoystickApi());
  ASSERT_EQ(JoySticks.Count(), 2);
  TScoreKeeper Mgr;
  TTimerThread Clock(Mgr,
                     TClockRun{.RoundTime = 60, .UseElectronicScoring = true, .Transiency = 10000});
  Clock.FJoySticks = &JoySticks;
  TLookingVoteCheck VoteCheck(JoySticks);
  Clock.VoteCheck = &VoteCheck;
  Clock.Start();
  Pads.Press(1, 3);
  ASSERT_TRUE(RunUntilQuit(VoteCheck.Pressed));
  Pads.Release(1, 3);
  EXPECT_TRUE(RunUntilQuit(VoteCheck.Clicked));
  Clock.Terminate();
  Clock.WaitForFinish();
}

}  // namespace
