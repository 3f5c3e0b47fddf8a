#include "input/GamepadInput.h"

#include <algorithm>

#include "input/GamepadDevices.h"
#include "input/Judges.h"
#include "model/VoteButtons.h"

namespace {

// A press polled in the very millisecond the button was made leaves its
// down and up times equal, which IsDown reads as up.
bool HeldDown(const TJoyButton& Button) { return Button.LastDown.load() >= Button.LastUp.load(); }

TJoyButton* SeatButton(const TJudgeList& Judges, int32_t Seat, size_t Button) {
  if (Seat < 0 || Seat >= std::min(Judges.Count(), MaxJudges)) return nullptr;
  return Judges[Seat].Votes[Button];
}

}  // namespace

void TGamepadInput::TakePresses(std::vector<TJudgePress>& Presses, TSteadyTime Now,
                                int32_t TransiencyMs) {
  const int32_t Seats = std::min(FJudges.Count(), MaxJudges);
  for (int32_t Seat = 0; Seat < Seats; ++Seat) {
    for (size_t Vote = 0; Vote < VoteButtons.size(); ++Vote) {
      const auto& Votes = FJudges[Seat].Votes;
      const TJoyButton* Button = Votes[Vote];
      // A pad button given to two votes is one press, the earlier vote's.
      if (!Button || std::find(Votes.begin(), Votes.begin() + Vote, Button) != Votes.begin() + Vote)
        continue;
      const TSteadyTime PressStart = Button->PressStart;
      TSeen& Seen = FSeen[static_cast<size_t>(Seat)][Vote];
      const bool FirstSight = Seen.Button != Button;
      if (FirstSight) Seen = {Button, PressStart, false};
      // A vote left pending long ago stays pending: only a recent one is news.
      const bool NewPress = FirstSight
                                ? (HeldDown(*Button) || Button->IsPendingWithin(TransiencyMs, Now))
                                : PressStart != Seen.PressStart;
      // A press that began and ended between two looks still has both.
      if (NewPress && Seen.Down) Presses.push_back({Seat, Vote, false, Button->LastUp});
      if (NewPress) {
        Seen.PressStart = PressStart;
        Seen.Down = true;
        Presses.push_back({Seat, Vote, true, PressStart});
      }
      // LastUp moves on at every poll that sees the button up; the first such
      // poll is the one handed over with the release.
      if (Seen.Down && !HeldDown(*Button)) {
        Seen.Down = false;
        Presses.push_back({Seat, Vote, false, Button->LastUp});
      }
    }
  }
}

bool TGamepadInput::SeatAnswers(int32_t Seat) const {
  if (Seat < 0 || Seat >= std::min(FJudges.Count(), MaxJudges)) return false;
  const TMyJoyStick* Pad = FJudges[Seat].JoyStick;
  return Pad && Pad->Attached;
}

void TGamepadInput::PressUsed(int32_t Seat, size_t Button) {
  if (TJoyButton* Pressed = SeatButton(FJudges, Seat, Button)) Pressed->Pending = false;
}
