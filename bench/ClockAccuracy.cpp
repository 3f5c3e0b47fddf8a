// How late the clock announces the end of a round, against a monotonic clock.
// Usage: bench_ClockAccuracy [round seconds = 10] [runs = 5]

#include <QCoreApplication>
#include <QEventLoop>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "clock/TimerThread.h"
#include "model/ScoreKeeper.h"

namespace {

using TSteady = std::chrono::steady_clock;

// Figures from one round: EndErrorMs is how many milliseconds after Start plus the round length
// the csEnded state was reported (negative if it came early), and Ticks counts the OnTick
// callbacks seen during the round.
struct TRunFigures {
  double EndErrorMs;
  int Ticks;
};

// The callbacks capture this function's locals by reference and Clock is destroyed on return, so
// the round must be over before returning; Ended.exec() blocks until OnTerminate quits it.
TRunFigures MeasureOneRound(double RoundSeconds) {
  TScoreKeeper Mgr;
  auto Clock = std::make_unique<TTimerThread>(Mgr, TClockRun{.RoundTime = RoundSeconds});
  Clock->CuePlayer = nullptr;
  QEventLoop Ended;
  TSteady::time_point EndAnnounced;
  int Ticks = 0;
  Clock->OnTick = [&](TTimerThread&, TClockState, double, double) { ++Ticks; };
  Clock->OnStateChange = [&](TTimerThread&, TClockState State) {
    if (State == csEnded) EndAnnounced = TSteady::now();
  };
  Clock->OnTerminate = [&](TTimerThread&) { Ended.quit(); };

  // Taken right before Start so that building the clock and wiring its callbacks are not counted.
  const TSteady::time_point Started = TSteady::now();
  Clock->Start();
  Ended.exec();
  const double ElapsedMs =
      std::chrono::duration<double, std::milli>(EndAnnounced - Started).count();
  // For a 10 s round whose end is reported 10003.5 ms after Started, EndErrorMs is +3.5.
  return {ElapsedMs - RoundSeconds * 1000.0, Ticks};
}

// Sorts a copy; with an even count the two middle values are averaged, so {1, 3, 5, 7} gives (3 +
// 5) / 2 = 4.
double Median(std::vector<double> Values) {
  std::sort(Values.begin(), Values.end());
  const size_t Middle = Values.size() / 2;
  return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication App(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each run's line as soon as it is measured
  const double RoundSeconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  // Runs is clamped to at least 1, so Median always gets a non-empty vector; a non-numeric round
  // length parses as 0 seconds.
  const int Runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

  std::vector<double> Errors;
  for (int Run = 1; Run <= Runs; ++Run) {
    const TRunFigures Figures = MeasureOneRound(RoundSeconds);
    Errors.push_back(Figures.EndErrorMs);
    std::printf("run %d: end announced %+.2f ms after %.1f s, %d ticks (%.2f ms per tick)\n", Run,
                Figures.EndErrorMs, RoundSeconds, Figures.Ticks,
                RoundSeconds * 1000.0 / std::max(1, Figures.Ticks));
  }
  std::printf("median end error over %d runs: %+.2f ms\n", Runs, Median(Errors));
  return 0;
}
