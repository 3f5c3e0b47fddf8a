#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/TimeSource.h"

// A judge's press or release of a vote button, as a source hands it to the
// vote check.
struct TJudgePress {
  int32_t Seat = 0;   // the judge's position, 0-based
  size_t Button = 0;  // the vote button: its position in VoteButtons
  bool Down = true;   // pressed; false when released
  TSteadyTime At;

  bool operator==(const TJudgePress&) const = default;
};

// Whether a press that began at Start began no more than Ms milliseconds
// before Now. The votes, the judges' audit and the pads all ask it, so a
// press that counts in a vote is never also logged as alone.
inline bool BegunWithin(TSteadyTime Start, int32_t Ms, TSteadyTime Now) {
  return Now - Start <= std::chrono::milliseconds(Ms);
}

// Where the judges' presses come from: the gamepads, devices on the network.
// The vote check takes each source's presses when it runs. Main thread only.
class TJudgeInput {
 public:
  virtual ~TJudgeInput() = default;

  // Appends the presses and releases since the last call, each button's in
  // the order they happened. A button met for the first time (or again after
  // StartOver) brings along a press that is still down or could still agree
  // at Now, TransiencyMs after its start.
  virtual void TakePresses(std::vector<TJudgePress>& Presses, TSteadyTime Now,
                           int32_t TransiencyMs) = 0;
  // Whether the seat's presses from this source may count: an unplugged
  // pad's may not.
  virtual bool SeatAnswers(int32_t Seat) const = 0;
  // The vote check is done with the seat's latest press of Button: it was
  // counted or grew too old to agree.
  virtual void PressUsed(int32_t /*Seat*/, size_t /*Button*/) {}
  // A new match: the next TakePresses hands the presses still down or able
  // to agree as if met for the first time.
  virtual void StartOver() = 0;
};
