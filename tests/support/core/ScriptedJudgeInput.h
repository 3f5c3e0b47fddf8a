#pragma once

#include <utility>
#include <vector>

#include "input/JudgeInput.h"

// A judge input source the test feeds by hand, as a device on the network
// would: its presses reach the vote check at the check after they are queued.
class TScriptedJudgeInput : public TJudgeInput {
 public:
  void Queue(const TJudgePress& Press) { FQueued.push_back(Press); }

  void TakePresses(std::vector<TJudgePress>& Presses, TSteadyTime, int32_t) override {
    Presses.insert(Presses.end(), FQueued.begin(), FQueued.end());
    FQueued.clear();
  }
  bool SeatAnswers(int32_t) const override { return true; }
  void PressUsed(int32_t Seat, size_t Button) override { Used.emplace_back(Seat, Button); }
  void StartOver() override {}

  // The presses the vote check was done with, as (seat, button).
  std::vector<std::pair<int32_t, size_t>> Used;

 private:
  std::vector<TJudgePress> FQueued;
};
