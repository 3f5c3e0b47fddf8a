/*
 * Gives the program a default time source and lets another be swapped in. Now() is fixed to local
 * wall time when the system source is first built, then advances only by the steady clock, while
 * WallNow() reads the wall clock on every call. TimeSource() returns the installed source, or this
 * system one when none is installed. The helpers below convert between Unix milliseconds, steady
 * instants and day-count doubles.
 */
#include "platform/TimeSource.h"

#include <QDateTime>
#include <atomic>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

// Days between 30 December 1899 and 1 January 1970.
constexpr int64_t UnixEpochDays = 25569;

int64_t LocalMsNow() {
  const QDateTime Local = QDateTime::currentDateTime();
  // Adding the UTC offset turns UTC milliseconds into local ones; at UTC+2 that adds 7,200,000.
  return Local.toMSecsSinceEpoch() + int64_t(Local.offsetFromUtc()) * 1000;
}

class TSystemTimeSource : public TTimeSource {
 public:
  // Both members are taken together, so FStartMs is the local time in milliseconds since 30
  // December 1899 at the instant FStart.
  TSystemTimeSource()
      : FStartMs(LocalMsNow() + UnixEpochDays * 86400000LL),
        FStart(std::chrono::steady_clock::now()) {}

  double Now() override {
    const auto Elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - FStart);
    // Elapsed is in whole milliseconds, so SteadyAt can recover this value exactly.
    return double(FStartMs + Elapsed.count()) / MsPerDay;
  }

  double WallNow() override { return double(LocalMsNow() + UnixEpochDays * 86400000LL) / MsPerDay; }

  void Sleep(int Ms) override {
    // A negative Ms sleeps for zero.
    std::this_thread::sleep_for(std::chrono::milliseconds(Ms > 0 ? Ms : 0));
  }

  double MonotonicMs() override {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - FStart)
        .count();
  }

  void SleepUntilMs(double Ms) override {
    std::this_thread::sleep_until(FStart +
                                  std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                      std::chrono::duration<double, std::milli>(Ms)));
  }

 private:
  const int64_t FStartMs;
  const std::chrono::steady_clock::time_point FStart;
};

TSystemTimeSource& SystemTimeSource() {
  // Built on the first call, and C++ makes that first build thread-safe.
  static TSystemTimeSource Source;
  return Source;
}

std::atomic<TTimeSource*> CurrentSource{nullptr};

}  // namespace

TTimeSource& TimeSource() {
  TTimeSource* Source = CurrentSource.load();
  return Source ? *Source : SystemTimeSource();
}

void SetTimeSource(TTimeSource* Source) { CurrentSource = Source; }

double LocalDateTimeFromUnixMs(int64_t UnixMs) {
  const QDateTime Local = QDateTime::fromMSecsSinceEpoch(UnixMs);
  // The offset is looked up at UnixMs itself, so that date's daylight saving applies.
  return double(UnixMs + int64_t(Local.offsetFromUtc()) * 1000 + UnixEpochDays * 86400000LL) /
         MsPerDay;
}

TSteadyClock::time_point TSteadyClock::now() { return SteadyAt(Now()); }

// Now() is a whole number of milliseconds over MsPerDay; rounding back
// recovers that number.
TSteadyTime SteadyAt(double DateTime) {
  return TSteadyTime(std::chrono::milliseconds(std::llround(DateTime * MsPerDay)));
}

double DateTimeAt(TSteadyTime Time) { return double(Time.time_since_epoch().count()) / MsPerDay; }
