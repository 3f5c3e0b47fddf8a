/*
 * Checks how calls are handed from worker threads to the main thread. RunOnMainThread blocks its
 * caller until the main thread's event loop has run the call, and passes the call's exception back
 * to that caller. PostToMainThread queues a call and returns at once. ShutdownMainThreadHandOff
 * stops both and lets a waiting caller go without running its call. The tests serve the loop with
 * QCoreApplication::processEvents, and the fixture reopens the hand-off afterwards so that a
 * shutdown never carries into the next test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "clock/TimerThread.h"
#include "platform/MainThread.h"

namespace {

// Every test leaves the hand-off open, also when it fails half-way.
class MainThreadHandOffTest : public testing::Test {
 protected:
  ~MainThreadHandOffTest() override { ReopenMainThreadHandOff(); }
  QThread* const Main = QThread::currentThread();
};

TEST_F(MainThreadHandOffTest, ManyHandOffsSurviveStateWritesOnTheMainThread) {
  TScoreKeeper Mgr;
  // Not started: only its State is written, as the window's commands do.
  TTimerThread Clock(Mgr, TClockRun{.RoundTime = 1});
  int Announced = 0;
  Clock.OnStateChange = [&](TTimerThread&, TClockState) { ++Announced; };

  constexpr int HandOffs = 2000;
  int RanOnMain = 0;
  std::atomic<bool> WorkerDone = false;
  // Each of the 2000 calls waits for the main thread, so the worker can only finish as fast as the
  // loop below serves it.
  std::thread Worker([&] {
    for (int I = 0; I < HandOffs; ++I) {
      RunOnMainThread([&] { RanOnMain += QThread::currentThread() == Main; });
    }
    WorkerDone = true;
  });
  int Writes = 0;
  // Between servings the main thread keeps writing the clock's state, and every write must
  // announce itself once, so Announced ends equal to Writes.
  while (!WorkerDone) {
    Clock.SetState(Writes % 2 ? csPaused : csRunning);
    ++Writes;
    QCoreApplication::processEvents();
  }
  Worker.join();

  EXPECT_EQ(RanOnMain, HandOffs);
  EXPECT_EQ(Announced, Writes);
}

TEST_F(MainThreadHandOffTest, ExceptionReachesTheWaitingWorker) {
  std::string Caught;
  std::atomic<bool> Done = false;
  std::thread Worker([&] {
    try {
      RunOnMainThread([] { throw std::runtime_error("from the main thread"); });
    } catch (const std::runtime_error& E) {
      Caught = E.what();
    }
    Done = true;
  });
  while (!Done) QCoreApplication::processEvents();
  Worker.join();
  EXPECT_EQ(Caught, "from the main thread");
}

TEST_F(MainThreadHandOffTest, ShutdownReleasesABlockedWorkerWithoutRunningItsCall) {
  bool Ran = false;
  std::atomic<bool> Calling = false;
  std::thread Worker([&] {
    Calling = true;
    RunOnMainThread([&] { Ran = true; });
  });
  while (!Calling) std::this_thread::yield();
  // Calling is set just before the call, so the worker may already be blocked in it or only about
  // to enter it; in both cases the shutdown must let it return.
  ShutdownMainThreadHandOff();
  Worker.join();  // hangs here if the worker stayed blocked

  ReopenMainThreadHandOff();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Ran) << "a call given up at shutdown never runs later";
}

TEST_F(MainThreadHandOffTest, AfterShutdownNothingRuns) {
  ShutdownMainThreadHandOff();
  bool Ran = false;
  // Made on the main thread itself after the shutdown: this call must return without running, and
  // so must the posted call and the worker's.
  RunOnMainThread([&] { Ran = true; });
  PostToMainThread([&] { Ran = true; });
  std::thread Worker([&] { RunOnMainThread([&] { Ran = true; }); });
  Worker.join();
  QCoreApplication::processEvents();
  EXPECT_FALSE(Ran);
}

TEST_F(MainThreadHandOffTest, PostedCallRunsLaterOnTheMainThread) {
  QThread* RanOn = nullptr;
  std::thread Worker([&] { PostToMainThread([&] { RanOn = QThread::currentThread(); }); });
  Worker.join();
  // The posted call waits in the event loop and runs only when the main thread processes events.
  EXPECT_EQ(RanOn, nullptr);
  QCoreApplication::processEvents();
  EXPECT_EQ(RanOn, Main);
}

}  // namespace
