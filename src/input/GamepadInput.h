#pragma once

#include <array>

#include "input/JudgeInput.h"
#include "input/Judges.h"
#include "model/VoteButtons.h"

class TJoyButton;

// The gamepads as a source of judges' presses: the judges' seated pads,
// read from the button states the clock's polls leave. Main thread only.
class TGamepadInput : public TJudgeInput {
 public:
  explicit TGamepadInput(const TJudgeList& Judges) : FJudges(Judges) {}

  void TakePresses(std::vector<TJudgePress>& Presses, TSteadyTime Now,
                   int32_t TransiencyMs) override;
  bool SeatAnswers(int32_t Seat) const override;
  // Takes the press off the pad, so the clock's polls stop handing it on.
  void PressUsed(int32_t Seat, size_t Button) override;
  void StartOver() override { FSeen = {}; }

 private:
  // What the last look handed over of a seat's vote button; a button the
  // seat did not have then is met for the first time.
  struct TSeen {
    const TJoyButton* Button = nullptr;
    TSteadyTime PressStart;
    bool Down = false;
  };
  const TJudgeList& FJudges;
  std::array<std::array<TSeen, VoteButtons.size()>, MaxJudges> FSeen{};
};
